/*
 * Describes level 12 as values for the shared drag shop: 20 kinds with their places, the bag's
 * points and the furniture. The profile is the argument of the base's constructor, so makeProfile
 * runs before any part of the object exists; being static, it needs none.
 */
#include "shops/UtensilsShop.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(UtensilsShop);

UtensilsShop::UtensilsShop() : DragShop(makeProfile()) {}

eng::Scene* UtensilsShop::createScene() { return playScene<UtensilsShop>(); }

ShopProfile UtensilsShop::makeProfile() {
    ShopProfile p;
    p.level = 12;
    p.className = "UtensilsShop";
    p.furniture.moreGamesSpot = eng::Vec2{60, 48};
    p.screenName = "UtensilsShop";
    p.shelf.kindCount = 20;
    ShopProfile::slotShopWays(p);
    p.pictures = {{"UtensilsBg.png", {512, 384}, 0}, {"Utensilsshop_Char.png", {88, 2}, 0}};
    ShelfPlan& s = p.shelf;
    // This stem and the bag's slotPattern differ by one letter, UtensilShop against UtensilsShop.
    // They name two sets of pictures, so making them alike would swap one set for the other.
    s.itemPattern = "UtensilShop_object%d_%d.png";
    s.tag.picture = "UtensilsTag.png";
    s.tagFontSize = 20;
    // clang-format off
    s.itemPositions = ShelfPlan::singleCopies({
        {313, 518},
        {405, 543},
        {500, 552},
        {593, 545},
        {670, 545},
        {744, 545},
        {826, 545},
        {937, 511},
        {330, 340},
        {476, 341},
        {624, 341},
        {778, 350},
        {915, 353},
        {320, 203},
        {452, 194},
        {623, 187},
        {776, 201},
        {918, 199},
        {374, 75},
        {868, 76},
    });
    // Index 0 is blank so that kind k reads entry k. Tags sit below the goods here: kind 1 stands
    // at y 518, its tag at 436.
    s.tagPositions = {{},
        {306, 436},
        {404, 436},
        {502, 437},
        {588, 436},
        {669, 437},
        {746, 437},
        {829, 436},
        {923, 439},
        {328, 283},
        {496, 279},
        {619, 277},
        {774, 275},
        {913, 278},
        {321, 130},
        {473, 130},
        {621, 130},
        {775, 131},
        {914, 132},
        {369, 24},
        {871, 25},
    };
    // clang-format on
    p.bagPositions[1] = p.bagPositions[2] = {615, 35};
    // The bag shows pictures of its own, not the shelf's.
    p.slotPattern = "UtensilsShop_object%d_1.png";
    p.arrowPoint = p.arrowBobPoint = {0, 137};
    p.mouthPoint = {502, 69};
    p.landingPoint = {616, 1};
    p.inBagZ = 10;
    p.furniture.checkoutHome = {105, 120};
    p.furniture.pointerHome = {186, 120};
    p.furniture.vocalPattern = "Utensilsshop_start_vocal_1.mp3";
    return p;
}
