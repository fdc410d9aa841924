/*
 * Describes the cupcake shop as data for DragShop, which builds the shelf and runs the drags from
 * the profile made here.
 */
#include "shops/CupCakeShop.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(CupCakeShop);

CupCakeShop::CupCakeShop() : DragShop(makeProfile()) {}

eng::Scene* CupCakeShop::createScene() { return playScene<CupCakeShop>(); }

ShopProfile CupCakeShop::makeProfile() {
    ShopProfile p;
    p.level = 17;
    p.className = "CupCakeShop";
    p.furniture.moreGamesSpot = eng::Vec2{160, 620};
    p.screenName = "CupcakeShop";
    p.shelf.kindCount = 26;
    // These helpers write into the profile, so the fields assigned after them win; moving an
    // assignment above them can lose its value.
    ShopProfile::slotShopWays(p);
    ShopProfile::bottomRightBagWays(p);
    p.steps = ShopProfile::standardSteps();
    p.pictures = {{"CupCake_Bg.png", {512, 384}, 0},
                  {"CupCakeShop_Char.png", {764, 564}, 0},
                  {"CupCakeShop_Bg_2.png", {512, 384}, 0}};
    ShelfPlan& s = p.shelf;
    s.itemPattern = "CupCake_object_%d_%d.png";
    s.tag.picture = "IceCream_Tag.png";
    // clang-format off
    s.itemPositions = ShelfPlan::singleCopies({
        {71, 404},
        {165, 400},
        {256, 408},
        {350, 401},
        {450, 409},
        {554, 410},
        {656, 409},
        {754, 413},
        {851, 410},
        {950, 415},
        {86, 273},
        {207, 269},
        {324, 271},
        {448, 274},
        {570, 269},
        {697, 266},
        {818, 267},
        {938, 270},
        {93, 152},
        {203, 153},
        {327, 151},
        {451, 152},
        {569, 157},
        {703, 151},
        {812, 157},
        {934, 156},
    });
    s.tagPositions = {{},
        {69, 474},
        {168, 474},
        {257, 474},
        {349, 474},
        {452, 474},
        {555, 474},
        {654, 474},
        {753, 474},
        {849, 474},
        {946, 474},
        {86, 336},
        {210, 336},
        {326, 336},
        {452, 336},
        {573, 336},
        {691, 336},
        {817, 336},
        {940, 336},
        {91, 208},
        {208, 208},
        {332, 208},
        {447, 208},
        {571, 208},
        {700, 208},
        {819, 208},
        {934, 208},
    };
    // clang-format on
    p.slotPattern = "CupCake_object_%d_1.png";
    p.furniture.vocalPattern = "Cupcake_shop_start_vocal_1.mp3";
    // DragShop::backKey() then returns at once, leaving sounds, updates and scheduled callbacks
    // running.
    p.backKeyStopsSounds = false;
    return p;
}
