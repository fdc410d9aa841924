#include "shops/SpiceView.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(SpiceView);

SpiceView::SpiceView() : DragShop(makeProfile()) {}

eng::Scene* SpiceView::createScene() { return playScene<SpiceView>(); }

ShopProfile SpiceView::makeProfile() {
    ShopProfile p;
    p.level = 6;
    p.className = "SpiceView";
    // The control layer keeps its more-games button at its own place in this shop.
    p.furniture.moreGamesSpot = eng::Vec2{960, 621};
    p.screenName = "SpiceView";
    p.pictures = {{"SpiceView_Bg_1.png", {512, 384}, 0},
                  {"Spicesshop_Char.png", {490, 392}, 0},
                  {"SpiceView_Bg_2.png", {512, 384}, 0}};
    ShelfPlan& s = p.shelf;
    s.kindCount = 21;
    s.itemPattern = "Spice_object%d_1.png";
    // Packs are single; a jar's spare copies are never shown.
    s.copiesPerKind.assign(22, 1);
    for (int k = 14; k <= 21; ++k) s.copiesPerKind[k] = 5;
    s.shownCopies = 1;
    s.cartTakesUnits = false;
    // The tags hang on the goods; the packs' labels are dark and turned, the lower jars' upright.
    s.tag = {"SpiceTag_1.png", {3, 0}, 45, {0, 0, 0}, true, 5};
    for (int k = 14; k <= 17; ++k) s.kindTags.push_back({k, {"SpiceTag_2.png", {0, 0}, 45, {255, 255, 255}, true, 5}});
    for (int k = 18; k <= 21; ++k) s.kindTags.push_back({k, {"SpiceTag_3.png", {0, 0}, 0, {255, 255, 255}, true, 5}});
    s.tagFontSize = 12;
    // clang-format off
    std::vector<std::vector<eng::Vec2>> homes = ShelfPlan::singleCopies({
        {77, 594}, {163, 593}, {264, 600}, {358, 610},
        {87, 436}, {216, 441}, {341, 440},
        {673, 598}, {816, 598}, {933, 602},
        {680, 431}, {802, 436}, {916, 434},
        {86, 290}, {279, 290}, {467, 290}, {652, 290},
        {111, 110}, {324, 110}, {699, 110}, {912, 110},
    });
    s.tagPositions = {{},
        {94, -6}, {73, -6}, {79, -5}, {55, -4}, {96, -4}, {101, -9}, {106, -9},
        {87, -4}, {89, -11}, {108, -11}, {106, 100}, {91, 100}, {90, 100},
        {163, 15}, {166, 23}, {155, 31}, {160, 29},
        {128, 86}, {130, 88}, {141, 89}, {132, 96},
    };
    // clang-format on
    for (int k = 14; k <= 21; ++k) homes[k].resize(6, homes[k][1]);
    s.itemPositions = homes;
    ShopProfile::carriedBagWays(p, "Spice_objectBag_%d.png");
    p.carried.kinds = {14, 15, 16, 17, 18, 19, 20, 21};
    // A pack lies behind the bag front and fades, and nothing answers until it has landed.
    p.inBagZ = 15;
    p.fadeInBag = true;
    p.touchesOffInFlight = true;
    p.pickableAtOnceWhenPoor = true;
    p.furniture.balancePicture = "currbaltagcenter.png";
    p.furniture.balancePoint = {512, 615};
    p.furniture.checkoutHome = {512, 50};
    p.furniture.pointerHome = {593, 52};
    p.furniture.vocalPattern = "Spiceshop_start_vocal_%d.mp3";
    return p;
}
