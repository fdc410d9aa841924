/*
 * Runs a tap shop on a panel that scrolls sideways under the finger. A touch is only recorded when
 * it begins and moves the strip as it goes; when it ends as a tap it goes to the checkout button
 * first and then to a bike. The panel has to exist before the goods are built, because
 * goodsParent() hangs them on it.
 */
#include "shops/CycleShop.hpp"

#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(CycleShop);

CycleShop::CycleShop() : TapShop(makeProfile()) {}

eng::Scene* CycleShop::createScene() { return playScene<CycleShop>(); }

TapShopProfile CycleShop::makeProfile() {
    TapShopProfile p;
    p.level = 14;
    p.className = "CycleShop";
    p.screenName = "CycleShop";
    p.gates = {GateExit | GateSetting, GateExit | GateSetting, GateExit | GateSetting};
    p.perFrame = false;
    p.pictures = {{"CycleShop_Bg_1.png", {800, 384}, 0},
                  {"CycleShop_Bg_2.png", {2000, 384}, 0},
                  {"cycle-shop-char.png", {459, 317}, 0},
                  // The counter stands before the bikes.
                  {"CycleShop_Table.png", {579, 122}, 1}};
    ShelfPlan& s = p.shelf;
    s.kindCount = 8;
    s.itemPattern = "CycleShop_object%d_%d.png";
    // Positions are in the panel's own space, so x may lie beyond the screen, as with 2068 for the
    // last bike, which is reached by scrolling.
    s.itemPositions = ShelfPlan::singleCopies(
        {{1103, 484}, {1512, 492}, {1919, 492}, {837, 146}, {1159, 137}, {1465, 135}, {1765, 142}, {2068, 143}});
    // No prices are shown; bikes still in the cart stay on show, sold out.
    s.keptUnitsLeave = false;
    p.markPicture = "CycleShop_Choose.png";
    // The float keeps the fraction; 1 / 3 in integers would be 0 and the mark would vanish.
    p.markScale = 1.0f / 3;
    p.markZ = 0;
    p.markDelay = 0.3f;
    p.pressScale = 0.9f;
    // The shop's back key does nothing; the control layer keeps its own.
    p.backKeyStopsSounds = false;

    ShopFurniture& f = p.furniture;
    f.moreGamesSpot = eng::Vec2{60, 534};
    f.checkoutHome = {837, 50};
    f.pointerHome = {918, 52};
    f.vocalDieMax = 4;
    f.vocalThreshold = 2;
    f.vocalPattern = "Cycleshop_start_vocal_%d.mp3";
    return p;
}

bool CycleShop::build() {
    showroomPanel = eng::Layer::create();
    showroomPanel->setScale(sx, sy);
    addChild(showroomPanel, 0);
    buildGoods();
    // The limit is in screen units, hence the factor: with sx at 0.5 the panel stops at -900.
    strip = ScrollStrip(showroomPanel, PanelMinX * sx, ScrollStrip::Reach::WholeDrag, nullptr);
    buildBalance();
    buildCheckout();
    if (cartCount > 0) slideCheckoutIn();
    for (int k = 1; k <= kindCount(); ++k) {
        if (itemQuantity[itemKey(k)] < 1) continue;
        // 254 looks solid but is not the 255 of a unit for sale, so the bike stays on show as
        // sold.
        shelf.unit(k, 1)->setOpacity(254);
        marks[k]->setTexture("CycleShopsoldout.png");
        marks[k]->setVisible(true);
    }
    startVocal();
    idleVocalsAgain();
    return true;
}

void CycleShop::touchBegan(eng::Vec2 point) {
    quietVocals();
    strip.began(point);
}

void CycleShop::touchMoved(eng::Vec2 point) { strip.moved(point); }

void CycleShop::touchEnded(eng::Vec2 point) {
    if (strip.isTap(point) && !checkoutTapped(point)) {
        // kindAt() gives 0 where no bike stands, which stops the chain before any price is looked
        // up. The bike bounces only after a completed sale.
        if (const int kind = kindAt(point); kind && affords(kind) && sell(kind)) press(shelf.unit(kind, 1), 0.9f);
    }
    idleVocalsAgain();
}
