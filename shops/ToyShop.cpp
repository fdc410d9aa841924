/*
 * Fills in the profile that makes the shared drag shop into level 10, and registers the scene. The
 * constructor hands the finished profile to DragShop, so changing this shop means changing values
 * here. The shared slot-shop settings go in early, and the shop's own values are assigned after
 * them so that they stand.
 */
#include "shops/ToyShop.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(ToyShop);

ToyShop::ToyShop() : DragShop(makeProfile()) {}

eng::Scene* ToyShop::createScene() { return playScene<ToyShop>(); }

ShopProfile ToyShop::makeProfile() {
    ShopProfile p;
    p.level = 10;
    p.className = "ToyShop";
    p.furniture.moreGamesSpot = eng::Vec2{60, 48};
    p.screenName = "ToyShop";
    p.shelf.kindCount = 22;
    ShopProfile::slotShopWays(p);
    p.pictures = {
        {"ToyShop_Bg_1.png", {512, 384}, 0}, {"ToyShop_Bg_2.png", {512, 384}, 0}, {"ToyShop_Bg_3.png", {512, 384}, 0}};
    ShelfPlan& s = p.shelf;
    s.itemPattern = "ToyShop_object%d_%d.png";
    s.tag.picture = "Baby_Tag_1.png";
    // clang-format off
    s.itemPositions = ShelfPlan::singleCopies({
        {117, 579},
        {210, 588},
        {311, 584},
        {431, 583},
        {525, 577},
        {631, 578},
        {101, 457},
        {213, 458},
        {328, 453},
        {446, 454},
        {564, 455},
        {669, 454},
        {119, 327},
        {237, 332},
        {399, 330},
        {561, 329},
        {667, 325},
        {141, 173},
        {276, 185},
        {395, 183},
        {538, 186},
        {673, 178},
    });
    // The blank first entry puts kind k's tag at index k, as kinds count from 1. Goods and tags
    // both have 22 places to match kindCount, so a new toy needs all three changed. Kind 1 stands
    // at y 579 and its tag at 647, above the toy.
    s.tagPositions = {{},
        {114, 647},
        {203, 648},
        {305, 646},
        {424, 647},
        {524, 646},
        {654, 646},
        {110, 522},
        {206, 523},
        {310, 522},
        {425, 522},
        {543, 519},
        {660, 520},
        {111, 396},
        {237, 394},
        {403, 396},
        {545, 393},
        {670, 395},
        {134, 258},
        {276, 259},
        {393, 257},
        {544, 258},
        {668, 259},
    };
    // clang-format on
    p.bagPositions[1] = p.bagPositions[2] = {858, 100};
    p.slotPattern = "ToyShop_object%d_1.png";
    p.arrowPoint = p.arrowBobPoint = {0, 220};
    p.mouthPoint = {760, 153};
    p.landingPoint = {863, 50};
    p.inBagZ = 12;
    p.furniture.checkoutHome = {555, 65};
    p.furniture.pointerHome = {636, 65};
    p.furniture.bannerSlidePoint = {268, 71};
    p.furniture.vocalPattern = "Toysshop_vocal_1.mp3";
    return p;
}
