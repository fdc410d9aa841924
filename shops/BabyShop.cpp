/*
 * Describes shop level 1 as data: makeProfile() fills a ShopProfile and the constructor hands it
 * to DragShop, with no behaviour added here. Kinds are numbered from 1, and that number links a
 * kind's picture, position, tag and depth.
 */
#include "shops/BabyShop.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(BabyShop);

// makeProfile() is static, so it can run before the base class is constructed.
BabyShop::BabyShop() : DragShop(makeProfile()) {}

eng::Scene* BabyShop::createScene() { return playScene<BabyShop>(); }

ShopProfile BabyShop::makeProfile() {
    ShopProfile p;
    p.level = 1;
    p.className = "BabyShop";
    p.screenName = "BabyShop";
    ShelfPlan& s = p.shelf;
    // Has to agree with the lists below: 25 item points, and 26 tag entries because entry 0 is an
    // empty filler.
    s.kindCount = 25;

    // The last number of a hanger, 1 to 4, matches the kindZ of the goods on it: kind 22 goes with
    // the first hanger.
    p.pictures = {{"BabyShop_Bg.png", {512, 384}, 0},
                  {"baby_hanger.png", {158, 475}, 1},
                  {"baby_hanger.png", {222, 475}, 2},
                  {"baby_hanger.png", {291, 475}, 3},
                  {"baby_hanger.png", {339, 475}, 4}};
    // The tag for kinds 1 to 21; the loop below gives 22 to 25 their own.
    s.tag.picture = "Baby_Tag_1.png";
    // The hanging tags are tilted cards with dark print.
    for (int k = 22; k <= 25; ++k) s.kindTags.push_back({k, {"Baby_Tag.png", {7, 13}, 25, {0, 0, 0}}});
    s.itemPattern = "baby_object_%d.png";
    // Hanging goods sit in front of their own hanger.
    s.kindZ = {{22, 1}, {23, 2}, {24, 3}, {25, 4}};
    p.bagPattern = "baby_bag_%d.png";
    // Away from {960, 621}, where the control layer puts the more-games button by default and also
    // the skip button.
    p.furniture.moreGamesSpot = eng::Vec2{60, 534};
    p.furniture.checkoutHome = {837, 50};
    p.furniture.pointerHome = {918, 52};
    p.furniture.bannerStay = 2;

    // Rows from the top shelf down: kinds 1 to 8, 9 to 12, 13 to 17, 18 to 21, then the hangers 22 to 25.
    // clang-format off
    s.itemPositions = ShelfPlan::singleCopies({
        {531, 494}, {580, 494}, {671, 499}, {728, 499}, {808, 484}, {838, 483}, {913, 486}, {943, 486},
        {529, 384}, {651, 384}, {795, 382}, {922, 380},
        {518, 277}, {623, 266}, {707, 272}, {801, 277}, {908, 280},
        {558, 170}, {683, 168}, {782, 174}, {896, 170},
        {158, 338}, {221, 370}, {290, 353}, {343, 371},
    });
    // Two kinds share each tag place on the top shelf.
    s.tagPositions = {{},
        {557, 438}, {557, 438}, {707, 439}, {707, 439}, {823, 438}, {823, 438}, {933, 440}, {933, 440},
        {525, 334}, {654, 328}, {800, 337}, {938, 339},
        {517, 233}, {619, 233}, {709, 231}, {801, 234}, {897, 230},
        {557, 116}, {679, 122}, {783, 119}, {896, 125},
        {160, 446}, {226, 451}, {294, 448}, {369, 465},
    };
    // clang-format on
    p.bagPositions[1] = {394, 124};
    p.bagPositions[2] = {394, 123};
    p.arrowPoint = {399, 291};
    p.arrowBobPoint = {399, 291};

    p.mouthPoint = {394, 181};
    p.landingPoint = {398, 75};
    p.jumpHeight = 200;
    p.inBagZ = 11;

    p.capacity = 12;
    p.furniture.vocalDieMax = 4;
    p.furniture.vocalThreshold = 2;
    p.furniture.vocalPattern = "Babyshop_start_vocal_%d.mp3";

    p.gates = {GateExit | GateSetting, GateNone, GateSetting};
    return p;
}
