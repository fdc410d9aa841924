/*
 * Fills in the data for one drag shop and hands it to DragShop, which builds the scene and runs
 * the dragging and selling from it; no step is overridden here.
 */
#include "shops/FruitView.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(FruitView);

FruitView::FruitView() : DragShop(makeProfile()) {}

eng::Scene* FruitView::createScene() { return playScene<FruitView>(); }

ShopProfile FruitView::makeProfile() {
    ShopProfile p;
    p.level = 5;
    p.className = "FruitView";
    p.furniture.moreGamesSpot = eng::Vec2{160, 620};
    p.screenName = "FruitView";
    p.pictures = {{"FruitView_Bg_1.png", {512, 384}, 0},
                  {"Fruitshop_Char.png", {621, 433}, 0},
                  {"FruitView_Bg_2.png", {512, 384}, 0}};
    ShelfPlan& s = p.shelf;
    s.itemPattern = "Fruit_object%d_1.png";
    // clang-format off
    s.lastingPiles({
        {220, 408}, {405, 408},
        {157, 277}, {322, 277}, {490, 277}, {652, 277},
        {100, 88}, {306, 88}, {508, 88}, {723, 88}, {916, 88},
    });
    // clang-format on
    ShopProfile::stallWays(p, "Fruit_objectBag_%d.png");
    // Set after stallWays(), so it stands whatever that preset wrote; with no %d in it, it names
    // one recording.
    p.furniture.vocalPattern = "FruitShop_start_vocal.mp3";
    return p;
}
