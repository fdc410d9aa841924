/*
 * Shows goods on a shelf and turns taps into purchases and refunds. buildGoods has to come first:
 * it fills the shelf and hangs a hidden mark on copy 1 of each kind, which the selling steps then
 * look up by kind. A unit's opacity is its state, 255 for sale and 254 chosen; sell and putBack
 * write it and kindAt reads it. Those two also keep the cart count, the mark and the shown balance
 * in step with the ledger.
 */
#include "shops/TapShop.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameState.hpp"
#include "shell/setting_penal.hpp"

// The base is built before profile_, so it takes its furniture while profile is still whole; the
// move comes after.
TapShop::TapShop(TapShopProfile profile) : ShopScene(profile.furniture), profile_(std::move(profile)) {}

SceneSetup TapShop::sceneSetup() const {
    const TapShopProfile& p = profile_;
    SceneSetup s = shopSetup(p.className, p.screenName, p.steps, p.clearedGates, p.gates);
    s.perFrame = p.perFrame;
    return s;
}

void TapShop::prepare() { whichLevel = profile_.level; }

void TapShop::buildGoods() {
    eng::Node* parent = goodsParent();
    for (const auto& p : profile_.pictures) addScaled(p.file, p.position, p.z, parent);
    shelf.build(profile_.shelf, profile_.level, parent, {sx, sy});
    // Slot 0 stays null so that a kind, which counts from 1, is its own index.
    marks.assign(kindCount() + 1, nullptr);
    for (int k = 1; k <= kindCount(); ++k) {
        eng::Sprite* unit = shelf.unit(k, 1);
        auto* mark = eng::Sprite::create(profile_.markPicture);
        mark->setScale(profile_.markScale * sx, profile_.markScale * sy);
        const eng::Size size = unit->getContentSize();
        mark->setPosition(size.width / 2, size.height / 2);
        mark->setVisible(false);
        unit->addChild(mark, profile_.markZ);
        marks[k] = mark;
    }
    cartCount = cartOfLevel(profile_.level, kindCount());
}

int TapShop::kindAt(eng::Vec2 layerPoint, bool alsoChosen) const {
    const eng::Node* space = shelf.parent();
    if (!space) return 0;
    // Bounding boxes are in the parent's space, so the point must be converted when the goods hang
    // under another node than this layer.
    const eng::Vec2 p = space == this ? layerPoint : space->convertToNodeSpace(convertToWorldSpace(layerPoint));
    for (int k = 1; k <= kindCount(); ++k) {
        const eng::Sprite* u = shelf.unit(k, 1);
        const int o = u->getOpacity();
        if (o != 255 && !(alsoChosen && o == 254)) continue;
        if (u->getBoundingBox().containsPoint(p)) return k;
    }
    return 0;
}

bool TapShop::affords(int kind) {
    if (TotalBalance >= CoinLedger::price(itemKey(kind))) return true;
    if (settingPanel) settingPanel->InSufficientCoinShow();
    return false;
}

bool TapShop::sell(int kind) {
    if (!CoinLedger::purchase(itemKey(kind))) return false;
    cartCount += 1;
    shelf.unit(kind, 1)->setOpacity(254);
    showBalance();
    if (settingPanel) settingPanel->CommonRandomVocal();
    eng::Sprite* mark = marks[kind];
    if (profile_.markDelay > 0)
        mark->runAction(eng::Sequence::create(eng::DelayTime::create(profile_.markDelay), eng::Show::create()));
    else
        mark->setVisible(true);
    sold(kind);
    return true;
}

void TapShop::putBack(int kind) {
    shelf.unit(kind, 1)->setOpacity(255);
    // Within markDelay of the sale the mark's Show is still pending; left running, it would mark a
    // unit that is for sale again.
    marks[kind]->stopAllActions();
    marks[kind]->setVisible(false);
    cartCount -= 1;
    // Refunded and saved at once, so an app closed now loses no coin.
    CoinLedger::refundRow(itemKey(kind));
    showBalance();
}

void TapShop::press(eng::Node* node, float scale) {
    node->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.2, scale * sx, scale * sy), eng::ScaleTo::create(0.1, sx, sy)));
}

void TapShop::touchEnded(eng::Vec2) { idleVocalsAgain(); }

void TapShop::backKey() {
    if (!profile_.backKeyStopsSounds) return;
    eng::audio().stopAllEffects();
    unscheduleUpdate();
    unscheduleAllCallbacks();
}
