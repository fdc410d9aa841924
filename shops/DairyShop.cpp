#include "shops/DairyShop.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(DairyShop);

DairyShop::DairyShop() : DragShop(makeProfile()) {}

eng::Scene* DairyShop::createScene() { return playScene<DairyShop>(); }

ShopProfile DairyShop::makeProfile() {
    ShopProfile p;
    p.level = 8;
    p.className = "DairyShop";
    p.furniture.moreGamesSpot = eng::Vec2{160, 620};
    // The control layer stands above everything in the scene.
    p.furniture.controlZ = 1000;
    p.screenName = "DairyShop";
    p.pictures = {{"DairyShop_Bg_1.png", {512, 384}, 0},
                  {"DaitySweet_Char.png", {918, 285}, 0},
                  {"DairyShop_Bg_2.png", {512, 384}, 0}};
    ShelfPlan& s = p.shelf;
    s.kindCount = 31;
    s.itemPattern = "Dairy_object%d_1.png";
    s.copiesPerKind = {0, 3, 3, 3, 3, 5, 7, 7, 4, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 3, 3, 3, 5, 3, 5, 5, 8, 2, 2, 5, 5};
    s.unitZ = 30;
    s.tag.picture = "Baby_Tag_1.png";
    s.tag.z = 30;
    // A later kind's units draw over an earlier kind's tag.
    s.tagAfterEachKind = true;
    s.keptKindsLoseTags = false;
    // The pick does not look at a unit's opacity, only at the carried bag's.
    s.picksAnyOpacity = true;
    // clang-format off
    s.itemPositions = {{},
        {{}, {29, 526}, {54, 526}, {77, 526}},
        {{}, {122, 526}, {143, 526}, {166, 526}},
        {{}, {229, 526}, {255, 526}, {280, 526}},
        {{}, {320, 526}, {344, 526}, {367, 526}},
        {{}, {36, 445}, {72, 445}, {106, 445}, {142, 445}, {178, 445}},
        {{}, {240, 425}, {287, 425}, {331, 425}, {377, 425}, {266, 454}, {310, 454}, {356, 454}},
        {{}, {26, 363}, {49, 363}, {73, 363}, {97, 363}, {120, 363}, {143, 363}, {167, 363}},
        {{}, {238, 352}, {286, 352}, {333, 352}, {378, 352}},
        {{}, {466, 560}},
        {{}, {526, 560}},
        {{}, {581, 560}},
        {{}, {638, 560}},
        {{}, {700, 560}},
        {{}, {760, 560}},
        {{}, {485, 486}, {499, 477}, {510, 466}},
        {{}, {613, 489}, {624, 475}, {635, 461}},
        {{}, {726, 476}},
        {{}, {757, 476}},
        {{}, {786, 477}},
        {{}, {457, 392}, {499, 392}, {537, 392}},
        {{}, {591, 392}, {628, 391}, {667, 392}},
        {{}, {710, 394}, {740, 394}, {770, 394}},
        {{}, {469, 310}, {532, 309}, {473, 320}, {532, 320}, {501, 334}},
        {{}, {644, 323}, {680, 322}, {735, 321}},
        {{}, {63, 95}, {63, 95}, {63, 95}, {63, 95}, {63, 95}},
        {{}, {167, 95}, {167, 95}, {167, 95}, {167, 95}, {166, 95}},
        {{}, {246, 108}, {281, 110}, {315, 110}, {348, 111}, {245, 84}, {281, 84}, {316, 84}, {350, 84}},
        {{}, {450, 80}, {501, 110}},
        {{}, {649, 109}, {613, 89}},
        {{}, {790, 118}, {790, 118}, {790, 118}, {790, 118}, {790, 118}},
        {{}, {917, 102}, {917, 102}, {917, 102}, {917, 102}, {917, 102}},
    };
    s.tagPositions = {{},
        {55, 568}, {145, 566}, {258, 568}, {348, 567}, {109, 410}, {304, 406}, {103, 322}, {307, 321},
        {616, 524}, {616, 524}, {616, 524}, {616, 524}, {616, 524}, {616, 524},
        {497, 432}, {635, 433}, {758, 434}, {757, 434}, {757, 435},
        {499, 361}, {629, 362}, {749, 362}, {497, 288}, {673, 289},
        {61, 201}, {171, 200}, {300, 47}, {474, 44}, {651, 44}, {789, 44}, {916, 46},
    };
    // clang-format on
    ShopProfile::carriedBagWays(p, "Dairy_objectBag_%d.png");
    p.bagPositions[1] = p.bagPositions[2] = {910, 315};
    p.slotPositions = {{},        {79, 43},   {136, 39},  {189, 41},  {214, 83},  {151, 100}, {71, 87},
                       {68, 112}, {128, 111}, {172, 114}, {216, 111}, {188, 138}, {110, 134}};
    // The piles hand over a bag; they never run out on a visit.
    CarriedPicture& bag = p.carried;
    bag.kinds = {25, 26, 30, 31};
    bag.carriedZ = MaxZOrder + 50;
    bag.dims = CarriedPicture::Dims::InFlight;
    bag.raisesUnit = true;
    bag.unitTripsHomeWhenPoor = true;
    // A unit is raised to 100 and comes home to the shelf's z; it lies over the bag front and fades in mid-air,
    // and nothing answers until it has landed.
    p.dragZ = 100;
    p.notesCurrZorder = false;
    p.inBagZ = 30;
    p.fadeInBag = true;
    p.touchesOffInFlight = true;
    p.gates = {GateExit | GateSetting, GateExit | GateSetting, GateExit | GateSetting};
    p.furniture.checkoutHome = {105, 247};
    p.furniture.pointerHome = {186, 247};
    p.furniture.vocalPattern = "Dairyshop_start_vocal_%d.mp3";
    return p;
}
