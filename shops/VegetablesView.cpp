#include "shops/VegetablesView.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(VegetablesView);

VegetablesView::VegetablesView() : DragShop(makeProfile()) {}

eng::Scene* VegetablesView::createScene() { return playScene<VegetablesView>(); }

ShopProfile VegetablesView::makeProfile() {
    ShopProfile p;
    p.level = 4;
    p.className = "VegetablesView";
    p.furniture.moreGamesSpot = eng::Vec2{160, 620};
    p.screenName = "VegetablesView";
    p.pictures = {{"VegetablesView_Bg_1.png", {512, 384}, 0},
                  {"Vegetable_Char.png", {632, 463}, 0},
                  {"VegetablesView_Bg_2.png", {512, 384}, 0}};
    ShelfPlan& s = p.shelf;
    s.kindCount = 10;
    s.itemPattern = "Vegetables_object%d_1.png";
    s.copiesPerKind.assign(11, 5);
    s.shownCopies = 1;
    s.cartTakesUnits = false;
    // clang-format off
    s.itemPositions = ShelfPlan::piles({
        {220, 408}, {405, 408},
        {157, 277}, {390, 277}, {600, 277},
        {100, 88}, {306, 88}, {508, 88}, {723, 88}, {916, 88},
    }, 5);
    // clang-format on
    ShopProfile::carriedBagWays(p, "Vegetables_objectBag_%d.png");
    p.carried.overUnitWhenOffBag = true;
    p.carried.unitTripsHomeWhenPoor = true;
    // "put" sounds before the price is looked at.
    p.puts.poor = 1;
    p.furniture.checkoutHome = {105, 513};
    p.furniture.pointerHome = {186, 515};
    p.furniture.vocalDieMax = 3;
    p.furniture.vocalThreshold = 1;
    p.furniture.vocalPattern = "Vegetablesshop_start_vocal_1.mp3";
    return p;
}
