/*
 * Describes shop level 16 as data for DragShop: 32 kinds of books with three copies each, laid out
 * in a showroom wider than the screen. makeProfile() fills the shelf, the bag and the rules for
 * the carried book, and the constructor passes the result on. sceneSetup() is the one behaviour
 * changed here, on top of the base class's setup. Kinds and copies are both numbered from 1, so
 * the position lists carry an empty entry at 0.
 */
#include "shops/BookShop.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(BookShop);

// The profile is built before the base class exists, which works because makeProfile() is static
// and touches no member.
BookShop::BookShop() : DragShop(makeProfile()) {}

eng::Scene* BookShop::createScene() { return playScene<BookShop>(); }

SceneSetup BookShop::sceneSetup() const {
    // Starts from the base class's setup and changes one field, so whatever else is set there
    // holds for this shop too.
    SceneSetup s = DragShop::sceneSetup();
    // Nothing happens per frame here.
    s.perFrame = false;
    return s;
}

ShopProfile BookShop::makeProfile() {
    ShopProfile p;
    p.level = 16;
    p.className = "BookShop";
    p.furniture.moreGamesSpot = eng::Vec2{60, 534};
    p.screenName = "BookShop";
    // The showroom runs a screen's width past the right edge.
    p.showroomReach = 1000;
    // These points belong to the whole showroom, not to the screen: the books reach x 1913, which
    // a shift of 1000 to the left brings to 913, within a width of 1024.
    p.pictures = {{"BookShop_Bg.png", {1024, 384}, 0},
                  {"BookShop_Char.png", {1023, 311}, 0},
                  {"BookShop_Table.png", {1058, 150}, 0}};
    ShelfPlan& s = p.shelf;
    s.kindCount = 32;
    // Only the kind is filled in: kind 4 gives "BookShop_object4_1.png" for all three of its
    // copies.
    s.itemPattern = "BookShop_object%d_1.png";
    // 33 entries for 32 kinds, as entry 0 is unused. Each kind's row below holds three points
    // after its filler; a change in the number of copies has to be made in both places.
    s.copiesPerKind.assign(33, 3);
    s.tag = {"BookShop_Tag.png", {-5, 5}, 0, {255, 255, 255}, false, 5};
    s.tagFontSize = 20;
    s.keptKindsLoseTags = false;
    // clang-format off
    s.itemPositions = {{},
        {{}, {144, 531}, {177, 532}, {212, 531}},
        {{}, {304, 531}, {320, 531}, {352, 532}},
        {{}, {148, 425}, {170, 425}, {201, 425}},
        {{}, {304, 426}, {325, 424}, {358, 429}},
        {{}, {151, 327}, {170, 327}, {200, 327}},
        {{}, {304, 323}, {323, 322}, {347, 326}},
        {{}, {157, 227}, {177, 224}, {209, 226}},
        {{}, {299, 224}, {321, 224}, {349, 225}},
        {{}, {155, 120}, {175, 117}, {202, 119}},
        {{}, {300, 117}, {318, 117}, {349, 119}},
        {{}, {525, 568}, {562, 569}, {609, 570}},
        {{}, {733, 577}, {775, 579}, {826, 582}},
        {{}, {536, 459}, {575, 461}, {626, 460}},
        {{}, {742, 454}, {776, 455}, {822, 457}},
        {{}, {545, 341}, {578, 344}, {622, 345}},
        {{}, {734, 346}, {774, 348}, {811, 347}},
        {{}, {1229, 573}, {1273, 573}, {1321, 571}},
        {{}, {1450, 584}, {1502, 583}, {1526, 585}},
        {{}, {1221, 455}, {1246, 457}, {1297, 450}},
        {{}, {1442, 454}, {1478, 454}, {1529, 455}},
        {{}, {1222, 349}, {1264, 347}, {1302, 349}},
        {{}, {1439, 348}, {1476, 347}, {1517, 347}},
        {{}, {1693, 553}, {1729, 555}, {1763, 553}},
        {{}, {1846, 552}, {1872, 552}, {1901, 550}},
        {{}, {1684, 447}, {1715, 445}, {1757, 445}},
        {{}, {1850, 444}, {1876, 445}, {1905, 445}},
        {{}, {1681, 336}, {1713, 342}, {1749, 343}},
        {{}, {1852, 337}, {1873, 339}, {1913, 339}},
        {{}, {1685, 235}, {1708, 236}, {1750, 235}},
        {{}, {1851, 238}, {1880, 241}, {1909, 240}},
        {{}, {1691, 137}, {1721, 138}, {1749, 137}},
        {{}, {1843, 135}, {1879, 135}, {1911, 136}},
    };
    // One tag per kind, placed below its group of copies: the books of kind 1 stand at about y 531
    // and their tag at 477.
    s.tagPositions = {{},
        {185, 477}, {328, 476}, {189, 378}, {339, 377}, {182, 268}, {323, 266}, {191, 162}, {318, 169},
        {188, 66}, {308, 65}, {594, 515}, {766, 516}, {593, 397}, {777, 395}, {583, 287}, {772, 286},
        {1276, 515}, {1472, 514}, {1279, 394}, {1472, 390}, {1261, 286}, {1476, 286}, {1735, 497}, {1881, 492},
        {1746, 391}, {1877, 390}, {1728, 285}, {1891, 290}, {1727, 184}, {1900, 182}, {1740, 82}, {1898, 85},
    };
    // clang-format on
    p.bagPositions[1] = p.bagPositions[2] = {512, 105};
    p.slotPositions = ShopProfile::bagSlotPoints();
    // The release is tested against the bag itself; the drop target only marks where the hand hint ends.
    p.dropsOnBag = true;
    p.handFromKind = 1;
    p.arrowFromBag = true;
    p.arrowPoint = p.arrowBobPoint = {0, 137};
    p.mouthPoint = {502, 100};
    p.landingPoint = {512, 60};
    p.jumpHeight = 100;
    // The carried book is the copy's picture; the copy leaves the shelf while it is carried, and a refused
    // book flies back to where its copy stands on the screen.
    CarriedPicture& book = p.carried;
    // The same pattern as on the shelf, so the carried book looks like the copy it stands in for;
    // change the two together.
    book.pattern = "BookShop_object%d_1.png";
    // Left of x 0, so the picture is out of sight while nothing is carried.
    book.parkedAt = {-500, 105};
    // Drawn at 0.8 of its height until the first purchase of the visit.
    book.firstScale = {1, 0.8f};
    book.z = 0;
    book.dims = CarriedPicture::Dims::Never;
    book.inBagZ = 10;
    book.inBagDelay = 0.5f;
    // The three refusals, too little money, a release off the bag and a full cart, are set alike,
    // so the book returns to its copy in each case.
    book.overUnitWhenPoor = book.overUnitWhenOffBag = book.overUnitWhenCartFull = true;
    book.raisesUnit = true;
    book.takesUnit = true;
    p.puts.poor = 0;
    p.gates = {GateExit | GateSetting, GateNone, GateNone};
    p.backKeyStopsSounds = false;
    p.furniture.checkoutHome = {837, 50};
    p.furniture.pointerHome = {918, 52};
    p.furniture.bannerStay = 5;
    p.furniture.vocalPattern = "Bookshop_start_vocal_%d.mp3";
    return p;
}
