/*
 * Describes a drag shop whose tags ride on the goods and where one kind has two units. The
 * constructor passes the filled profile to DragShop, whose purchase steps work from it.
 * doublePutWays() is called late, so it may change fields set before it, while those set after it
 * have the last word.
 */
#include "shops/NursuryShop.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(NursuryShop);

NursuryShop::NursuryShop() : DragShop(makeProfile()) {}

eng::Scene* NursuryShop::createScene() { return playScene<NursuryShop>(); }

ShopProfile NursuryShop::makeProfile() {
    ShopProfile p;
    p.level = 3;
    p.className = "NursuryShop";
    p.furniture.moreGamesSpot = eng::Vec2{60, 534};
    p.screenName = "NursryShop";
    p.shelf.kindCount = 19;
    p.pictures = {{"Nursury_ShopBg.png", {512, 384}, 0}, {"Nursery_Char.png", {139, 284}, 0}};
    ShelfPlan& s = p.shelf;
    s.itemPattern = "Nursury_object%d_%d.png";
    // Twenty entries for 19 kinds, since index 0 is unused. Kind 15 has two copies, so its row in
    // itemPositions lists two places after the blank: {728, 180} and {789, 177}.
    s.copiesPerKind.assign(20, 1);
    s.copiesPerKind[15] = 2;
    s.tag = {"NurseryTag.png", {3, 3}, 30, {0, 0, 0}, true, 5};
    // clang-format off
    s.itemPositions = {{},
        {{}, {297, 519}},
        {{}, {416, 526}},
        {{}, {545, 530}},
        {{}, {664, 508}},
        {{}, {770, 555}},
        {{}, {288, 367}},
        {{}, {411, 357}},
        {{}, {527, 357}},
        {{}, {662, 358}},
        {{}, {775, 358}},
        {{}, {218, 244}},
        {{}, {353, 209}},
        {{}, {482, 198}},
        {{}, {608, 194}},
        {{}, {728, 180}, {789, 177}},
        {{}, {245, 66}},
        {{}, {403, 45}},
        {{}, {564, 45}},
        {{}, {718, 49}},
    };
    // These points are in the space of each unit, not the layer, because the tag rides on it;
    // moving the goods leaves them valid.
    s.tagPositions = {{},
        {77, 31},
        {61, 51},
        {63, 35},
        {60, 52},
        {79, 74},
        {91, 63},
        {77, 39},
        {51, 52},
        {67, 46},
        {85, 41},
        {82, 94},
        {80, 26},
        {71, 51},
        {60, 33},
        {45, 82},
        {95, 17},
        {90, 4},
        {93, 10},
        {77, 8},
    };
    // clang-format on
    p.bagPattern = "Nursury_bag_%d.png";
    p.bagPositions[1] = p.bagPositions[2] = {970, 83};
    p.arrowFromBag = true;
    // Measured from the bag: {970 - 35, 83 + 220} puts the arrow at {935, 303} in design points.
    p.arrowPoint = p.arrowBobPoint = {-35, 220};
    p.dragOffset = {0, 70};
    p.mouthPoint = {829, 161};
    p.landingPoint = {940, 107};
    p.jumpHeight = 100;
    p.inBagZ = 5;
    p.fadeInBag = true;
    p.furniture.checkoutHome = {837, 50};
    p.furniture.pointerHome = {918, 52};
    p.furniture.bannerStay = 5;
    p.furniture.vocalDieMax = 3;
    p.furniture.vocalThreshold = 1;
    p.furniture.vocalPattern = "Nurseryshop_start_vocal_1.mp3";
    ShopProfile::doublePutWays(p);
    // Stays below doublePutWays() so that the preset cannot replace it.
    p.gates = {GateExit | GateSetting, GateNone, GateNone};
    p.pickableAtOnceWhenRefused = true;
    return p;
}
