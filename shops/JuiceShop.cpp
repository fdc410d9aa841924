/*
 * Sets up a drag shop as data alone: the constructor feeds makeProfile() to DragShop, which builds
 * the scene and handles the touches. slotShopWays() gives starting values that later lines
 * replace, so it has to stay ahead of them. kindCount, the goods and the tag points describe the
 * same 31 kinds and must agree.
 */
#include "shops/JuiceShop.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(JuiceShop);

JuiceShop::JuiceShop() : DragShop(makeProfile()) {}

eng::Scene* JuiceShop::createScene() { return playScene<JuiceShop>(); }

ShopProfile JuiceShop::makeProfile() {
    ShopProfile p;
    p.level = 11;
    p.className = "JuiceShop";
    p.furniture.moreGamesSpot = eng::Vec2{60, 48};
    p.screenName = "JuiceShop";
    p.shelf.kindCount = 31;
    ShopProfile::slotShopWays(p);
    // Chooses the standard set-up steps after slotShopWays(); placed before that call, the choice
    // could be overwritten.
    p.steps = ShopProfile::standardSteps();
    p.furniture.balanceUnderHints = false;
    p.pictures = {{"JuiceShop_Bg_1.png", {512, 384}, 0},
                  {"JuiceShop_Bg_2.png", {512, 384}, 0},
                  {"JuiceShop_Char.png", {944, 189}, 0},
                  {"JuiceShop_Bg_3.png", {512, 384}, 0}};
    ShelfPlan& s = p.shelf;
    s.itemPattern = "JuiceShop_object%d_%d.png";
    s.tag.picture = "Baby_Tag_1.png";
    // clang-format off
    s.itemPositions = ShelfPlan::singleCopies({
        {68, 581},
        {159, 583},
        {242, 581},
        {319, 583},
        {390, 580},
        {541, 585},
        {611, 585},
        {680, 585},
        {753, 586},
        {829, 583},
        {50, 382},
        {118, 379},
        {190, 381},
        {259, 379},
        {332, 379},
        {400, 378},
        {542, 382},
        {615, 384},
        {689, 385},
        {763, 385},
        {837, 384},
        {60, 191},
        {128, 192},
        {194, 191},
        {270, 190},
        {338, 190},
        {405, 190},
        {528, 196},
        {599, 194},
        {669, 197},
        {736, 196},
    });
    // The index is the kind, with 0 left blank. The shelves hold 10, 11 and 10 kinds, so kind 11
    // opens the second: goods at {50, 382}, tag at {45, 286}, 96 points lower.
    s.tagPositions = {{},
        {58, 489},
        {148, 489},
        {239, 486},
        {315, 484},
        {394, 485},
        {535, 490},
        {607, 490},
        {680, 491},
        {753, 490},
        {829, 488},
        {45, 286},
        {122, 289},
        {186, 285},
        {253, 287},
        {321, 286},
        {395, 287},
        {532, 292},
        {606, 287},
        {686, 287},
        {760, 287},
        {833, 286},
        {49, 102},
        {121, 100},
        {191, 101},
        {263, 98},
        {336, 100},
        {405, 101},
        {504, 98},
        {583, 102},
        {660, 100},
        {734, 100},
    };
    // clang-format on
    p.bagPositions[1] = p.bagPositions[2] = {888, 100};
    // Takes one number where itemPattern takes two; the second is fixed at 1, so 4 gives
    // JuiceShop_object4_1.png.
    p.slotPattern = "JuiceShop_object%d_1.png";
    p.arrowPoint = p.arrowBobPoint = {0, 220};
    p.mouthPoint = {760, 153};
    // The landing point is set apart from the bag's own place: 25 to the left of {888, 100} and 50
    // below it.
    p.landingPoint = {863, 50};
    p.inBagZ = 10;
    p.furniture.checkoutHome = {612, 60};
    p.furniture.pointerHome = {693, 60};
    p.furniture.bannerSlidePoint = {298, 71};
    p.furniture.vocalPattern = "JuiceShop_start_vocal.mp3";
    return p;
}
