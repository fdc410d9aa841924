/*
 * Runs the furniture a shop scene shows around its goods: balance tag, checkout button and
 * pointer, cart-full banner and voices. The build methods create the sprites from furniture_ and
 * must run before the methods that show or move them. A tap on the checkout button leads through
 * goToReceipt to the cashier scene. The voices share AudioID, which keeps just the latest one, so
 * that is the one quietVocals can stop.
 */
#include "shops/ShopScene.hpp"

#include <cstdio>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/setting_penal.hpp"
#include "shops/Shelf.hpp"

namespace {

constexpr float kCheckoutParkX = 1500;
constexpr eng::Vec2 kBannerRest{-500, 71};

std::string coins(int value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d$", value);
    return buf;
}

}  // namespace

ShopScene::ShopScene(ShopFurniture furniture) : furniture_(std::move(furniture)) {}

// Level 2 with 39 kinds adds up entries 201 to 239. The keys are not range-checked here, so the
// caller must keep them inside the table.
int ShopScene::cartOfLevel(int level, int kindCount) {
    int n = 0;
    for (int k = 1; k <= kindCount; ++k) n += itemQuantity[level * 100 + k];
    return n;
}

SceneSetup ShopScene::shopSetup(std::string className, std::string screenName, std::vector<SetupStep> steps,
                                unsigned clearedGates, TouchGates gates) const {
    SceneSetup s;
    s.className = std::move(className);
    s.screenName = std::move(screenName);
    s.steps = std::move(steps);
    s.clearedGates = clearedGates;
    s.gates = gates;
    s.controlZ = furniture_.controlZ;
    s.moreGamesSpot = furniture_.moreGamesSpot;
    return s;
}

void ShopScene::buildBalance() {
    balanceTag = addScaled(furniture_.balancePicture, furniture_.balancePoint, MaxZOrder + 5);
    balanceLabel = eng::Label::createWithTTF(coins(TotalBalance), "tt0142m.ttf", 30);
    // The label is centred in the tag's own space, so the tag's scale does not enter the sum.
    const eng::Size tagSize = balanceTag->getContentSize();
    balanceLabel->setPosition(tagSize.width / 2, tagSize.height / 2);
    balanceTag->addChild(balanceLabel, MaxZOrder + 5);
    if (settingPanel) settingPanel->setBalanceLabel(balanceLabel);
}

// Reads TotalBalance afresh and needs the label from buildBalance; call it after the balance
// changes.
void ShopScene::showBalance() { balanceLabel->setString(coins(TotalBalance)); }

void ShopScene::buildCheckout() {
    const ShopFurniture& f = furniture_;
    checkoutButton = addScaled("playarea_checkout_1.png", f.checkoutHome, f.checkoutZ);
    checkoutButton->setVisible(false);
    // Parked to the side as well as hidden, because checkoutTapped tests the box and not
    // visibility. Only x is moved, so the later slide is level.
    checkoutButton->setPositionX(kCheckoutParkX);
    checkoutPointer = addScaled("playarea_checkout_2.png", f.pointerHome, f.checkoutZ);
    checkoutPointer->setVisible(false);
    const eng::Vec2 pointerAt = at(f.pointerHome);
    // The pointer starts swaying now, while still hidden: 10 points right in 0.4 s and back in 0.8
    // s, so it is already in motion when shown.
    checkoutPointer->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveTo::create(0.4, pointerAt + eng::Vec2{10, 0}), eng::MoveTo::create(0.8, pointerAt))));
}

void ShopScene::slideCheckoutIn() {
    // The callback runs after the one-second move, so button and pointer become visible together
    // at its end.
    checkoutButton->runAction(eng::Sequence::create(
        eng::EaseBackOut::create(eng::MoveTo::create(1, at(furniture_.checkoutHome))), eng::CallFunc::create([this] {
            checkoutButton->setVisible(true);
            checkoutPointer->setVisible(true);
        })));
}

// False leaves the touch to the caller. A hit returns true even when goToReceipt declines, so the
// tap does not fall through to the goods.
bool ShopScene::checkoutTapped(eng::Vec2 point) {
    if (!checkoutButton || !checkoutButton->getBoundingBox().containsPoint(point)) return false;
    goToReceipt(checkoutButton);
    return true;
}

bool ShopScene::goToReceipt(eng::Node* button) {
    // From here on the cart is frozen for the receipt that is on its way.
    if (!leaveTo("CashierView", 0.5f, 0.5f)) return false;
    eng::audio().playEffect(furniture_.checkoutSound);
    // The press ends at sx, sy, so the button passed in is expected to stand at the scene's normal
    // scale.
    button->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.2, 0.9f * sx, 0.9f * sy), eng::ScaleTo::create(0.3, sx, sy)));
    return true;
}

void ShopScene::buildBanner() {
    cartFullBanner = eng::Sprite::create(furniture_.bannerPicture);
    cartFullBanner->setScale(sx, sy);
    cartFullBanner->setPosition(kBannerRest);
    addChild(cartFullBanner, furniture_.bannerZ);
}

void ShopScene::showCartFull() {
    const ShopFurniture& f = furniture_;
    // A second refusal may come while the banner is still out. Stopping the old run keeps two
    // moves from competing, and the new one starts from wherever the banner is.
    cartFullBanner->stopAllActions();
    cartFullBanner->runAction(eng::Sequence::create(
        eng::EaseBackOut::create(eng::MoveTo::create(0.5, f.bannerSlidePoint)), eng::DelayTime::create(f.bannerStay),
        eng::EaseBackIn::create(eng::MoveTo::create(0.3, kBannerRest))));
    AudioID = static_cast<int>(eng::audio().playEffect(f.cartFullVoice));
}

void ShopScene::startVocal() {
    whichaudio = eng::randomInt(1, furniture_.vocalDieMax);
    // The roll is copied because whichaudio is a shared variable that could change during the
    // one-second wait. With a maximum of 4 and a threshold of 2, rolls 1 and 2 play the file of
    // that number and 3 and 4 stay silent.
    const int die = whichaudio;
    scheduleOnce(
        [this, die](float) {
            const ShopFurniture& v = furniture_;
            if (die <= v.vocalThreshold && !v.vocalPattern.empty())
                AudioID = static_cast<int>(eng::audio().playEffect(fillPattern(v.vocalPattern, die)));
        },
        1.0f, "StartVocal");
}

// The idle timers are stopped too, or one could start a new voice after the current one is cut.
// idleVocalsAgain is the counterpart that restarts them.
void ShopScene::quietVocals() {
    if (settingPanel) settingPanel->unscheduleIdleVocals();
    eng::audio().stopEffect(static_cast<unsigned>(AudioID));
}

void ShopScene::idleVocalsAgain() {
    if (settingPanel) settingPanel->scheduleIdleVocals();
}
