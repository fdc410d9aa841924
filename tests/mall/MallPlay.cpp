/*
 * Plays the mall with taps and drags at set places, reading the live views to know when to act. A
 * whole level goes through enterMallFromChooser and leadAllCustomers, then sendToTask, playTask,
 * tapNext and pay for each customer; openAsServed jumps straight to a task or the till. Waits are
 * limited in frames, so a game that stalls fails an assert instead of hanging. Such an assert
 * leaves just the helper it stands in, and the caller goes on unless it checks for the failure.
 */
#include "tests/mall/MallPlay.hpp"

#include <cmath>
#include <map>

#include "engine/Label.hpp"
#include "mall/MallCustomers.hpp"
#include "mall/SuperMallBakeryView.hpp"
#include "mall/SuperMallCandyPacking.hpp"
#include "mall/SuperMallClothView.hpp"
#include "mall/SuperMallCompletePopup.hpp"
#include "mall/SuperMallPaymentView.hpp"
#include "mall/SuperMallShopsView.hpp"
#include "mall/SuperMallToolsView.hpp"
#include "mall/SuperMallVegetableView.hpp"
#include "shell/GameState.hpp"

void MallPlay::SetUp() {
    SceneFixture::SetUp();
    // The preferences must be in place before launch, so that the game starts with 150 coins.
    beforeLaunch("pref BOOL_coins int 150\npref FirstStart bool true\npref isfristtime bool true\n");
    launch();
}

// Counts 60 frames to a second and looks before it runs a frame, so a condition that already holds
// costs no time. One second allows up to 60 frames, with a last look after them.
bool MallPlay::waitUntil(const std::function<bool()>& done, double seconds) {
    for (int n = 0; n < static_cast<int>(seconds * 60); ++n) {
        if (done()) return true;
        frame();
    }
    return done();
}

void MallPlay::enterMallFromChooser() {
    // Set before the chooser opens, in place of the drag along its strip that MallDriverTest makes
    // before the same tap.
    LyrXMLS = -1000;
    open("ChooseLevelScreen");
    wait(1.5);
    tap(424, 374);
    ASSERT_TRUE(waitUntil([this] { return sceneName() == "SuperMallShopsView" && !fading(); }, 3));
}

void MallPlay::leadAllCustomers() {
    for (int k = 1; k <= 5; ++k) {
        leadCustomer(k);
        if (HasFatalFailure()) return;
    }
    auto* hub = layer<SuperMallShopsView>();
    // After the fifth customer the hub moves to its second phase. The touch lock must have run out
    // as well, or the next tap would be lost.
    ASSERT_TRUE(
        waitUntil([hub] { return MallLevelStatus == 2 && hub->touchLockNode->getNumberOfRunningActions() == 0; }, 6));
}

// Opens a task or the till as if all customers had been led to their shops and customer k chosen.
// The state is set between launch and open, so a fresh start cannot undo it and the view finds it
// when it opens. A k of 0 means that no customer is chosen.
void MallPlay::openAsServed(int k, const std::string& className) {
    launch();
    isMallView = true;
    MallLevelStatus = 2;
    for (int c = 1; c <= 5; ++c) MallCustomerStatus[c] = 1;
    selectedShopForPayment = k;
    open(className);
}

// Replays the sound record and returns the files of the looping effects that were started and not
// stopped. Loops are kept by id, so two loops of one file are listed twice.
std::vector<std::string> MallPlay::loopsLeft() {
    std::map<unsigned, std::string> playing;
    for (const auto& r : audio().records) {
        if (r.op == "effect" && r.loop) playing[r.id] = r.file;
        if (r.op == "stop") playing.erase(r.id);
        if (r.op == "stopAll") playing.clear();
    }
    std::vector<std::string> files;
    for (const auto& [id, file] : playing) files.push_back(file);
    return files;
}

// Customers must be led in order, as the hub lets them in one at a time. The first drag brings the
// feet to the counter, the second brings the customer to the shop's sign, and the tag is checked
// after each.
void MallPlay::leadCustomer(int k) {
    auto* hub = layer<SuperMallShopsView>();
    ASSERT_NE(hub, nullptr);
    {
        eng::Sprite* c = hub->customerSprites[k];
        // Within 1 unit of the entry point and with no touch lock running: before that the
        // customer cannot be taken.
        auto still = [hub, c, k] {
            return hub->touchLockNode->getNumberOfRunningActions() == 0 &&
                   c->getPosition().distance(hub->entryPoints[k]) < 1;
        };
        ASSERT_TRUE(waitUntil(still, 6)) << "customer " << k << " comes in";
        ASSERT_EQ(hub->enteringCustomer, k);
        const float h = c->getContentSize().height;
        // Feet follow the finger to the counter.
        drag(c->getPosition() + eng::Vec2(0, h / 2), SuperMallShopsView::CounterPlace + eng::Vec2(0, 2), 0.3f);
        ASSERT_EQ(c->getTag(), SuperMallShopsView::AtCounter) << "customer " << k << " at the counter";
        ASSERT_TRUE(waitUntil([hub] { return hub->touchLockNode->getNumberOfRunningActions() == 0; }, 3));
        drag(c->getPosition() + eng::Vec2(0, h / 2), MallCustomers[k - 1].signPosition, 0.3f);
        ASSERT_EQ(c->getTag(), SuperMallShopsView::BesideShop) << "customer " << k << " beside the shop";
    }
}

void MallPlay::sendToTask(int k) {
    auto* hub = layer<SuperMallShopsView>();
    ASSERT_NE(hub, nullptr);
    // Expects the hub's second phase, where a tap on a customer opens the task; a tap during the
    // touch lock would do nothing.
    ASSERT_TRUE(waitUntil([hub] { return hub->touchLockNode->getNumberOfRunningActions() == 0; }, 4));
    eng::Sprite* c = hub->customerSprites[k];
    eng::Vec2 centre = c->getPosition() + eng::Vec2(0, c->getContentSize().height / 2);
    tap(centre.x, centre.y);
    ASSERT_TRUE(waitUntil([this, k] { return sceneName() == MallCustomers[k - 1].taskClass && !fading(); }, 2));
}

void MallPlay::closeHelp() {
    auto* task = layer<MallTaskFrame>();
    ASSERT_NE(task, nullptr);
    // The close button is tapped once the panel is fully open. The task is ready for play when
    // isHelpShowing has gone false.
    ASSERT_TRUE(waitUntil([task] { return task->helpPanel->isOpen(); }, 3));
    tap(850, 575);
    ASSERT_TRUE(waitUntil([task] { return !task->isHelpShowing; }, 2));
}

void MallPlay::playTask(int k) {
    closeHelp();
    auto* task = layer<MallTaskFrame>();
    ASSERT_NE(task, nullptr);
    const double limit = 400;
    int frames = 0;
    // Counts turns of the play loops, not seconds: 400 * 60 = 24000. A turn that drags or taps can
    // take several frames, so the limit is a guard against hanging and not an exact time.
    auto timeLeft = [&] { return ++frames < limit * 60; };
    if (auto* bakery = dynamic_cast<SuperMallBakeryView*>(task)) {
        while (!bakery->isTaskEnded() && timeLeft()) {
            bool dragged = false;
            for (eng::Node* bag : bakery->getChildren()) {
                if (bag->getName() != "BAG" || bag->getTag() > 6 || bag->getPositionX() < 0 ||
                    bag->getPositionX() > 650)
                    continue;
                // Looks for a visible bread with the bag's tag, well inside the scene, so that the
                // drag can reach it before the belt takes it away.
                for (eng::Node* bread : bakery->getChildren()) {
                    if (bread->getName() != "BREAD" || bread->getTag() != bag->getTag() || !bread->isVisible() ||
                        bread->getPositionX() < 60 || bread->getPositionX() > 960)
                        continue;
                    // Aims ahead of the moving bag: 83.3 units a second over the 0.2 s drag makes
                    // 16.66 units.
                    drag(bread->getPosition(), bag->getPosition() + eng::Vec2(83.3f * 0.2f, 0), 0.2f);
                    dragged = true;
                    break;
                }
                // The game runs on during a drag and may change the list of children, so both
                // loops are left and the search starts afresh.
                if (dragged) break;
            }
            if (!dragged) frame();
        }
    } else if (auto* candy = dynamic_cast<SuperMallCandyPacking*>(task)) {
        for (int j = 1; j <= 4 && !candy->isTaskEnded(); ++j) {
            eng::Vec2 d = SuperMallCandyPacking::DispenserCentres[j];
            // Holds a finger on dispenser j until that kind is no longer needed, then lifts it
            // before moving to the next.
            down(d.x, d.y);
            while (candy->candyNeeds[j] > 0 && !candy->isTaskEnded() && timeLeft()) frame();
            up(d.x, d.y);
        }
    } else if (auto* cloth = dynamic_cast<SuperMallClothView*>(task)) {
        while (!cloth->isTaskEnded() && timeLeft()) {
            int row = cloth->currentRow;
            bool covered = false;
            // Outside rows 1 to 3 there is no part to cover, so the turn just runs a frame.
            if (row >= 1 && row <= 3) {
                eng::Vec2 target = cloth->defaultParts[row]->getPosition();
                for (eng::Node* n : cloth->getChildren())
                    if (n->getName() == "CLOTH" && n->getTag() == SuperMallClothView::PieceTag + cloth->wanted(row) &&
                        std::fabs(n->getPositionX() - target.x) < 20)
                        covered = true;
            }
            if (covered)
                tap(798, 262);
            else
                frame();
        }
    } else if (auto* tools = dynamic_cast<SuperMallToolsView*>(task)) {
        while (!tools->isTaskEnded() && timeLeft()) {
            // The wanted tool must be at rest on the belt, with no action running, and between 80
            // and 940, away from both ends.
            eng::Node* right = nullptr;
            for (eng::Node* n : tools->getChildren())
                if (n->getTag() > 1000 && SuperMallToolsView::kindOf(n->getTag()) == tools->wantedTool &&
                    n->getNumberOfRunningActions() == 0 && n->getPositionX() > 80 && n->getPositionX() < 940)
                    right = n;
            if (right)
                tap(right->getPositionX(), right->getPositionY());
            else
                frame();
        }
    } else if (auto* veg = dynamic_cast<SuperMallVegetableView*>(task)) {
        float lastX = veg->basketBack->getPositionX();
        while (!veg->isTaskEnded() && timeLeft()) vegetableStep(veg, lastX);
    }
    ASSERT_TRUE(task->isTaskEnded()) << "task " << k << " reaches its goal";
}

void MallPlay::tapNext() {
    // The popup opens 1 s after it is shown and is usable once fully open.
    wait(2.2);
    tap(512, 259);
}

void MallPlay::scanAll() {
    auto* till = layer<SuperMallPaymentView>();
    ASSERT_NE(till, nullptr);
    while (till->payStep == SuperMallPaymentView::Scan) {
        // Two things end this wait: a good lies ready to be turned, or the last one has gone and
        // the till has moved on to payment.
        ASSERT_TRUE(waitUntil(
            [till] {
                return till->payStep != SuperMallPaymentView::Scan ||
                       (till->turningMarker->getPositionX() < 1024 && till->currentItem >= 1);
            },
            8));
        if (till->payStep != SuperMallPaymentView::Scan) break;
        eng::Sprite* good = till->scanItems[till->currentItem];
        eng::Vec2 c = good->getPosition();
        down(c.x, c.y);
        // Circles the finger round the good at a radius of 100, three degrees a frame. Going up to
        // 400 degrees makes more than a full turn, so the upright position is passed wherever the
        // good starts.
        for (int a = 0; a <= 400 && !till->isUpright; a += 3) {
            frame();
            float r = static_cast<float>(a) * 3.14159265f / 180;
            move(c.x + 100 * std::cos(r), c.y + 100 * std::sin(r));
        }
        up(c.x, c.y);
        ASSERT_TRUE(till->isUpright) << "good " << till->currentItem << " turned upright";
        wait(0.1);
        drag(SuperMallPaymentView::ScannerHome, c + eng::Vec2(176, 152), 0.3f);
        ASSERT_EQ(good->getTag(), SuperMallPaymentView::ScannedTag);
        // Waits until the scanned good is on its way out; otherwise the next round could take the
        // same good for a new one.
        ASSERT_TRUE(waitUntil(
            [till, good] {
                return till->turningMarker->getPositionX() >= 1024 && good->getNumberOfRunningActions() > 0;
            },
            3));
        wait(0.1);
        // The scanner must be home and its light finished, because the next scan starts its drag
        // from ScannerHome.
        ASSERT_TRUE(waitUntil(
            [till] {
                return till->scanner->getNumberOfRunningActions() == 0 &&
                       till->scanLight->getNumberOfRunningActions() == 0;
            },
            3));
    }
}

void MallPlay::pay(bool cash) {
    scanAll();
    auto* till = layer<SuperMallPaymentView>();
    ASSERT_NE(till, nullptr);
    // Both payment bubbles belong to the same choice, so the cash bubble at full size serves as
    // the signal for the card as well.
    ASSERT_TRUE(waitUntil([till] { return till->cashBubble->getScaleX() == 1.0f; }, 3));
    if (cash) {
        tap(650, 639);
        ASSERT_TRUE(
            waitUntil([till] { return till->payStep == SuperMallPaymentView::CashOut && till->noteCount > 0; }, 3));
        // The notes come out one after another, so the wait grows with their number: six notes
        // take 6 * 0.5 + 0.6 = 3.6 s.
        wait(till->noteCount * 0.5 + 0.6);
        // One drag per note, until the till leaves CashOut. The limit of 12 is enough for bills up
        // to 105: the longest, 99, takes ten notes.
        for (int n = 0; n < 12 && till->payStep == SuperMallPaymentView::CashOut; ++n)
            drag({713, 487}, SuperMallPaymentView::DrawerTarget, 0.2f);
        ASSERT_TRUE(waitUntil(
            [till] {
                return till->payStep == SuperMallPaymentView::CashPaid &&
                       till->cashReceipt->getNumberOfRunningActions() == 0 && till->cashReceipt->getScaleY() == 1.0f;
            },
            3));
        tap(653, 361);
    } else {
        tap(346, 636);
        ASSERT_TRUE(waitUntil(
            [till] { return till->payStep == SuperMallPaymentView::CardWaiting && till->card->getScaleX() == 1.0f; },
            3));
        tap(736, 469);
        ASSERT_TRUE(waitUntil(
            [till] {
                return till->payStep == SuperMallPaymentView::CardAtReader &&
                       till->card->getNumberOfRunningActions() == 0;
            },
            3));
        // Ends at 150, well below the line that the card has to pass to count as swiped.
        drag({560, 493}, {560, 150}, 0.3f);
        ASSERT_TRUE(waitUntil(
            [till] {
                return till->payStep == SuperMallPaymentView::CardSwiped &&
                       till->cardReceipt->getNumberOfRunningActions() == 0 && till->cardReceipt->getScaleY() == 1.0f;
            },
            3));
        tap(700, 343);
    }
    ASSERT_TRUE(waitUntil([] { return isCompletePopupShowing; }, 4)) << "the payment popup opens";
    // The labels are collected before tapNext, which leaves the popup. The level-complete form has
    // none, so the list is then empty.
    popupTexts.clear();
    for (eng::Node* n : sceneLayer()->getChildren())
        if (auto* popup = dynamic_cast<SuperMallCompletePopup*>(n))
            for (eng::Node* c : popup->popupLayer->getChildren())
                if (auto* label = dynamic_cast<eng::Label*>(c)) popupTexts.push_back(label->getString());
    tapNext();
}

// Makes one move per call: starts a basket, sends a wrong fruit to the dustbin, pops a fruit, or
// lets a frame pass. The caller keeps lastX between calls.
void MallPlay::vegetableStep(SuperMallVegetableView* veg, float& lastX) {
    if (!veg->isBasketActive) {
        tap(69, 350);
        return;
    }
    if (veg->isWrongFruitWaiting) {
        tap(73, 76);
        return;
    }
    float x = veg->basketBack->getPositionX();
    // Speed in units a second, reckoned as one frame between calls; the sign tells the direction.
    float v = (x - lastX) * 60;
    lastX = x;
    int pick = -1;
    for (int i = 0; i < SuperMallVegetableView::BubbleCount; ++i) {
        eng::Sprite* b = veg->fruitBubbles[i];
        if (b->getTag() != SuperMallVegetableView::FruitTag + veg->wantedFruit ||
            veg->bubbleFruits[i]->getTag() != b->getTag() || b->getScaleX() < 0.8f)
            continue;
        // Pop where the basket will be when the fruit reaches it.
        float fall = (b->getPositionY() - 140) / 384.0f;
        // A fruit falls 384 units a second to the catching height of 140, so from 524 it takes 1
        // s. A basket at 400 moving at 100 will then be at 500, and a bubble at 470 is near
        // enough.
        float there = x + v * fall;
        if (there > 260 && there < 745 && std::fabs(there - b->getPositionX()) < 40) pick = i;
    }
    if (pick < 0) {
        frame();
        return;
    }
    eng::Vec2 p = veg->fruitBubbles[pick]->getPosition();
    tap(p.x, p.y);
}
