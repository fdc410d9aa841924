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
    // A cart of one unit costing 5 checked out at the shop's checkout button: the till scans, prices and bags
    // it, the cash payment pays it with the 5 note, and its done button leads to the shop strip with the wallet
    // 5 coins down and saved.
    void payOneFiveCoinUnitInCash(eng::Vec2 checkout, int wallet);
    // A cart of one unit at that price checked out at the shop's checkout button: the receipt, then the till
    // scans, prices and bags it, and its pay key opens the payment.
    void checkOutOneUnit(eng::Vec2 checkout, int price);
    // The driver's taps that type the number's digits on a keypad whose keys 0 to 9 stand at these points.
    static std::string typedOn(const eng::Vec2 (&keys)[10], int number);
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
