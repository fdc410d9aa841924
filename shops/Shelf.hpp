#pragma once
// A shop's shelf: its units by kind and copy with their price tags, the units already in the cart taken
// away, and picks tested in the space of the node the shelf hangs under.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Label.hpp"
#include "engine/Node.hpp"
#include "engine/Sprite.hpp"

// A printf pattern of the shops' files filled with up to two numbers ("pet_object%d_%d.png" with kind and copy).
std::string fillPattern(const std::string& pattern, int a, int b = 0);

// How one price tag looks and where it hangs.
struct ShelfTagLook {
    std::string picture;
    eng::Vec2 labelOffset;  // from the tag's centre
    float labelRotation = 0;
    eng::Color3B labelColor{255, 255, 255};
    // The tag is a child of the kind's first copy, placed in the unit's own space, and travels with it.
    bool ridesOnUnit = false;
    int z = 5;
};

// A kind whose tag differs from the shelf's usual one.
struct ShelfKindTag {
    int kind = 0;
    ShelfTagLook look;
};

// A kind whose units take another z once all goods stand.
struct ShelfKindZ {
    int kind = 0;
    int z = 0;
};

// Everything a shelf states about itself, in design points; index 0 of the per-kind tables is unused.
struct ShelfPlan {
    // Positions for a shelf with one unit of each kind: kind k stands at homes[k - 1].
    static std::vector<std::vector<eng::Vec2>> singleCopies(std::initializer_list<eng::Vec2> homes);
    // Positions for piles: every one of kind k's copies lies at homes[k - 1].
    static std::vector<std::vector<eng::Vec2>> piles(std::initializer_list<eng::Vec2> homes, int copies);
    // A shelf of piles that never run out, kind k at homes[k - 1]: five copies on one point, one shown, none
    // taken for the units in the cart.
    void lastingPiles(std::initializer_list<eng::Vec2> homes);

    int kindCount = 0;
    // printf pattern filled with the kind and the copy (a pattern may use only the kind).
    std::string itemPattern;
    std::vector<int> copiesPerKind;                     // [k]; a missing entry means 1
    std::vector<std::vector<eng::Vec2>> itemPositions;  // [k][j], copies from 1
    int unitZ = 0;
    std::vector<ShelfKindZ> kindZ;

    // Price tags: a shelf whose tag look has no picture has none.
    ShelfTagLook tag;
    std::vector<ShelfKindTag> kindTags;
    std::vector<eng::Vec2> tagPositions;  // [k]
    std::string tagFont = "tt0144m_.ttf";
    float tagFontSize = 15;
    // A kind with units in the cart loses its tag at set-up (or keeps it, in the shops that say so).
    bool keptKindsLoseTags = true;
    // A unit in the cart leaves the shelf at set-up, or stays in place, not pickable (opacity 254), in the shops
    // that show what was bought.
    bool keptUnitsLeave = true;
    // The units in the cart are taken off the shelf at set-up; piles, crates and jars that never run out keep
    // every unit.
    bool cartTakesUnits = true;
    // Copies after this many are built at scale 0 (a pile shows one unit); 0 shows every copy.
    int shownCopies = 0;
    // Each kind's tag is added right after its units, so a later kind's units draw over it.
    bool tagAfterEachKind = false;
    // A unit is picked whatever its opacity (one taken away has an empty box and is never picked).
    bool picksAnyOpacity = false;
};

class Shelf {
public:
    // One unit of the shelf; kind 0 is none.
    struct Unit {
        int kind = 0;
        int copy = 0;
        explicit operator bool() const { return kind > 0; }
    };

    // Builds the units and tags as children of parent for the shop level's prices and cart; scale multiplies
    // every design point and every sprite. A kind with q units in the cart loses min(q, copies) copies.
    void build(const ShelfPlan& plan, int level, eng::Node* parent, eng::Vec2 scale = {1, 1});

    const ShelfPlan& plan() const { return plan_; }
    eng::Node* parent() const { return parent_; }
    int kindCount() const { return plan_.kindCount; }
    int copies(int kind) const;
    int itemKey(int kind) const { return level_ * 100 + kind; }
    std::string picture(int kind, int copy) const;

    eng::Sprite* unit(int kind, int copy) const;
    eng::Sprite* unit(Unit u) const { return unit(u.kind, u.copy); }
    // The home of a copy in the parent's space, and in the space of another node of the same scene.
    eng::Vec2 home(int kind, int copy) const;
    eng::Vec2 homeIn(const eng::Node* space, int kind, int copy) const;

    // The first unit, by kind then copy, whose box holds the point and whose opacity is exactly 255.
    Unit pickAt(eng::Vec2 pointInParent) const;
    Unit pickAt(const eng::Node* space, eng::Vec2 point) const;

    // Scale 0, fully transparent and parked far away: how the shelf takes a unit or a tag off for good.
    static void takeAway(eng::Node* node);

    // The shops' own names: items[k][j], priceTags[k], priceLabels[k] (null where a kind has no tag).
    std::vector<std::vector<eng::Sprite*>> items;
    std::vector<eng::Sprite*> priceTags;
    std::vector<eng::Label*> priceLabels;

private:
    const ShelfTagLook& lookOf(int kind) const;
    void buildUnits(int kind);
    void buildTag(int kind);
    eng::Vec2 scaled(eng::Vec2 design) const { return {design.x * scale_.x, design.y * scale_.y}; }

    ShelfPlan plan_;
    int level_ = 0;
    eng::Node* parent_ = nullptr;
    eng::Vec2 scale_{1, 1};
};
