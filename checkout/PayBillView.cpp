/*
 * Runs the payment scene from the choice between card and cash to the buttons that end the visit.
 * Everything is built at once: the two payment panels wait off-screen at x 1555 and the done layer
 * is shrunk to nothing. A choice slides the selection panel out and the matching panel in, after
 * which touches reach the card or the notes through the pick and drop methods. Both ways end in
 * showDoneLayer, and its buttons lead out through pressDoneButton.
 */
#include "checkout/PayBillView.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "engine/ParticleSystem.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/ShopRoutes.hpp"

TILLOMAT_REGISTER_SCENE(PayBillView);

eng::Scene* PayBillView::createScene() { return game::layerScene<PayBillView>(); }

SceneSetup PayBillView::sceneSetup() const {
    SceneSetup s;
    s.className = "PayBillView";
    s.steps = {SetupStep::RectAds,       SetupStep::KeyListener, SetupStep::ScreenName, SetupStep::Overlay,
               SetupStep::BannerSqueeze, SetupStep::Tag,         SetupStep::ClearGates};
    s.screenName = "PayBillView";
    s.gates.began = GateLoading;
    return s;
}

// Takes over the bill for this visit. It must run before build, which writes amountDue into the
// total labels of both panels.
void PayBillView::prepare() { amountDue = TotalCheckoutAmount; }

bool PayBillView::build() {
    // Keeps the card keypad from accepting digits until dropCard has seen the card inserted.
    keypadMode = NoCard;

    auto* background = scaledSprite("CashierBack.png");
    background->setPosition(512 * sx, 384 * sy);
    addChild(background);
    auto* backdrop = scaledSprite("PayBillSelectPop.png");
    backdrop->setPosition(512, 384);
    addChild(backdrop);

    selectPanel = eng::Sprite::create("PayBillPanel.png");
    selectPanel->setPosition(512, 384);
    addChild(selectPanel);
    cardOption = scaledSprite("PayOption_1.png");
    cardOption->setPosition(353 * sx, 295 * sy);
    selectPanel->addChild(cardOption);
    cashOption = scaledSprite("PayOption_2.png");
    cashOption->setPosition(660 * sx, 297 * sy);
    selectPanel->addChild(cashOption);
    choiceMark = scaledSprite("PayOption_select.png");
    choiceMark->setPosition(FarAwayPosition);
    selectPanel->addChild(choiceMark);

    CreateCardPay();

    roundHint = eng::Sprite::create("RoundHint.png");
    roundHint->setPosition(405 * sx, 162 * sy);
    roundHint->setVisible(false);
    // Five above the done layer's order, so the hints are not covered by any panel.
    addChild(roundHint, MaxZOrder + 5);
    handHint = eng::Sprite::create("hand1.png");
    handHint->setVisible(false);
    addChild(handHint, MaxZOrder + 5);
    // An invisible marker at the same coordinates as the card slot; dropCard tests the card
    // against its box, so its scale sets how exactly the card must be dropped.
    cardSlotTarget = eng::Sprite::create("dot.png");
    cardSlotTarget->setPosition(288 * sx, 127 * sy);
    cardSlotTarget->setScale(1.3f * sx, 1.3f * sy);
    cardSlotTarget->setVisible(false);
    addChild(cardSlotTarget, -MaxZOrder);

    CreateCashPay();

    doneLayer = eng::Layer::create();
    // Zero scale hides the layer with all its children until showDoneLayer enlarges it.
    doneLayer->setScale(0);
    addChild(doneLayer, MaxZOrder);
    auto* doneBackdrop = scaledSprite("PayBillSelectPop.png");
    doneBackdrop->setPosition(512, 384);
    doneLayer->addChild(doneBackdrop);
    auto* donePanel = scaledSprite("PaymentDone_Panel.png");
    donePanel->setPosition(512, 384);
    doneLayer->addChild(donePanel);
    auto* doneTitle = scaledSprite("PaymentDone_Title.png");
    doneTitle->setPosition(512, 454);
    doneLayer->addChild(doneTitle);
    const float baseX[5] = {0, 303, 474, 676, 594};
    for (int i = 1; i <= 4; ++i) {
        doneButtons[i] = scaledSprite("PaymentDone_Btn_" + std::to_string(i) + ".png");
        doneButtons[i]->setPosition(baseX[i] * sx, 290 * sy);
        doneLayer->addChild(doneButtons[i]);
    }
    // Shifts the two visible buttons to the right: at a scale of 1 they end up at 453 and 624.
    doneButtons[1]->setPositionX(doneButtons[1]->getPositionX() + 150);
    doneButtons[2]->setPositionX(doneButtons[2]->getPositionX() + 150);
    doneButtons[3]->setScale(0);
    doneButtons[4]->setScale(0);
    doneButtons[4]->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Show::create(), eng::MoveTo::create(2, eng::Vec2(761 * sx, 290 * sy)), eng::Hide::create(),
        eng::Place::create(eng::Vec2(594 * sx, 290 * sy)), eng::DelayTime::create(0.5))));

    eng::audio().playEffect("selectoption.mp3");
    return true;
}

void PayBillView::showFullAds() { eng::callHost(FixedHostClassPath, "showInterstitial", "()V"); }

void PayBillView::backKey() {
    eng::audio().stopAllEffects();
    unscheduleUpdate();
    unscheduleAllCallbacks();
}

void PayBillView::touchBegan(eng::Vec2 point) {
    const eng::Vec2 world = worldOf(point);
    if (doneLayer->getScaleX() == 1.0f) {
        eng::Vec2 p = doneLayer->convertToNodeSpace(world);
        for (int i = 1; i <= 3; ++i) {
            if (doneButtons[i]->getBoundingBox().containsPoint(p)) {
                pressDoneButton(i);
                return;
            }
        }
        // A touch that misses the buttons ends here, so the panels beneath don't react to it.
        return;
    }
    // Each call converts the touch to its own panel's space and ignores it if nothing there is
    // hit, so all four can be tried in turn without knowing which panel is in view.
    pickNote(world);
    pickCard(world);
    pressCardKeypad(world);
    chooseWay(world);
}

// Only one thing follows the finger, and the card goes first if both flags are set.
void PayBillView::touchMoved(eng::Vec2 p) {
    if (cardDragging) cardSprite->setPosition(p);
    if (!cardDragging && noteDragging) dragNote->setPosition(p);
}

void PayBillView::touchEnded(eng::Vec2) {
    // The two conditions exclude each other, so one release ends at most one drag.
    if (!noteDragging && cardDragging) dropCard();
    if (noteDragging) dropNote();
}

void PayBillView::chooseWay(eng::Vec2 world) {
    eng::Vec2 p = selectPanel->convertToNodeSpace(world);
    bool card = cardOption->getBoundingBox().containsPoint(p);
    if (!card && !cashOption->getBoundingBox().containsPoint(p)) return;
    eng::Sprite* option = card ? cardOption : cashOption;
    eng::audio().playEffect("pop_13.mp3");
    option->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.2, 0.8f * sx, 0.8f * sy), eng::ScaleTo::create(0.3, sx, sy)));
    choiceMark->setPosition(card ? eng::Vec2(478 * sx, 220 * sy) : eng::Vec2(729 * sx, 225 * sy));
    selectPanel->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.8), eng::EaseBackIn::create(eng::MoveTo::create(1, eng::Vec2(-512 * sx, 384))),
        eng::CallFunc::create([this, card] {
            if (card)
                cardPanelComesIn();
            else
                cashPanelComesIn();
        })));
    // Blocks touches for 2 seconds, which covers the 0.8 + 1 = 1.8 seconds the selection panel
    // needs to leave. Otherwise a second tap could choose the other way too and bring in both
    // panels.
    runAction(eng::Sequence::create(
        eng::CallFunc::create([] { eng::director()->eventDispatcher().setEnabled(false); }), eng::DelayTime::create(2),
        eng::CallFunc::create([] { eng::director()->eventDispatcher().setEnabled(true); })));
}

void PayBillView::pressDoneButton(int button) {
    eng::Sprite* b = doneButtons[button];
    b->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.2, 0.8f * sx, 0.8f * sy), eng::ScaleTo::create(0.1, sx, sy)));
    if (button == 2) {
        GameApplication::ShowMore();
        return;
    }
    if (button == 1) {
        // The visit is entered in the ledger before the scene changes. Opening the extra screen
        // with button 2 returned earlier, so it does not count as leaving.
        leave([] {
            CoinLedger::visitPaid();
            game::replaceScene("LevelScreen", 0.5f);
        });
    } else if (button == 3 && whichLevel <= 16 && shopSceneName(whichLevel + 1)) {
        leave([] {
            CoinLedger::visitPaid();
            AdsCount += 1;
            whichLevel += 1;
            openShopScene(whichLevel, 0.5f);
        });
    }
}

// Stretches the picture by the screen factors sx and sy. Children placed with scaled coordinates
// rely on the same two factors to stay aligned with it.
eng::Sprite* PayBillView::scaledSprite(const std::string& file) const {
    auto* s = eng::Sprite::create(file);
    s->setScale(sx, sy);
    return s;
}

void PayBillView::celebratePayment() {
    auto* burst = eng::ParticleSystem::create("success (7).plist");
    burst->setDuration(0.5f);
    burst->setPosition(512, 384);
    addChild(burst);
    eng::audio().playEffect("paymentSuccessfull.mp3");
}

// The common end of both ways: enlarges the done layer within 0.1 seconds and asks the host for a
// full-screen ad.
void PayBillView::showDoneLayer() {
    doneLayer->runAction(eng::ScaleTo::create(0.1, sx, sy));
    eng::callHost(FixedHostClassPath, "showInterstitial", "()V");
}

// Loops a drag demonstration from start to target, note the order of the arguments, until HideHand
// is called. One round lasts 0.2 + 1 + 0.2 + 0.3 = 1.7 seconds: press, move, release, pause. The
// earlier loop is stopped first, since two loops would pull the hand to different places.
void PayBillView::ShowHand(eng::Vec2 target, eng::Vec2 start) {
    handHint->setVisible(true);
    handHint->stopAllActions();
    handHint->setPosition(start);
    handHint->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::Place::create(start), eng::Show::create(),
                              eng::ScaleTo::create(0.2, sx - 0.2f, sy - 0.2f), eng::MoveTo::create(1, target),
                              eng::ScaleTo::create(0.2, sx, sy), eng::Hide::create(), eng::DelayTime::create(0.3))));
}

void PayBillView::HideHand() {
    // The loop has to stop before the hand is hidden, because its Show step would make the hand
    // visible again in the next round.
    handHint->stopAllActions();
    handHint->setVisible(false);
}

void PayBillView::ShowArrow(eng::Vec2) { pulseRoundHint(); }

void PayBillView::HideArrow() {
    roundHint->stopAllActions();
    roundHint->setVisible(false);
}

// Starts the pulse afresh on each call, so repeated calls don't stack several loops on one sprite.
// HideArrow ends it.
void PayBillView::pulseRoundHint() {
    roundHint->setVisible(true);
    roundHint->stopAllActions();
    roundHint->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5, 0.8f), eng::ScaleTo::create(0.5, 1.0f))));
}
