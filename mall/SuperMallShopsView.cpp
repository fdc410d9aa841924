/*
 * Runs a hub scene in two phases chosen by MallLevelStatus. In phase 1 customers walk in one at a
 * time, and each is dragged to the counter and then to its shop sign; the second drop calls
 * CustomerEntry for the next one. The sixth call of CustomerEntry switches to phase 2, where
 * tapping a customer marked MustShop leaves for that customer's task. Sprite tags track the steps
 * of phase 1, while MallState holds what phase 2 reads. Touches are ignored while touchLockNode
 * has an action running.
 */
#include "mall/SuperMallShopsView.hpp"

#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "mall/MallCustomers.hpp"
#include "mall/MallScene.hpp"
#include "mall/MallState.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/Hint.hpp"
#include "shell/Particle.hpp"
#include "shell/SceneKit.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/TextToSpeechController.hpp"
#include "shell/Toolkit.hpp"
#include "shell/setting_penal.hpp"

TILLOMAT_REGISTER_SCENE(SuperMallShopsView);

eng::Scene* SuperMallShopsView::createScene() { return playScene<SuperMallShopsView>(); }

SceneSetup SuperMallShopsView::sceneSetup() const { return MallScene::setup("SuperMallShopsView", "SuperMall"); }

bool SuperMallShopsView::build() {
    // Checked before anything else because settingPanel here and hintLayer later are used without
    // a null check.
    if (!MallScene::hasSharedLayers(this)) return false;
    for (eng::Sprite* b : {settingPanel->exitButton, settingPanel->moreButton}) b->setPositionY(b->getPositionY() + 40);
    TextToSpeechController::stopSpeech();

    // The back picture doubles as the touch lock: running a delay on it blocks input for that
    // long, so it must not be given any lasting animation.
    touchLockNode = createSprite(this, "SuperMallShopsView_Bg_Back.png", 1, 1, {512, 384});
    createSprite(this, "SuperMallShopsView_Bg.png", 1, 1, {512, 384});
    leftDoor = createSprite(this, "SuperMallShopsView_Door-L.png", 1, 1, {434, 637});
    rightDoor = createSprite(this, "SuperMallShopsView_Door-R.png", 1, 1, {592, 637});
    createSprite(this, "SuperMallShopsView_pot.png", 1, 1, {502, 515});
    createSprite(this, "SMSV_Counter.png", 1, 1, {851, 562});
    counterEyes = createSprite(this, "SMSV_Counter_Eye.png", 1, 1, {851, 562});
    // Customers count from 1 here but MallCustomers counts from 0, hence k - 1. The sprite arrays
    // have six entries, so CustomerCount cannot exceed 5 without enlarging them.
    for (int k = 1; k <= MallState::CustomerCount; ++k)
        shopSigns[k] =
            createSprite(this, "SMSV_Char_" + std::to_string(k) + "_Shop.png", 1, 1, MallCustomers[k - 1].signPosition);

    for (int k = 1; k <= MallState::CustomerCount; ++k) {
        const std::string n = std::to_string(k);
        eng::Sprite* c = createSprite(this, "SMSV_Char_" + n + ".png", 1, 1, {0, 0});
        // From here on a customer's position means its feet, not its middle.
        setNodeAnchorPoint(c, NodeAnchorBottomCenter);
        c->setTag(AtDoor);
        customerSprites[k] = c;
        eng::Size s = c->getContentSize();
        customerEyes[k] = createSprite(c, "SMSV_Char_" + n + "_Eye.png", 1, 1, {s.width / 2, s.height / 2});
        speechBubbles[k] = createSprite(c, "SMSV_Char_" + n + "_Pop.png", 0, 0, {10, s.height - 100});
        // Anchored at the lower right corner, so the bubble grows up and to the left when
        // openBubble scales it.
        speechBubbles[k]->setAnchorPoint({1, 0});
        // The table gives centres, so half the height is taken off to get the feet: a sprite 300
        // high centred at y 400 stands at y 250.
        entryPoints[k] = MallCustomers[k - 1].entryCentre - eng::Vec2(0, s.height / 2);
        shopSpots[k] = MallCustomers[k - 1].spotCentre - eng::Vec2(0, s.height / 2);
        // Waits 500 above the entry point. CustomerEntry moves it down by the same 500, so the two
        // numbers must change together.
        c->setPosition(entryPoints[k] + eng::Vec2(0, 500));
    }

    selectedShopForPayment = 0;
    // Only 0 is replaced. A status of 2 is kept, and PlayFunction then skips the walk-in and goes
    // straight to shopping.
    if (MallLevelStatus == 0) MallLevelStatus = 1;
    scheduleOnce([this](float) { PlayFunction(); }, 0, "PlayFunction");
    touchLockNode->runAction(eng::DelayTime::create(2));
    return true;
}

float SuperMallShopsView::heightOf(int k) const { return customerSprites[k]->getContentSize().height; }

eng::Vec2 SuperMallShopsView::centreOf(int k) const {
    return customerSprites[k]->getPosition() + eng::Vec2(0, heightOf(k) / 2);
}

void SuperMallShopsView::openBubble(int k) {
    speechBubbles[k]->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(1, 1)));
}

void SuperMallShopsView::starBurst(eng::Vec2 at) { MallScene::starBurst(this, at, 0.25f, 20); }

// Starts whichever phase MallLevelStatus names. It is scheduled by build, and again by
// CustomerEntry once all five customers are placed.
void SuperMallShopsView::PlayFunction() {
    if (MallLevelStatus == 1) {
        CustomerEntry();
        TextToSpeechController::text_To_Speech("Welcome to Supermall. Its time to help customer shopping",
                                               strVocalLang);
    } else if (MallLevelStatus == 2) {
        for (int k = 1; k <= MallState::CustomerCount; ++k) {
            customerSprites[k]->setPosition(shopSpots[k]);
            if (MallState::customer(k) == MallState::Paid) {
                // Parked far outside the scene so that no touch can hit it. The continue also
                // keeps the Paid state from being overwritten with MustShop below.
                customerSprites[k]->setPosition(5000, 10000);
                continue;
            }
            // A customer whose payment was left unfinished must shop again.
            MallState::setCustomer(k, MallState::MustShop);
            speechBubbles[k]->setTexture("SMSV_Pop_Basket.png");
            openBubble(k);
        }
    }
    scheduleOnce([this](float) { HintFunction(); }, 1, "HintFunction");
    touchLockNode->runAction(eng::DelayTime::create(1));
}

// Each call brings in the next customer: calls one to five open the doors, the sixth starts phase
// 2. PlayFunction makes the first call and touchEnded the others.
void SuperMallShopsView::CustomerEntry() {
    ++enteringCustomer;
    if (enteringCustomer == 6) {
        MallLevelStatus = 2;
        // The wait of 1 second equals the time the fifth customer's bubble takes to shrink, which
        // touchEnded has just started; phase 2 then opens that bubble again.
        scheduleOnce([this](float) { PlayFunction(); }, 1, "PlayFunction");
        touchLockNode->runAction(eng::DelayTime::create(2));
        return;
    }
    if (enteringCustomer > 6) return;
    // The doors take 1 second to open, stay open for 2 and close in 1. The customer moves from
    // second 1 to second 3, just while they are open. The two moves cancel out, so the doors end
    // where they began.
    leftDoor->runAction(eng::Sequence::create(eng::CallFunc::create([] { setting_penal::PlaySound("door_open.mp3"); }),
                                              eng::MoveBy::create(1, {-100, 0}), eng::DelayTime::create(2),
                                              eng::CallFunc::create([] { setting_penal::PlaySound("door_close.mp3"); }),
                                              eng::MoveBy::create(1, {100, 0})));
    rightDoor->runAction(eng::Sequence::create(eng::MoveBy::create(1, {100, 0}), eng::DelayTime::create(2),
                                               eng::MoveBy::create(1, {-100, 0})));
    // The walk ends 3 seconds from now, after the touch locks of at most 2 seconds have run out,
    // so the lock alone would not cover it.
    walkingIn = true;
    customerSprites[enteringCustomer]->runAction(eng::Sequence::create(
        eng::DelayTime::create(1), eng::MoveBy::create(2, {0, -500}), eng::CallFunc::create([this] {
            walkingIn = false;
            // Refreshed on arrival because the hint starts from the customer's current position.
            HintFunction();
        })));
}

// Clears every hint first, then shows the one that fits the current state, so it has to be called
// again after a change of tag, position or isDragging. During a drag only the target is pointed
// at; otherwise the whole path is shown.
void SuperMallShopsView::HintFunction() {
    hintLayer->HideArrowHint();
    hintLayer->HideAllMultiArrowHint();
    hintLayer->HideHandHint();
    hintLayer->HideTapHint();
    if (MallLevelStatus == 1 && enteringCustomer >= 1 && enteringCustomer <= 5) {
        int k = enteringCustomer;
        int tag = customerSprites[k]->getTag();
        if (tag == AtDoor) {
            if (isDragging)
                hintLayer->ArrowHint(0, CounterTarget);
            else
                hintLayer->OneWayHint(0, centreOf(k), CounterTarget);
        } else if (tag == AtCounter) {
            eng::Vec2 sign = shopSigns[k]->getPosition();
            if (isDragging)
                hintLayer->ArrowHint(0, sign);
            else
                hintLayer->OneWayHint(0, centreOf(k), sign);
        }
    } else if (MallLevelStatus == 2) {
        // Holds customer numbers, not positions: if 2 and 5 are waiting, index 1 picks customer 5.
        std::vector<int> waiting;
        for (int k = 1; k <= MallState::CustomerCount; ++k)
            if (MallState::customer(k) == MallState::MustShop) waiting.push_back(k);
        // Without this return an empty list would ask for a random number between 0 and -1.
        if (waiting.empty()) return;
        int k = waiting[eng::randomInt(0, static_cast<int>(waiting.size()) - 1)];
        hintLayer->ShowTapHint(0, centreOf(k), 100);
    }
}

// Needs selectedShopForPayment to be a customer number from 1 up, since it indexes the table with
// that number less 1. touchBegan sets it just before calling.
void SuperMallShopsView::RedirectToShopping() {
    if (MallState::customer(selectedShopForPayment) != MallState::MustShop) return;
    leaveTo(MallCustomers[selectedShopForPayment - 1].taskClass, 0.5f);
}

// Several delays may run on the node at once; touches stay blocked until the last one ends.
bool SuperMallShopsView::touchesHeld() const { return touchLockNode->getNumberOfRunningActions() > 0; }

void SuperMallShopsView::touchBegan(eng::Vec2 p) {
    if (touchesHeld()) return;
    if (MallLevelStatus == 1) {
        int k = enteringCustomer;
        if (k < 1 || k > 5) return;
        eng::Sprite* c = customerSprites[k];
        if (!BoBx(c, p) || (c->getTag() != AtDoor && c->getTag() != AtCounter)) return;
        // Still walking in from the doors: the walk would pull the customer back onto its path under the finger.
        if (walkingIn) return;
        setting_penal::PlaySound("MallObjSelect.mp3");
        // Above the 5 given to placed customers, so the dragged one is drawn in front of them.
        c->setLocalZOrder(10);
        isDragging = true;
        dragStart = c->getPosition();
        HintFunction();
    } else if (MallLevelStatus == 2) {
        // Overlapping customers: the last one tested wins.
        int hit = 0;
        for (int k = 1; k <= MallState::CustomerCount; ++k)
            if (BoBx(customerSprites[k], p)) hit = k;
        if (hit == 0) return;
        selectedShopForPayment = hit;
        if (MallState::customer(hit) != MallState::MustShop) return;
        setting_penal::PlaySound("Mall_Obj_Success.mp3");
        RedirectToShopping();
    }
}

void SuperMallShopsView::touchMoved(eng::Vec2 p) {
    if (touchesHeld() || !isDragging || MallLevelStatus != 1) return;
    int k = enteringCustomer;
    if (k < 1 || k > 5) return;
    eng::Sprite* c = customerSprites[k];
    // From the door the feet follow the finger; from the counter the middle does. With a height of
    // 300 and the finger at y 500, the feet are at 500 in the first case and 350 in the second.
    if (c->getTag() == AtDoor)
        c->setPosition(p);
    else if (c->getTag() == AtCounter)
        c->setPosition(p - eng::Vec2(0, heightOf(k) / 2));
}

void SuperMallShopsView::touchEnded(eng::Vec2 p) {
    if (touchesHeld() || !isDragging || MallLevelStatus != 1) return;
    int k = enteringCustomer;
    if (k < 1 || k > 5) return;
    eng::Sprite* c = customerSprites[k];
    // Undoes a missed drop: dragStart is where this drag began, so the customer returns to the
    // door or to the counter and its tag stays the same, ready for another try.
    auto putBack = [&] {
        c->setLocalZOrder(1);
        c->setPosition(dragStart);
        isDragging = false;
        HintFunction();
    };
    if (c->getTag() == AtDoor) {
        isDragging = false;
        // Here the customer's box must contain a fixed point, wherever the finger is. The shop
        // drop below instead tests whether the finger is inside the sign.
        if (!BoBx(c, CounterTarget)) {
            putBack();
            return;
        }
        MallScene::selectionSound();
        starBurst(CounterPlace + eng::Vec2(0, heightOf(k) / 2));
        c->setLocalZOrder(5);
        c->setPosition(CounterPlace);
        // Set before HintFunction runs below, which reads the tag to point at the shop sign
        // instead of the counter.
        c->setTag(AtCounter);
        TextToSpeechController::text_To_Speech(MallCustomers[k - 1].routeText, strVocalLang);
        openBubble(k);
        touchLockNode->runAction(eng::DelayTime::create(1.5));
        HintFunction();
    } else if (c->getTag() == AtCounter) {
        if (!BoBx(shopSigns[k], p)) {
            putBack();
            return;
        }
        // Hidden directly, since HintFunction is not called here and the old arrow would stay up
        // while the next customer walks in.
        hintLayer->HideArrowHint();
        hintLayer->HideAllMultiArrowHint();
        hintLayer->HideHandHint();
        isDragging = false;
        c->setLocalZOrder(5);
        c->setPosition(shopSpots[k]);
        starBurst(shopSpots[k] + eng::Vec2(0, heightOf(k) / 2));
        MallScene::selectionSound();
        c->setTag(BesideShop);
        speechBubbles[k]->runAction(eng::EaseBackIn::create(eng::ScaleTo::create(1, 0)));
        touchLockNode->runAction(eng::DelayTime::create(1.5));
        MallState::setCustomer(k, MallState::MustShop);
        // Raises enteringCustomer, while k and c still mean the customer just placed. After
        // customer 5 this is the sixth call, which ends phase 1.
        CustomerEntry();
    }
    isDragging = false;
}

void SuperMallShopsView::update(float) {
    // Runs in both phases and for all customers, including paid ones parked out of view.
    for (int k = 1; k <= MallState::CustomerCount; ++k) {
        MallScene::blink(customerEyes[k]);
        MallScene::breathe(customerSprites[k], 0.5f, 0.98f);
    }
    MallScene::blink(counterEyes);
}
