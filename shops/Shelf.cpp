/*
 * Builds a shop's goods and price tags from a ShelfPlan, removes what the cart already holds, and
 * finds the unit under a point. build copies the plan first, because the helpers read it, then
 * creates units and tags, and applies the cart last, when the sprites it hides exist. Kinds and
 * copies count from 1 throughout, so the tables carry an unused slot 0. Sprites are children of
 * the parent node, and the public vectors hold plain pointers to them.
 */
#include "shops/Shelf.hpp"

#include <algorithm>
#include <cstdio>

#include "shell/GameState.hpp"

namespace {

// A key outside 0 to 9999 reads as 0, which gives a "$0" tag or an empty cart entry.
int tableEntry(const int* table, int key) { return key >= 0 && key < 10000 ? table[key] : 0; }

}  // namespace

// Both numbers are passed whatever the pattern uses, as printf ignores surplus arguments. The
// pattern may hold at most two integer conversions, and a result over 127 characters is cut.
std::string fillPattern(const std::string& pattern, int a, int b) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern.c_str(), a, b);
    return buf;
}

// Two homes A and B give {{}, {{}, A}, {{}, B}}, so [2][1] is B.
std::vector<std::vector<eng::Vec2>> ShelfPlan::singleCopies(std::initializer_list<eng::Vec2> homes) {
    std::vector<std::vector<eng::Vec2>> out(1);
    for (eng::Vec2 h : homes) out.push_back({{}, h});
    return out;
}

// Each row has copies + 1 entries because copy 0 is unused; it holds the home as well, but home()
// refuses copy 0.
std::vector<std::vector<eng::Vec2>> ShelfPlan::piles(std::initializer_list<eng::Vec2> homes, int copies) {
    std::vector<std::vector<eng::Vec2>> out(1);
    for (eng::Vec2 h : homes) out.push_back(std::vector<eng::Vec2>(copies + 1, h));
    return out;
}

// Overwrites the counts and positions together, so the five copies and their five points stay in
// step. The item pattern is left to the caller.
void ShelfPlan::lastingPiles(std::initializer_list<eng::Vec2> homes) {
    kindCount = static_cast<int>(homes.size());
    copiesPerKind.assign(kindCount + 1, 5);
    itemPositions = piles(homes, 5);
    shownCopies = 1;
    cartTakesUnits = false;
}

int Shelf::copies(int kind) const {
    if (kind < 1 || kind >= static_cast<int>(items.size())) return 0;
    return static_cast<int>(items[kind].size()) - 1;
}

std::string Shelf::picture(int kind, int copy) const { return fillPattern(plan_.itemPattern, kind, copy); }

eng::Sprite* Shelf::unit(int kind, int copy) const {
    if (copy < 1 || copy > copies(kind)) return nullptr;
    return items[kind][copy];
}

// Gives a default point for a copy that was not built or has no entry in the table, so callers
// cannot tell that from a real home by the value alone.
eng::Vec2 Shelf::home(int kind, int copy) const {
    if (copy < 1 || copy > copies(kind)) return {};
    const auto& row = plan_.itemPositions;
    if (kind >= static_cast<int>(row.size()) || copy >= static_cast<int>(row[kind].size())) return {};
    return scaled(row[kind][copy]);
}

// Goes through world space, since the two nodes may have different parents and transforms. A null
// space means the shelf's parent.
eng::Vec2 Shelf::homeIn(const eng::Node* space, int kind, int copy) const {
    const eng::Vec2 h = home(kind, copy);
    if (!space || space == parent_) return h;
    return space->convertToNodeSpace(parent_->convertToWorldSpace(h));
}

const ShelfTagLook& Shelf::lookOf(int kind) const {
    for (const auto& t : plan_.kindTags)
        if (t.kind == kind) return t.look;
    return plan_.tag;
}

// The node stays a child and keeps its place in the vectors, so indices and pointers still hold.
// Opacity 0 fails the usual pick test, and scale 0 empties the box for shelves that ignore
// opacity.
void Shelf::takeAway(eng::Node* node) {
    if (!node) return;
    node->setScale(0);
    node->setOpacity(0);
    node->setPosition(FarAwayPosition);
}

void Shelf::buildUnits(int k) {
    const int n = k < static_cast<int>(plan_.copiesPerKind.size()) ? std::max(1, plan_.copiesPerKind[k]) : 1;
    // The row is sized before the loop because home() checks the copy against copies(), which
    // reads this row. A count of 0 in the plan still builds one unit, which a riding tag needs as
    // its parent.
    items[k].assign(n + 1, nullptr);
    for (int j = 1; j <= n; ++j) {
        auto* u = eng::Sprite::create(picture(k, j));
        u->setScale(scale_.x, scale_.y);
        if (plan_.shownCopies > 0 && j > plan_.shownCopies) u->setScale(0);
        u->setPosition(home(k, j));
        parent_->addChild(u, plan_.unitZ);
        items[k][j] = u;
    }
}

void Shelf::buildTag(int k) {
    const ShelfTagLook& look = lookOf(k);
    if (look.picture.empty()) return;
    const eng::Vec2 at = k < static_cast<int>(plan_.tagPositions.size()) ? plan_.tagPositions[k] : eng::Vec2{};
    auto* tag = eng::Sprite::create(look.picture);
    if (look.ridesOnUnit) {
        // The unit is already scaled: the tag sits at its point of the unit's own picture.
        tag->setPosition(at);
        items[k][1]->addChild(tag, look.z);
    } else {
        tag->setScale(scale_.x, scale_.y);
        tag->setPosition(scaled(at));
        parent_->addChild(tag, look.z);
    }
    char text[32];
    // Level 2, kind 7 has key 207, so its tag shows itemPrice[207].
    std::snprintf(text, sizeof text, "$%d", tableEntry(itemPrice, itemKey(k)));
    auto* label = eng::Label::createWithTTF(text, plan_.tagFont, plan_.tagFontSize);
    label->setColor(look.labelColor);
    label->setRotation(look.labelRotation);
    // The label lives in the tag's own space, so the unscaled content size is the right measure
    // and the offset grows with the tag.
    const eng::Size ts = tag->getContentSize();
    label->setPosition(ts.width / 2 + look.labelOffset.x, ts.height / 2 + look.labelOffset.y);
    tag->addChild(label, 6);
    priceTags[k] = tag;
    priceLabels[k] = label;
}

void Shelf::build(const ShelfPlan& plan, int level, eng::Node* parent, eng::Vec2 scale) {
    plan_ = plan;
    level_ = level;
    parent_ = parent;
    scale_ = scale;
    const int kinds = plan_.kindCount;

    items.assign(kinds + 1, {});
    priceTags.assign(kinds + 1, nullptr);
    priceLabels.assign(kinds + 1, nullptr);
    for (int k = 1; k <= kinds; ++k) {
        buildUnits(k);
        if (plan_.tagAfterEachKind) buildTag(k);
    }
    // A kind outside the shelf has 0 copies and is skipped.
    for (const auto& z : plan_.kindZ)
        for (int j = 1; j <= copies(z.kind); ++j) items[z.kind][j]->setLocalZOrder(z.z);
    if (!plan_.tagAfterEachKind)
        for (int k = 1; k <= kinds; ++k) buildTag(k);

    // The lowest copies go first: with 2 of 3 in the cart, copies 1 and 2 leave and copy 3 stays.
    // A tag riding on copy 1 disappears with it.
    for (int k = 1; k <= kinds; ++k) {
        const int q = tableEntry(itemQuantity, itemKey(k));
        if (q <= 0) continue;
        if (plan_.cartTakesUnits)
            for (int j = 1; j <= q && j <= copies(k); ++j) {
                if (plan_.keptUnitsLeave)
                    takeAway(items[k][j]);
                else
                    items[k][j]->setOpacity(254);
            }
        if (plan_.keptKindsLoseTags) {
            // A kind without a tag has null here, which takeAway ignores.
            takeAway(priceTags[k]);
            takeAway(priceLabels[k]);
        }
    }
}

// Search order is kind, then copy, and takes no account of z: where boxes overlap, the lower kind
// wins even if another is drawn over it.
Shelf::Unit Shelf::pickAt(eng::Vec2 point) const {
    for (int k = 1; k <= kindCount(); ++k)
        for (int j = 1; j <= copies(k); ++j) {
            const eng::Sprite* u = items[k][j];
            if ((plan_.picksAnyOpacity || u->getOpacity() == 255) && u->getBoundingBox().containsPoint(point))
                return {k, j};
        }
    return {};
}

Shelf::Unit Shelf::pickAt(const eng::Node* space, eng::Vec2 point) const {
    if (!parent_) return {};
    if (space && space != parent_) point = parent_->convertToNodeSpace(space->convertToWorldSpace(point));
    return pickAt(point);
}
