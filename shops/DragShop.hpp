#pragma once
// The shared drag shop: goods on shelves under price tags are dragged into a bag and paid from the wallet at once.

#include <initializer_list>
#include <string>
#include <vector>

#include <optional>

#include "engine/Label.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"

// A picture the shop places as it is (background, shopkeeper, decoration).
struct ShopPicture {
    std::string file;
    eng::Vec2 position;
    int z = 0;
};

// A price tag that differs from the shop's usual one.
struct ShopTagStyle {
    int kind = 0;
    std::string picture;
    eng::Vec2 labelOffset;  // from the tag's centre
    float labelRotation = 0;
    eng::Color3B labelColor{255, 255, 255};
};

// A kind whose units take another z once all goods stand.
struct ShopItemZ {
    int kind = 0;
    int z = 0;
};

// Everything one drag shop states about itself; index 0 of the per-kind tables is unused.
struct ShopProfile {
    // Positions for a shop with one unit of each kind: kind k stands at homes[k - 1].
    static std::vector<std::vector<eng::Vec2>> singleCopies(std::initializer_list<eng::Vec2> homes) {
        std::vector<std::vector<eng::Vec2>> out(1);
        for (eng::Vec2 h : homes) out.push_back({{}, h});
        return out;
    }

    // Level and name.
    int level = 0;
    std::string className;
    std::string screenName;
    int kindCount = 0;
    // Where the control layer's more-games button stands; none keeps its own place.
    std::optional<eng::Vec2> moreGamesSpot;
    // The Halloween shops add no overlay and leave the modal gates as they find them.
    bool addOverlay = true;
    bool clearGatesAtSetup = true;

    // Art.
    std::vector<ShopPicture> pictures;
    eng::Vec2 balancePoint{942, 615};
    std::string tagPicture;
    std::string tagFont = "tt0144m_.ttf";
    float tagFontSize = 15;
    eng::Color3B tagColor{255, 255, 255};
    std::vector<ShopTagStyle> tagStyles;
    // printf pattern filled with the kind and the copy (a pattern may use only the kind).
    std::string itemPattern;
    std::vector<ShopItemZ> itemZ;
    // printf pattern filled with the bag number 1 or 2.
    std::string bagPattern;
    eng::Vec2 checkoutHome;
    eng::Vec2 pointerHome;
    std::string bannerPicture = "cartfull.png";
    eng::Vec2 bannerSlidePoint{148, 71};
    float bannerStay = 2;

    // Stock and layout.
    std::vector<int> copiesPerKind;                     // [k]; a missing entry means 1
    std::vector<std::vector<eng::Vec2>> itemPositions;  // [k][j], copies from 1
    std::vector<eng::Vec2> tagPositions;                // [k]
    eng::Vec2 bagPositions[3];                          // [1] back, [2] front
    eng::Vec2 dropTargetRise{0, 20};
    std::vector<eng::Vec2> slotPositions;  // [1..12]; empty for shops without bag slots
    eng::Vec2 arrowPoint;
    eng::Vec2 arrowBobPoint;

    // Buy mode.
    eng::Vec2 dragOffset;
    eng::Vec2 mouthPoint;
    eng::Vec2 landingPoint;
    float jumpHeight = 200;
    int inBagZ = 11;
    bool fadeInBag = false;

    // Capacity and start vocal.
    int capacity = 12;
    int vocalDieMax = 4;
    int vocalThreshold = 2;
    std::string vocalPattern;  // filled with the die

    // Differences.
    TouchGates gates{GateExit | GateSetting, GateNone, GateSetting};
    // A unit sent home is pickable before its flight (true) or only once it lands.
    bool pickableBeforeFlightWhenPoor = false;
    bool pickableBeforeFlightWhenRefused = false;
};

class DragShop : public PlayScene {
public:
    SceneSetup sceneSetup() const override;
    void prepare() override;
    bool build() override;

    virtual void getObjectPostion();
    virtual void CreateObjects();
    void ShowArrow(eng::Vec2 point);
    void HideArrow();
    void ShowHand(eng::Vec2 target, eng::Vec2 start);
    void HideHand();

    const ShopProfile& profile() const { return profile_; }

    int kindCount = 0;
    std::vector<int> copiesPerKind;
    std::vector<std::vector<eng::Vec2>> itemPositions;
    std::vector<eng::Vec2> tagPositions;
    eng::Vec2 bagPositions[3];
    std::vector<eng::Vec2> slotPositions;
    std::vector<std::vector<eng::Sprite*>> items;
    std::vector<eng::Sprite*> priceTags;
    std::vector<eng::Label*> priceLabels;
    eng::Sprite* bags[3] = {};
    eng::Sprite* dropTarget = nullptr;
    std::vector<eng::Sprite*> cartSlots;
    eng::Sprite* checkoutButton = nullptr;
    eng::Sprite* checkoutPointer = nullptr;
    eng::Vec2 checkoutHome;
    eng::Vec2 pointerHome;
    eng::Sprite* cartFullBanner = nullptr;
    eng::Sprite* balanceTag = nullptr;
    eng::Label* balanceLabel = nullptr;
    eng::Sprite* arrowHint = nullptr;
    eng::Sprite* handHint = nullptr;
    int cartCount = 0;
    bool isDragging = false;
    int selectedKind = 0;
    int selectedCopy = 0;

protected:
    explicit DragShop(ShopProfile profile);

    void touchBegan(eng::Vec2 point) override;
    void touchMoved(eng::Vec2 point) override;
    void touchEnded(eng::Vec2 point) override;
    void backKey() override;

private:
    int itemKey(int kind) const;
    void slideCheckoutIn();
    void showCartFull();
    void buy(eng::Sprite* unit, int kind);
    void sendHome(eng::Sprite* unit, int kind, int copy, bool pickableAtOnce);

    ShopProfile profile_;
    bool handHintDone = false;
};
