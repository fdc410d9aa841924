/*
 * Runs a tap shop in two stages: cakes are chosen and put back on the shelf, then the packing
 * popup takes over. build() lays out the goods and the popup, touchBegan() hands a touch to the
 * checkout panel, the popup or the shelf, and packTapped() ends the shelf stage. selectedKinds
 * holds the chosen kinds beside the inherited cartCount, so choosing and putting back have to keep
 * the two in step.
 */
#include "shops/CakeShop.hpp"

#include "engine/Action.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(CakeShop);

namespace {
constexpr eng::Vec2 kPackButtonHome{100, 494};
}  // namespace

CakeShop::CakeShop() : TapShop(makeProfile()) {}

eng::Scene* CakeShop::createScene() { return playScene<CakeShop>(); }

TapShopProfile CakeShop::makeProfile() {
    TapShopProfile p;
    p.level = 9;
    p.className = "CakeShop";
    p.screenName = "CakeShop";
    p.steps = {SetupStep::RectAds,       SetupStep::KeyListener, SetupStep::ScreenName,   SetupStep::Overlay,
               SetupStep::BannerSqueeze, SetupStep::Tag,         SetupStep::ControlLayer, SetupStep::ClearGates};
    // The packing popup's gate opens with every visit.
    p.clearedGates = GateExit | GateSetting | GateCakePack;
    p.pictures = {{"CakeShop_Bg.png", {512, 384}, 0},
                  {"CakeShop_Char.png", {819, 553}, 0},
                  {"CakeShop_Bg_2.png", {562, 255}, 0},
                  // The shelf's front edge stands before the cakes.
                  {"CakeShop_Bg_3.png", {562, 255}, 10}};
    ShelfPlan& s = p.shelf;
    s.kindCount = 17;
    s.itemPattern = "CakeShop_object%d_%d.png";
    s.tag.picture = "Cake_Tag_1.png";
    s.tag.labelColor = {0, 0, 0};
    s.keptKindsLoseTags = false;
    // clang-format off
    s.itemPositions = ShelfPlan::singleCopies({
        {266, 402}, {415, 389}, {566, 397}, {716, 393}, {847, 403},
        {235, 264}, {350, 238}, {494, 250}, {629, 263}, {760, 234}, {893, 263},
        {214, 109}, {354, 109}, {500, 108}, {632, 101}, {769, 102}, {907, 116},
    });
    // The empty first entry makes the index equal the kind, which counts from 1: cake 1 stands at
    // {266, 402} and its tag at {268, 340}.
    s.tagPositions = {{},
        {268, 340}, {415, 340}, {566, 341}, {715, 340}, {850, 341},
        {224, 189}, {351, 189}, {496, 190}, {629, 189}, {758, 190}, {899, 189},
        {204, 35}, {348, 35}, {497, 35}, {631, 34}, {766, 35}, {916, 36},
    };
    // clang-format on
    p.markPicture = "PayOption_select.png";
    p.markScale = 0.4f;
    p.markZ = 5;
    p.markDelay = 0;
    p.pressScale = 0.8f;

    ShopFurniture& f = p.furniture;
    // Under the packing popup, which covers it.
    f.controlZ = MaxZOrder + 100;
    f.moreGamesSpot = eng::Vec2{160, 620};
    f.bannerPicture = "cartfull1.png";
    f.bannerStay = 5;
    f.cartFullVoice = "oops-cart-is-full-5-items.mp3";
    f.vocalDieMax = 4;
    f.vocalThreshold = 2;
    f.vocalPattern = "Cakeshop_start_vocal_%d.mp3";
    return p;
}

bool CakeShop::build() {
    buildGoods();
    buildBalance();
    buildBanner();
    packButton = addScaled("cakepackbtn.png", {0, 0}, MaxZOrder);
    packButton->setPosition(FarAwayPosition);
    // Packing starts behind the cakes kept from an earlier visit, which have no kind in
    // selectedKinds: with two kept, the first cake to pack is number 3.
    packIndex = cartCount + 1;
    packPopup.build(*this);
    if (cartCount > 0) showPackButton();
    startVocal();
    idleVocalsAgain();
    return true;
}

void CakeShop::showPackButton() {
    packButton->setPosition(at(kPackButtonHome));
    // A button parked far away keeps its pulse, so a running action means the loop is still there;
    // a second loop would fight it over the scale.
    if (packButton->getNumberOfRunningActions() != 0) return;
    packButton->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.2, 1.2f * sx, 1.2f * sy), eng::ScaleTo::create(0.3, sx, sy))));
}

void CakeShop::touchBegan(eng::Vec2 point) {
    quietVocals();
    if (packPopup.checkoutPanelOpen())
        packPopup.checkoutTouch(point);
    else if (packPopup.isOpen())
        packPopup.buttonsTouch(point);
    else if (!packing_)
        shelfTouch(point);
}

void CakeShop::shelfTouch(eng::Vec2 point) {
    if (const int kind = kindAt(point, true)) {
        if (shelf.unit(kind, 1)->getOpacity() == 255)
            choose(kind);
        else
            putBackCake(kind);
    }
    // The button is parked rather than hidden, so with an empty cart it is its far position that
    // keeps this test from answering.
    if (packButton->getBoundingBox().containsPoint(point)) packTapped();
}

void CakeShop::choose(int kind) {
    press(shelf.unit(kind, 1), profile().pressScale);
    // The price is checked before the room in the box.
    if (!affords(kind)) return;
    if (cartCount >= Capacity) {
        showPackButton();
        showCartFull();
        return;
    }
    // Read before the sale, which raises the count: with two cakes in the cart the new one goes to
    // index 2. A refused sale leaves the list as it was.
    const int position = cartCount;
    if (!sell(kind)) return;
    selectedKinds[position] = kind;
}

void CakeShop::putBackCake(int kind) {
    press(shelf.unit(kind, 1), profile().pressScale);
    putBack(kind);
    if (cartCount == 0) packButton->setPosition(FarAwayPosition);
    // The later choices move up one place, keeping the order of choosing.
    for (int i = 0; i < Capacity; ++i) {
        if (selectedKinds[i] != kind) continue;
        // Taking 8 out of {3, 8, 5, 0, 0} gives {3, 5, 0, 0, 0}; the last place is cleared because
        // nothing moves into it.
        for (int j = i; j + 1 < Capacity; ++j) selectedKinds[j] = selectedKinds[j + 1];
        selectedKinds[Capacity - 1] = 0;
        break;
    }
}

void CakeShop::packTapped() {
    // Set before open(), because isOpen() is true only at full scale and the shelf would otherwise
    // still answer while the popup grows.
    packing_ = true;
    packButton->stopAllActions();
    packPopup.open();
}
