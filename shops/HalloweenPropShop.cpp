/*
 * Builds the profile of a drag shop in which one kind is tagged differently from the other
 * nineteen. The constructor passes the profile to DragShop and overrides nothing. Kind numbers
 * link the goods, the tag points and the exception in kindTags, so inserting goods in the middle
 * means renumbering in all three.
 */
#include "shops/HalloweenPropShop.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(HalloweenPropShop);

HalloweenPropShop::HalloweenPropShop() : DragShop(makeProfile()) {}

eng::Scene* HalloweenPropShop::createScene() { return playScene<HalloweenPropShop>(); }

ShopProfile HalloweenPropShop::makeProfile() {
    ShopProfile p;
    p.level = 18;
    p.className = "HalloweenPropShop";
    p.furniture.moreGamesSpot = eng::Vec2{160, 620};
    p.screenName = "HalloweenPS";
    p.shelf.kindCount = 20;
    ShopProfile::halloweenWays(p);
    p.pictures = {{"HalloweenProp_BG.png", {512, 384}, 0},
                  {"Halloween_Char.png", {914, 311}, 0},
                  {"HalloweenPropShelf.png", {357, 281}, 0}};
    ShelfPlan& s = p.shelf;
    s.itemPattern = "HalloweenProp_%d.png";
    s.tag.picture = "Baby_Tag_1.png";
    // Kind 20 departs from the shared tag above: its entry turns riding on, so the tag belongs to
    // the unit and moves with it.
    s.kindTags = {{20, {"Baby_Tag.png", {7, 0}, 25, {0, 0, 0}, true, 20}}};
    // clang-format off
    s.itemPositions = ShelfPlan::singleCopies({
        {138, 468},
        {259, 469},
        {371, 470},
        {483, 464},
        {588, 468},
        {133, 356},
        {222, 346},
        {317, 343},
        {402, 347},
        {501, 353},
        {593, 354},
        {136, 232},
        {239, 229},
        {392, 228},
        {560, 235},
        {160, 103},
        {294, 100},
        {430, 102},
        {562, 100},
        {743, 258},
    });
    // The index is the kind, with 0 blank. The last point, {44, 243}, is measured inside its unit;
    // as a layer point it would lie some 700 to the left of the goods at {743, 258}.
    s.tagPositions = {{},
        {132, 414},
        {250, 415},
        {368, 414},
        {486, 414},
        {588, 414},
        {130, 301},
        {214, 299},
        {313, 301},
        {392, 300},
        {498, 302},
        {590, 300},
        {132, 175},
        {237, 175},
        {391, 173},
        {558, 175},
        {150, 39},
        {288, 37},
        {422, 39},
        {562, 37},
        {44, 243},
    };
    // clang-format on
    p.bagPattern = "pet_bag_%d.png";
    p.bagPositions[1] = p.bagPositions[2] = {911, 83};
    p.arrowPoint = p.arrowBobPoint = {907, 186};
    p.dragOffset = {0, 40};
    p.mouthPoint = {911, 131};
    p.landingPoint = {911, 83};
    p.jumpHeight = 200;
    p.furniture.checkoutHome = {737, 50};
    p.furniture.pointerHome = {818, 52};
    p.furniture.bannerStay = 5;
    return p;
}
