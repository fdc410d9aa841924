/*
 * Builds one popup that serves three results and keeps it at scale zero until one of the Show
 * methods picks a form. That method sets popupMode, updates MallState, swaps pictures and calls
 * opening, which grows the popup and raises isCompletePopupShowing. onTouchBegan then reads
 * popupMode to decide which buttons count and which scene comes next. The shown flag lets only the
 * first form through, so the form that hands over to another must do so before setting it.
 */
#include "mall/SuperMallCompletePopup.hpp"

#include <cstdio>
#include <string>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "engine/Label.hpp"
#include "mall/MallScene.hpp"
#include "mall/MallState.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/PlayScene.hpp"
#include "shell/SceneKit.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"
#include "shell/setting_penal.hpp"

SuperMallCompletePopup* SuperMallCompletePopup::create() { return eng::createLayer<SuperMallCompletePopup>(); }

bool SuperMallCompletePopup::init() {
    if (!eng::Layer::init()) return false;
    setClassName("SuperMallCompletePopup");
    game::setRectAds(false);
    game::listenKeys(this, [](int) {});

    popupLayer = eng::Layer::create();
    // Zero scale hides the popup and also blocks its buttons, since onTouchBegan wants a scale of
    // exactly 1.
    popupLayer->setScale(0);
    addChild(popupLayer, 50);
    backdrop = createSprite(popupLayer, "Mall_Counter_BG.png", 1, 1, {512, 384});
    backdrop->setOpacity(100);
    backdrop->setColor(eng::Color3B::BLACK);
    rays = createSprite(popupLayer, "Mall_NextPopup_Rays.png", 1, 1, {512, 384});
    rays->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 20)));
    popupPicture = createSprite(popupLayer, "Mall_CompletePopup.png", 1, 1, {512, 384});
    character = createSprite(popupLayer, "Mall_NextPopup_Char_1.png", 1, 1, {512, 600});
    eng::Size c = character->getContentSize();
    characterBlink = createSprite(character, "Mall_NextPopup_Char_2.png", 1, 1, {c.width / 2, c.height / 2});
    // The second picture lies over the first and is shown for half a second in every 4.5.
    characterBlink->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Hide::create(), eng::DelayTime::create(4), eng::Show::create(), eng::DelayTime::create(0.5))));
    textPicture = createSprite(popupLayer, "Mall_CompletePopupText.png", 1, 1, {512, 415});
    nextButton = createSprite(popupLayer, "Mall_CompletePopupMore.png", 1, 1, {512, 259});
    levelsButton = createSprite(popupLayer, "Mall_CompletePopupLS.png", 1, 1, {712, 259});
    replayButton = createSprite(popupLayer, "Mall_CompletePopupReplay.png", 1, 1, {312, 259});

    auto* touches = eng::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const eng::Touches& t, eng::Event*) {
        if (!t.empty()) onTouchBegan(t[0]->getLocation());
    };
    addEventListener(touches);
    eng::director()->eventDispatcher().setEnabled(true);
    return true;
}

void SuperMallCompletePopup::opening() {
    // One second of waiting and one of growing, so buttons respond about two seconds after the
    // call.
    popupLayer->runAction(
        eng::Sequence::create(eng::DelayTime::create(1), eng::EaseBackOut::create(eng::ScaleTo::create(1, 1))));
    isCompletePopupShowing = true;
    runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::CallFunc::create([this] {
                                        GameApplication::ShowInterstitial();
                                        setting_penal::PlaySound("Mall_Obj_Success.mp3");
                                        for (eng::Vec2 at : {eng::Vec2(850, 384), eng::Vec2(174, 384)})
                                            MallScene::starBurst(this, at);
                                    })));
}

void SuperMallCompletePopup::ShowNiceJobPopup() {
    if (shown) return;
    shown = true;
    popupMode = NiceJob;
    MallState::markShopped(selectedShopForPayment);
    popupPicture->setTexture("Mall_NextPopup.png");
    textPicture->setTexture("Mall_NextPopupNice-Job.png");
    textPicture->setPosition(512, 400);
    opening();
    nextButton->setTexture("Mall_NextPopup_Next.png");
    levelsButton->setScale(0);
    replayButton->setScale(0);
}

void SuperMallCompletePopup::ShowNiceJobWithShopStatusPopup() {
    if (shown) return;
    popupMode = PaymentStatus;
    // The caller must have counted the current payment already. The hand-over comes before shown
    // is set, because ShowLevelCompletePopup would otherwise return at once and no popup would
    // open. This path skips markPaid, as the other form resets the mall state anyway.
    if (MallCustomersPaymentDone == MallState::CustomerCount) {
        ShowLevelCompletePopup();
        return;
    }
    shown = true;
    MallState::markPaid(selectedShopForPayment);
    popupPicture->setTexture("Mall_NextPopup.png");
    textPicture->setTexture("Mall_NextPopupNice-Job.png");
    textPicture->setPosition(512, 440);
    auto* status = createLabel(popupLayer, "tt0144m_.ttf", 35, "Payment Complete", {410, 347});
    status->setColor({124, 54, 36});
    char count[16];
    // Three payments print as 03. The buffer holds any int with the leading zero, and snprintf
    // cuts off anything longer.
    std::snprintf(count, sizeof count, "0%d", MallCustomersPaymentDone);
    createLabel(popupLayer, "tt0144m_.ttf", 35, count, {625, 347});
    createSprite(popupLayer, "Mall_NextPopupOut-off.png", 1, 1, {673, 347});
    createLabel(popupLayer, "tt0144m_.ttf", 40, "05", {715, 347});
    opening();
    levelsButton->setScale(0);
    replayButton->setScale(0);
    nextButton->setTexture("Mall_NextPopup_Next.png");
}

void SuperMallCompletePopup::ShowLevelCompletePopup() {
    if (shown) return;
    shown = true;
    // Replaces the PaymentStatus mode that is set when this form is reached through the payment
    // form. The texts and buttons stay as init made them, so all three buttons are live.
    popupMode = LevelComplete;
    character->setScale(0);
    MallState::reset();
    opening();
}

void SuperMallCompletePopup::press(eng::Sprite* button) { ActionScaleInOut(button, 0.9f, 1, 0, 1); }

void SuperMallCompletePopup::onTouchBegan(eng::Vec2 world) {
    if (PlayScene::isInert(this)) return;
    if (!isCompletePopupShowing || popupLayer->getScaleX() != 1.0f || popupLayer->getScaleY() != 1.0f) return;
    // The buttons are children of popupLayer, so the touch is brought into its space before the
    // box tests.
    eng::Vec2 p = popupLayer->convertToNodeSpace(world);
    auto busy = [](eng::Node* n) { return n->getNumberOfRunningActions() > 0; };
    if (popupMode == NiceJob || popupMode == PaymentStatus) {
        if (!BoBx(nextButton, p) || busy(nextButton)) return;
        setting_penal::TapSoundtouch();
        // The two-second delay changes nothing on screen; it makes the button count as busy, so a
        // second tap is ignored.
        nextButton->runAction(eng::DelayTime::create(2));
        press(nextButton);
        // A finished task leads on to the payment, and a finished payment leads back to the shops.
        leaveTo(popupMode == NiceJob ? "SuperMallPaymentView" : "SuperMallShopsView");
        return;
    }
    if (popupMode != LevelComplete) return;
    if (BoBx(nextButton, p)) {
        if (busy(nextButton)) return;
        setting_penal::TapSoundtouch();
        nextButton->runAction(eng::DelayTime::create(2));
        GameApplication::ShowMore();
        press(nextButton);
    } else if (BoBx(levelsButton, p)) {
        setting_penal::TapSoundtouch();
        leaveTo("ChooseLevelScreen");
        press(levelsButton);
    } else if (BoBx(replayButton, p)) {
        MallState::reset();
        setting_penal::TapSoundtouch();
        leaveTo("SuperMallShopsView");
        press(replayButton);
    }
}

void SuperMallCompletePopup::leaveTo(const char* className) {
    // Copied into a string that the callback owns, so it does not depend on the pointer if it runs
    // later.
    const std::string next = className;
    PlayScene::leaveFrom(this, [next] { game::replaceScene(next, 0.5f); });
}
