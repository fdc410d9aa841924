/*
 * Supplies the values that turn the shared drag shop into level 4, a stall with ten piles of
 * goods. The shared stall settings are applied near the end, so the lines after that call have the
 * last word over them.
 */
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
    // The pictures share z 0, so their order in the list is what puts the character between the
    // two backgrounds.
    p.pictures = {{"VegetablesView_Bg_1.png", {512, 384}, 0},
                  {"Vegetable_Char.png", {632, 463}, 0},
                  {"VegetablesView_Bg_2.png", {512, 384}, 0}};
    ShelfPlan& s = p.shelf;
    s.itemPattern = "Vegetables_object%d_1.png";
    // clang-format off
    s.lastingPiles({
        {220, 408}, {405, 408},
        {157, 277}, {390, 277}, {600, 277},
        {100, 88}, {306, 88}, {508, 88}, {723, 88}, {916, 88},
    });
    // clang-format on
    ShopProfile::stallWays(p, "Vegetables_objectBag_%d.png");
    // "put" sounds before the price is looked at.
    p.puts.poor = 1;
    p.furniture.vocalPattern = "Vegetablesshop_start_vocal_1.mp3";
    return p;
}
