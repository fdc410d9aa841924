/*
 * Registers the pet shop scene and states the data that DragShop runs it from. makeProfile fills
 * one ShopProfile and returns it by value: set-up steps, shelf tables, bag and flight points, then
 * the departures from the defaults. The constructor hands the finished profile to the base, so
 * layout and manners change here in the data.
 */
#include "shops/PetShop.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(PetShop);

// makeProfile has to stay static, because it runs before the base and any member of this class are
// constructed.
PetShop::PetShop() : DragShop(makeProfile()) {}

eng::Scene* PetShop::createScene() { return playScene<PetShop>(); }

ShopProfile PetShop::makeProfile() {
    ShopProfile p;
    p.level = 2;
    p.className = "PetShop";
    p.furniture.moreGamesSpot = eng::Vec2{60, 534};
    p.screenName = "PetShop";
    p.shelf.kindCount = 39;
    // The same steps as standardSteps, except that ScreenName comes before Overlay.
    p.steps = {SetupStep::RectAds,       SetupStep::KeyListener, SetupStep::ScreenName,   SetupStep::Overlay,
               SetupStep::BannerSqueeze, SetupStep::Tag,         SetupStep::ControlLayer, SetupStep::ClearGates};
    p.pictures = {{"PetShop_Bg.png", {512, 384}, 0}, {"PetShop_Char.png", {81, 285}, 0}};
    ShelfPlan& s = p.shelf;
    s.itemPattern = "pet_object%d_%d.png";
    // Forty entries for 39 kinds, since index 0 is unused. Kinds 1, 2, 6 and 7 get three copies
    // and need three points after the empty one in itemPositions; Shelf::home returns a default
    // point for a copy without an entry.
    s.copiesPerKind.assign(40, 1);
    for (int k : {1, 2, 6, 7}) s.copiesPerKind[k] = 3;
    s.tag.picture = "Baby_Tag_1.png";
    // clang-format off
    s.itemPositions = {{},
        {{}, {218, 574}, {237, 574}, {257, 573}},
        {{}, {293, 571}, {312, 571}, {335, 572}},
        {{}, {388, 570}},
        {{}, {468, 569}},
        {{}, {422, 568}},
        {{}, {531, 556}, {574, 556}, {551, 589}},
        {{}, {634, 554}, {675, 554}, {655, 586}},
        {{}, {755, 574}},
        {{}, {797, 571}},
        {{}, {215, 460}},
        {{}, {255, 470}},
        {{}, {296, 465}},
        {{}, {367, 465}},
        {{}, {447, 468}},
        {{}, {406, 472}},
        {{}, {547, 459}},
        {{}, {614, 457}},
        {{}, {579, 479}},
        {{}, {228, 392}},
        {{}, {315, 395}},
        {{}, {435, 407}},
        {{}, {485, 399}},
        {{}, {587, 404}},
        {{}, {756, 431}},
        {{}, {195, 273}},
        {{}, {338, 276}},
        {{}, {510, 293}},
        {{}, {644, 246}},
        {{}, {798, 271}},
        {{}, {190, 101}},
        {{}, {336, 107}},
        {{}, {921, 476}},
        {{}, {637, 129}},
        {{}, {684, 135}},
        {{}, {824, 135}},
        {{}, {872, 135}},
        {{}, {753, 124}},
        {{}, {710, 115}},
        {{}, {794, 114}},
    };
    // Neighbouring kinds share nearly one tag spot. Kinds 33 to 39 all hang around (751, 70), so
    // when one of them loses its tag at set-up, the tag of another still marks the place.
    s.tagPositions = {{},
        {234, 525},
        {313, 523},
        {428, 524},
        {429, 523},
        {428, 523},
        {554, 521},
        {655, 522},
        {776, 523},
        {776, 522},
        {250, 432},
        {249, 433},
        {248, 433},
        {391, 432},
        {389, 431},
        {388, 432},
        {565, 431},
        {563, 431},
        {566, 430},
        {276, 389},
        {362, 392},
        {451, 385},
        {450, 384},
        {614, 384},
        {766, 369},
        {196, 348},
        {337, 347},
        {554, 345},
        {651, 193},
        {812, 192},
        {193, 170},
        {339, 171},
        {960, 557},
        {752, 70},
        {751, 70},
        {751, 70},
        {752, 70},
        {751, 69},
        {751, 69},
        {751, 69},
    };
    // clang-format on
    p.bagPattern = "pet_bag_%d.png";
    p.bagPositions[1] = p.bagPositions[2] = {513, 83};
    p.arrowPoint = {508, 190};
    p.arrowBobPoint = {510, 140};
    p.dragOffset = {0, 70};
    p.mouthPoint = {510, 131};
    p.landingPoint = {510, 45};
    p.jumpHeight = 200;
    p.furniture.checkoutHome = {837, 50};
    p.furniture.pointerHome = {918, 52};
    p.furniture.bannerStay = 5;
    p.furniture.vocalDieMax = 3;
    p.furniture.vocalThreshold = 1;
    p.furniture.vocalPattern = "PetShop_start_vocal_1.mp3";
    // This also writes bannerStay, the vocal die and the refusal flags, so a value meant to differ
    // from the shared ones has to be set after this call.
    ShopProfile::doublePutWays(p);
    p.gates = {GateLoading | GateExit | GateSetting, GateExit | GateSetting, GateExit | GateSetting};
    p.pickableAtOnceWhenRefused = true;
    p.handRestartsAfterDrop = true;
    return p;
}
