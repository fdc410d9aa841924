/*
 * Describes the sweet shop as data: the constructor passes makeProfile() to DragShop, which does
 * the building, dragging and selling from it.
 */
#include "shops/CandyShop.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(CandyShop);

CandyShop::CandyShop() : DragShop(makeProfile()) {}

eng::Scene* CandyShop::createScene() { return playScene<CandyShop>(); }

ShopProfile CandyShop::makeProfile() {
    ShopProfile p;
    p.level = 15;
    p.className = "CandyShop";
    p.furniture.moreGamesSpot = eng::Vec2{160, 620};
    p.screenName = "CandyShop";
    p.pictures = {{"CandyShop_Bg_1.png", {512, 384}, 0},
                  {"CandyShop_Char.png", {328, 535}, 0},
                  {"CandyShop_Bg_2.png", {512, 384}, 0}};
    ShelfPlan& s = p.shelf;
    s.itemPattern = "CandyShop_object%d_1.png";
    s.tag.picture = "Baby_Tag_1.png";
    // clang-format off
    s.lastingPiles({
        {99, 460}, {266, 467}, {420, 461}, {570, 462}, {720, 455}, {851, 459},
        {100, 325}, {261, 327}, {416, 328}, {567, 332}, {722, 329}, {861, 326},
        {69, 187}, {183, 191}, {293, 192}, {419, 176}, {572, 189}, {699, 191},
    });
    s.tagPositions = {{},
        {98, 402}, {265, 404}, {417, 403}, {569, 405}, {724, 404}, {858, 404},
        {96, 274}, {257, 276}, {416, 275}, {562, 275}, {723, 274}, {863, 275},
        {62, 132}, {177, 131}, {288, 131}, {421, 132}, {568, 131}, {698, 131},
    };
    // clang-format on
    ShopProfile::carriedBagWays(p, "CandyShop_objectBag_%d.png");
    // Both bag pictures share one spot so that the front one covers what drops into the other.
    // These fields follow carriedBagWays(), so they have the last word over anything it sets.
    p.bagPositions[1] = p.bagPositions[2] = {898, 100};
    // Where arrowFromBag is on, x counts from the bag: -35 beside a bag at 898 puts the arrow at
    // 863.
    p.arrowPoint = p.arrowBobPoint = {-35, 205};
    p.mouthPoint = {791, 137};
    p.landingPoint = {907, 45};
    // Refused for coins or let go off the bag, the carried picture glides back over its pile
    // before it is parked.
    p.carried.overUnitWhenPoor = true;
    p.carried.overUnitWhenOffBag = true;
    // DragShop::build() then makes the balance after the hints, the goods and the carried picture
    // instead of before them.
    p.furniture.balanceUnderHints = false;
    p.furniture.checkoutHome = {405, 73};
    p.furniture.pointerHome = {486, 73};
    p.furniture.vocalDieMax = 3;
    p.furniture.vocalThreshold = 1;
    p.furniture.vocalPattern = "Candyshop_start_vocal.mp3";
    return p;
}
