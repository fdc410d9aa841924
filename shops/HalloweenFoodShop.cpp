/*
 * Supplies the figures for a drag shop whose behaviour lies wholly in DragShop. halloweenWays()
 * lays down shared settings first, then the goods, tags, bag and furniture are set on top, so
 * moving that call to the end could undo them.
 */
#include "shops/HalloweenFoodShop.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(HalloweenFoodShop);

HalloweenFoodShop::HalloweenFoodShop() : DragShop(makeProfile()) {}

eng::Scene* HalloweenFoodShop::createScene() { return playScene<HalloweenFoodShop>(); }

ShopProfile HalloweenFoodShop::makeProfile() {
    ShopProfile p;
    // itemKey() builds on this: 19 * 100 + kind gives 1901 to 1921. A level shared with another
    // shop would give both the same keys.
    p.level = 19;
    p.className = "HalloweenFoodShop";
    p.furniture.moreGamesSpot = eng::Vec2{160, 620};
    p.screenName = "HalloweenFS";
    p.shelf.kindCount = 21;
    ShopProfile::halloweenWays(p);
    p.pictures = {{"HalloweenFoodShop_Bg.png", {512, 384}, 0},
                  {"Halloween_Char.png", {512, 400}, 0},
                  {"HalloweenFoodShopShelf.png", {512, 233}, 0}};
    ShelfPlan& s = p.shelf;
    s.itemPattern = "HalloweenFood_%d.png";
    s.tag.picture = "Baby_Tag_1.png";
    // clang-format off
    s.itemPositions = ShelfPlan::singleCopies({
        {143, 381},
        {257, 382},
        {403, 386},
        {570, 384},
        {725, 384},
        {859, 386},
        {156, 259},
        {286, 259},
        {401, 259},
        {512, 261},
        {636, 258},
        {756, 257},
        {871, 257},
        {144, 129},
        {263, 129},
        {368, 133},
        {469, 139},
        {590, 138},
        {708, 137},
        {807, 138},
        {887, 131},
    });
    // Entry 0 is blank because kinds count from 1, while singleCopies() above takes its list
    // without a blank. Kind 7 stands at {156, 259} and its tag at {138, 201}, 58 points lower.
    s.tagPositions = {{},
        {139, 323},
        {256, 322},
        {396, 326},
        {566, 326},
        {725, 325},
        {859, 327},
        {138, 201},
        {283, 197},
        {406, 198},
        {510, 202},
        {636, 200},
        {755, 197},
        {871, 200},
        {140, 81},
        {255, 79},
        {364, 81},
        {464, 80},
        {586, 78},
        {702, 80},
        {801, 79},
        {890, 80},
    };
    // clang-format on
    p.bagPattern = "SpiceView_bag_%d.png";
    // Both numbered bags share one place and landingPoint repeats it, so a moved bag needs
    // landingPoint and mouthPoint moved too.
    p.bagPositions[1] = p.bagPositions[2] = {860, 35};
    p.arrowPoint = p.arrowBobPoint = {907, 186};
    p.dragOffset = {0, 40};
    p.mouthPoint = {860, 70};
    p.landingPoint = {860, 35};
    p.jumpHeight = 200;
    p.furniture.checkoutHome = {405, 32};
    p.furniture.pointerHome = {486, 32};
    p.furniture.bannerStay = 5;
    return p;
}
