#pragma once
// The scene fixture with what the drag-shop tests ask of a shop: entering it from the shop strip, counting what a
// touch can hit, and reading a kind's price tag.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "shops/DragShop.hpp"
#include "tests/support/SceneFixture.hpp"

class DragShopFixture : public SceneFixture {
protected:
    // Opens the shop strip scrolled to the level's icon and taps it, as a child does (a dirty shop counts as
    // cleaned), then waits for the shop.
    void enterFromStrip(int level);
    // The centres of the hittable nodes showing the picture, in world points.
    std::vector<eng::Vec2> found(const std::string& picture);
    int count(const std::string& picture) { return static_cast<int>(found(picture).size()); }
    // A hittable node showing the picture stands at the point.
    bool standsAt(const std::string& picture, eng::Vec2 point);
    // The picture of a unit of the shop.
    static std::string unitPicture(const ShopProfile& shop, int kind, int copy);
    // A visit of the shop that starts with these (kind, units) already in the cart, as after the receipt's add
    // button, and the wallet at the amount; the shop's bags have come in.
    void visit(const ShopProfile& shop, int wallet, std::initializer_list<std::pair<int, int>> kept = {});
    // How many times a sound effect has been played.
    int effects(const std::string& file);
    // The running shop and the text of a kind's price label ("" when it has none).
    DragShop* shop() const { return layer<DragShop>(); }
    std::string tagText(int kind) const;
    // Where the running shop's first copy of a kind stands on the screen (its shelf may scroll).
    eng::Vec2 seenHome(int kind) const;
};
