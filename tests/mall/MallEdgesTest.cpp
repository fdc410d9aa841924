// The mall's ways out and its races: leaving mid-level through the chooser, the exit popup at the till, several
// catches in one frame at a task's end, and a new vegetable basket while a fruit is still falling.

#include <algorithm>

#include "mall/MallCash.hpp"
#include "mall/MallCustomers.hpp"
#include "mall/MallState.hpp"
#include "mall/SuperMallBakeryView.hpp"
#include "mall/SuperMallCandyPacking.hpp"
#include "mall/SuperMallCompletePopup.hpp"
#include "mall/SuperMallPaymentView.hpp"
#include "mall/SuperMallShopsView.hpp"
#include "mall/SuperMallToolsView.hpp"
#include "mall/SuperMallVegetableView.hpp"
#include "shell/GameState.hpp"
#include "shell/Toolkit.hpp"
#include "tests/mall/MallPlay.hpp"

namespace {

const eng::Vec2 kYes{670, 115};

// Adds to MallPlay the shortcuts shared by the tests below: counting popups, starting the first
// vegetable basket, and leaving through the exit popup.
class MallEdges : public MallPlay {
protected:
    // Counts the completion popups that are direct children of the scene layer, so a task that
    // shows its popup twice gives 2.
    int popups() {
        int n = 0;
        for (eng::Node* c : sceneLayer()->getChildren())
            if (dynamic_cast<SuperMallCompletePopup*>(c)) ++n;
        return n;
    }
    // The vegetables task with its first basket under way.
    SuperMallVegetableView* firstBasket() {
        // Gives null when the scene has no vegetable view, so callers assert on the result before
        // they use it. The tap starts the basket, and the 0.6 s lets it get under way.
        openAsServed(5, "SuperMallVegetableView");
        closeHelp();
        auto* veg = layer<SuperMallVegetableView>();
        if (!veg) return nullptr;
        tap(69, 350);
        wait(0.6);
        return veg;
    }
    // A failed ASSERT returns from this helper alone, so a caller runs on and has to check the
    // scene it lands in. The wait needs both the fade finished and a scene with a name.
    void exitThroughThePopup() {
        backKey();
        wait(0.1);
        ASSERT_TRUE(isExitShow);
        tap(kYes.x, kYes.y);
        ASSERT_TRUE(waitUntil([this] { return !fading() && sceneName() != ""; }, 1));
        wait(0.4);
    }
};

TEST_F(MallEdges, LeavingMidLevelThroughTheChooserStartsTheMallAfreshFromTheFirstCustomer) {
    enterMallFromChooser();
    leadCustomer(1);
    leadCustomer(2);
    // Two customers have been led by now, so the checks after the exit can tell a full reset from
    // one that clears a single entry.
    ASSERT_EQ(MallCustomerStatus[2], MallState::MustShop);
    exitThroughThePopup();
    EXPECT_EQ(sceneName(), "ChooseLevelScreen") << "no customer is selected in the first phase";
    EXPECT_EQ(MallLevelStatus, 0);
    EXPECT_EQ(MallCustomerStatus[1], 0);
    EXPECT_EQ(MallCustomerStatus[2], 0);

    enterMallFromChooser();
    auto* hub = layer<SuperMallShopsView>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(MallLevelStatus, 1);
    // leadCustomer itself asserts that the customer coming in is k, so this call already fails if
    // the hub goes on from customer 3. Once customer 1 is beside the shop, the next to enter must
    // be 2.
    leadCustomer(1);
    EXPECT_EQ(hub->enteringCustomer, 2) << "the level begins again with customer 1";
}

TEST_F(MallEdges, TheExitPopupAtTheTillLeavesNoBeltSoundAndTheCustomerShopsAgain) {
    struct Case {
        const char* when;
        double wait;
    };
    // While the first good rides in, and once it waits at the scanner (the belt stopped and its sound with it).
    for (const Case& c : {Case{"riding", 0.8}, Case{"at the scanner", 4.5}}) {
        SCOPED_TRACE(c.when);
        openAsServed(1, "SuperMallPaymentView");
        // openAsServed leaves all five customers at status 1. MustPay is the state a finished task
        // leaves behind, and setting it here makes the step back to MustShop visible after the
        // exit.
        MallCustomerStatus[1] = MallState::MustPay;
        wait(c.wait);
        // Proves that the belt sound did start; without this, the count of zero below would also
        // pass for a till that made no sound.
        ASSERT_TRUE(played(SuperMallPaymentView::BeltSound));
        exitThroughThePopup();
        EXPECT_EQ(sceneName(), "SuperMallShopsView");
        const auto loops = loopsLeft();
        EXPECT_EQ(std::count(loops.begin(), loops.end(), SuperMallPaymentView::BeltSound), 0);
        // Gives the hub time to bring up its speech bubbles before their picture and full scale
        // are checked.
        wait(1.5);
        auto* hub = layer<SuperMallShopsView>();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(MallCustomerStatus[1], MallState::MustShop);
        EXPECT_EQ(hub->speechBubbles[1]->getTexture(), "SMSV_Pop_Basket.png");
        EXPECT_FLOAT_EQ(hub->speechBubbles[1]->getScaleX(), 1);
    }
}

// Each case puts a task one catch short of its goal, then offers more catches than it needs within
// a single move. The surplus must neither count nor open a second popup.
TEST_F(MallEdges, TwoCatchesInOneFrameAtATasksEndShowOnePopup) {
    struct Case {
        int shop;
        const char* task;
        std::function<void(MallTaskFrame*)> lastMove;
    };
    const Case cases[] = {
        {1, "SuperMallBakeryView",
         [this](MallTaskFrame* f) {
             auto* bakery = static_cast<SuperMallBakeryView*>(f);
             // With 19 of 20 bags done, two filled bags lie on the same spot. The first ends the
             // task, and the second must not take the count to 21.
             bakery->bagsDone = 19;
             for (int i = 0; i < 2; ++i) {
                 eng::Sprite* bag = createSprite(bakery, "BakeryView_Bag_1.png", 1, 1, {805, 114});
                 bag->setName("BAG");
                 bag->setTag(SuperMallBakeryView::Filled);
             }
             frame();
             EXPECT_EQ(bakery->bagsDone, 20);
         }},
        {2, "SuperMallCandyPacking",
         [this](MallTaskFrame* f) {
             auto* candy = static_cast<SuperMallCandyPacking*>(f);
             // Kinds 3 and 4 each lack one candy. The three candies placed below are one of kind 3
             // and two of kind 4, so one is left over.
             candy->candyNeeds = {0, 0, 0, 1, 1};
             candy->SpawnBags();
             // All bags are moved to x 500, where the candies are placed, so every catch falls due
             // in the same frame.
             for (eng::Node* n : candy->getChildren())
                 if (n->getName() == "BAG" || n->getName() == "BAG2") n->setPositionX(500);
             for (int kind : {3, 4, 4}) {
                 eng::Sprite* c = createSprite(candy->candyLayer, "CandyPacking_Candy_1.png", 1, 1, {500, 220});
                 c->setName("Candy");
                 c->setTag(kind);
             }
             frame();
             // Both needs end at 0. If the spare candy of kind 4 were counted too, its need would
             // be -1 and so would the sum.
             EXPECT_EQ(candy->candyNeeds[3] + candy->candyNeeds[4], 0);
         }},
        {4, "SuperMallToolsView",
         [this](MallTaskFrame* f) {
             auto* tools = static_cast<SuperMallToolsView*>(f);
             // Two wanted tools lie under the same tap with 19 packed. One touch must pack one of
             // them and leave the count at 20.
             tools->toolsPacked = 19;
             for (int i = 0; i < 2; ++i)
                 createSprite(tools, "ToolsView_Tool-1.png", 1, 1, {500, 440})
                     ->setTag(SuperMallToolsView::MiddleBelt + tools->wantedTool);
             tap(500, 440);
             EXPECT_EQ(tools->toolsPacked, 20);
         }},
        {5, "SuperMallVegetableView",
         [this](MallTaskFrame* f) {
             auto* veg = static_cast<SuperMallVegetableView*>(f);
             tap(69, 350);  // the first basket
             wait(0.6);
             // Makes the running basket the last one, in its last stretch, with the score one step
             // short of the goal. Set after the tap and the wait, because starting a basket would
             // change these values.
             veg->basketsLeft = 0;
             veg->basketSlotIndex = 4;
             veg->basketScore = veg->basketGoal - veg->basketStep;
             // Ten units below the basket's own position is a point where a fruit counts as
             // caught; both fruits are put there with the wanted kind's tag.
             const eng::Vec2 in = veg->basketBack->getPosition() - eng::Vec2(0, 10);
             for (int i : {0, 1}) {
                 veg->bubbleFruits[i]->setTag(SuperMallVegetableView::FruitTag + veg->wantedFruit);
                 veg->bubbleFruits[i]->setPosition(in);
             }
             frame();
             // Equal to the goal, not one step above it: the second fruit came after the end.
             EXPECT_EQ(veg->basketScore, veg->basketGoal);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        openAsServed(c.shop, c.task);
        closeHelp();
        auto* task = layer<MallTaskFrame>();
        ASSERT_NE(task, nullptr);
        wait(1);
        // Drops the host calls made while the task was opening, so the advert count below covers
        // just the end of the task.
        recordingHost().calls.clear();
        c.lastMove(task);
        EXPECT_TRUE(task->isTaskEnded());
        EXPECT_EQ(popups(), 1);
        EXPECT_EQ(MallCustomerStatus[c.shop], MallState::MustPay);
        // The popups are counted again after 2.5 s, because a second one opened by a delayed
        // action would not show in the first count.
        wait(2.5);
        EXPECT_EQ(popups(), 1);
        EXPECT_EQ(hostCalls("showInterstitial"), 1) << "one popup, one advert";
    }
}

TEST_F(MallEdges, ANewVegetableBasketPutsAFallingFruitBackIntoItsBubble) {
    auto* veg = firstBasket();
    ASSERT_NE(veg, nullptr);
    // A fruit of another kind popped far from the basket, falling as the basket fills.
    float lastX = veg->basketBack->getPositionX();
    int falling = -1;
    // Plays until the first basket is full, keeping one decoy fruit in the air on the way. The cap
    // of 7200 turns ends the loop if the basket does not fill, and the asserts below then fail.
    for (int frames = 0; veg->basketsLeft == 4 && veg->isBasketActive && frames < 60 * 120; ++frames) {
        // A decoy that has come back into its bubble (or fell into the basket) is replaced by another.
        if (falling >= 0 && veg->fruitBubbles[falling]->getTag() != SuperMallVegetableView::Popped) falling = -1;
        // A decoy is popped late, from slot 3 on, so that it has a chance to be still falling when
        // the basket fills. None is popped while a wrong fruit waits, as bubble taps do nothing
        // then.
        if (falling < 0 && veg->basketSlotIndex >= 3 && !veg->isWrongFruitWaiting) {
            for (int i = 0; i < SuperMallVegetableView::BubbleCount && falling < 0; ++i) {
                eng::Sprite* b = veg->fruitBubbles[i];
                // A decoy must be of another kind, unpopped and grown to at least 0.8. It must
                // also be more than 200 units to the side of the basket, or it could be caught as
                // a wrong fruit and stop the play.
                if (b->getTag() != SuperMallVegetableView::FruitTag + veg->wantedFruit &&
                    b->getTag() != SuperMallVegetableView::Popped && b->getScaleX() >= 0.8f &&
                    std::fabs(b->getPositionX() - veg->basketBack->getPositionX()) > 200)
                    falling = i;
            }
            if (falling >= 0) {
                // This tap takes the place of the turn's normal step, so a right fruit is not
                // popped in the same turn.
                tap(veg->fruitBubbles[falling]->getPositionX(), veg->fruitBubbles[falling]->getPositionY());
                continue;
            }
        }
        vegetableStep(veg, lastX);
    }
    ASSERT_GE(falling, 0);
    ASSERT_FALSE(veg->isBasketActive) << "the first basket is full";
    eng::Sprite* fruit = veg->bubbleFruits[falling];
    // At least 20 units below its bubble and still above -50: the fruit has left the bubble but
    // has not yet dropped out of the scene.
    ASSERT_LT(fruit->getPositionY(), veg->fruitBubbles[falling]->getPositionY() - 20) << "the fruit is in mid-air";
    ASSERT_GT(fruit->getPositionY(), -50);

    tap(69, 350);  // the second basket
    wait(0.6);
    EXPECT_EQ(veg->wantedFruit, 2);
    for (int i = 0; i < SuperMallVegetableView::BubbleCount; ++i) {
        SCOPED_TRACE(i);
        // Starting a basket must bring fruit and bubble together again: same place, same kind, not
        // popped, and back at the scale of 0.8. The loop covers all bubbles, since the new basket
        // renews the others as well as the falling one.
        EXPECT_EQ(veg->bubbleFruits[i]->getPosition(), veg->fruitBubbles[i]->getPosition());
        EXPECT_NE(veg->fruitBubbles[i]->getTag(), SuperMallVegetableView::Popped);
        EXPECT_EQ(veg->fruitBubbles[i]->getTag(), veg->bubbleFruits[i]->getTag());
        EXPECT_FLOAT_EQ(veg->fruitBubbles[i]->getScaleX(), 0.8f);
    }
    // That bubble can be popped again at once.
    eng::Vec2 p = veg->fruitBubbles[falling]->getPosition();
    tap(p.x, p.y);
    EXPECT_EQ(veg->fruitBubbles[falling]->getTag(), SuperMallVegetableView::Popped);
}

TEST_F(MallEdges, WhileAWrongFruitWaitsOnlyTheDustbinReactsAndTheBasketTakesNothing) {
    auto* veg = firstBasket();
    ASSERT_NE(veg, nullptr);
    const int wanted = veg->wantedFruit;
    const eng::Vec2 in = veg->basketBack->getPosition() - eng::Vec2(0, 10);
    // Picks a kind other than the wanted one within 1 to 5: wanted 1 gives 2, and wanted 5 gives 5
    // % 5 + 1 = 1.
    veg->bubbleFruits[0]->setTag(SuperMallVegetableView::FruitTag + wanted % 5 + 1);
    veg->bubbleFruits[0]->setPosition(in);
    frame();
    ASSERT_TRUE(veg->isWrongFruitWaiting);
    // Remembered so that the next catch can be shown not to replace the fruit that waits for the
    // dustbin.
    const int wrong = veg->caughtFruit;
    // A right fruit falling into the stopped basket is not taken, and a bubble tap pops nothing.
    veg->bubbleFruits[1]->setTag(SuperMallVegetableView::FruitTag + wanted);
    veg->bubbleFruits[1]->setPosition(in);
    frame();
    EXPECT_EQ(veg->basketScore, 0);
    EXPECT_EQ(veg->caughtFruit, wrong);
    eng::Vec2 b = veg->fruitBubbles[3]->getPosition();
    tap(b.x, b.y);
    EXPECT_NE(veg->fruitBubbles[3]->getTag(), SuperMallVegetableView::Popped);
    // The tap on the dustbin ends the wait and sets the paused basket moving again.
    tap(73, 76);
    EXPECT_FALSE(veg->isWrongFruitWaiting);
    EXPECT_FALSE(veg->basketBack->isPaused());
}

}  // namespace

namespace {

TEST_F(MallEdges, ACustomerDroppedShortOrOnAnotherSignGoesBackAndTouchesWaitForTheLock) {
    enterMallFromChooser();
    auto* hub = layer<SuperMallShopsView>();
    ASSERT_NE(hub, nullptr);
    eng::Sprite* c = hub->customerSprites[1];
    // A customer's position is at the feet, so drags take hold half the height above it, in the
    // middle of the picture.
    const float h = c->getContentSize().height;
    // The first 2 s hold every touch, and a customer still walking in from the doors cannot be taken yet.
    ASSERT_TRUE(waitUntil([hub] { return hub->touchLockNode->getNumberOfRunningActions() == 0; }, 3));
    // Still more than 100 units above the entry point, so the drag that follows does fall within
    // the walk in from the doors.
    ASSERT_GT(c->getPositionY(), hub->entryPoints[1].y + 100);
    drag(c->getPosition() + eng::Vec2(0, h / 2), {300, 300}, 0.2f);
    EXPECT_EQ(hub->isDragging, false);
    ASSERT_TRUE(waitUntil(
        [hub, c] {
            return c->getPosition() == hub->entryPoints[1] && hub->touchLockNode->getNumberOfRunningActions() == 0;
        },
        5));
    // The resting place after the walk. A drag let go too early must bring the customer back to
    // exactly this point.
    const eng::Vec2 door = c->getPosition();
    drag(door + eng::Vec2(0, h / 2), {600, 250}, 0.2f);
    EXPECT_EQ(c->getPosition(), door) << "short of the counter: back where the drag began";
    EXPECT_EQ(c->getTag(), SuperMallShopsView::AtDoor);
    drag(door + eng::Vec2(0, h / 2), SuperMallShopsView::CounterPlace + eng::Vec2(0, 2), 0.2f);
    ASSERT_EQ(c->getTag(), SuperMallShopsView::AtCounter);
    ASSERT_TRUE(waitUntil([hub] { return hub->touchLockNode->getNumberOfRunningActions() == 0; }, 3));
    // MallCustomers counts from 0 while the hub's arrays count from 1, so entry 1 here is customer
    // 2 and the sign is the wrong one for customer 1.
    drag(SuperMallShopsView::CounterPlace + eng::Vec2(0, h / 2), MallCustomers[1].signPosition, 0.2f);
    EXPECT_EQ(c->getPosition(), SuperMallShopsView::CounterPlace) << "another customer's sign";
    EXPECT_EQ(c->getTag(), SuperMallShopsView::AtCounter);
    // Reaching the counter does not change the status; it stays 0 until the customer is dropped on
    // the right sign.
    EXPECT_EQ(MallCustomerStatus[1], 0);
}

}  // namespace

namespace {

TEST_F(MallEdges, TheTillAsksTenToFifteenAGoodAndTheNotesPayTheBillExactly) {
    // Goods per shop, with an unused entry at 0 so that the shop number is the index. Shop 1 has 6
    // goods, so its bill must lie between 60 and 90.
    const int goods[] = {0, 6, 4, 3, 7, 5};
    for (int shop = 1; shop <= 5; ++shop) {
        SCOPED_TRACE(shop);
        openAsServed(shop, "SuperMallPaymentView");
        auto* till = layer<SuperMallPaymentView>();
        ASSERT_NE(till, nullptr);
        if (shop == 1) {
            // A good waiting crooked at the scan place cannot be scanned: the scanner does not react.
            ASSERT_TRUE(waitUntil([till] { return till->turningMarker->getPositionX() < 1024; }, 5));
            // The same stroke as in scanAll, but without turning the good first, so the missing
            // turn is what makes the scan fail.
            drag(SuperMallPaymentView::ScannerHome, till->scanItems[1]->getPosition() + eng::Vec2(176, 152), 0.2f);
            EXPECT_NE(till->scanItems[1]->getTag(), SuperMallPaymentView::ScannedTag);
            EXPECT_EQ(till->scanner->getPosition(), SuperMallPaymentView::ScannerHome);
        }
        scanAll();
        ASSERT_EQ(till->scanCount, goods[shop]);
        EXPECT_GE(till->mallBill, 10 * goods[shop]);
        EXPECT_LE(till->mallBill, 15 * goods[shop]);
        ASSERT_TRUE(waitUntil([till] { return till->cashBubble->getScaleX() == 1.0f; }, 3));
        tap(650, 639);
        ASSERT_TRUE(waitUntil([till] { return till->noteCount > 0; }, 2));
        std::vector<int> denominations;
        // Notes count from 1, and a note's tag is its denomination index, the form that sumOf
        // takes.
        for (int n = 1; n <= till->noteCount; ++n) denominations.push_back(till->cashNotes[n]->getTag());
        EXPECT_EQ(MallCash::sumOf(denominations), till->mallBill);
    }
}

TEST_F(MallEdges, ACardDraggedUpwardsStaysAtTheReaderAndSwipesOnlyBelowTheLine) {
    openAsServed(3, "SuperMallPaymentView");
    auto* till = layer<SuperMallPaymentView>();
    ASSERT_NE(till, nullptr);
    scanAll();
    ASSERT_TRUE(waitUntil([till] { return till->cardBubble->getScaleX() == 1.0f; }, 3));
    // The tap on the card bubble chooses to pay by card, and the tap on the card below sends it to
    // the reader.
    tap(346, 636);
    ASSERT_TRUE(waitUntil([till] { return till->card->getScaleX() == 1.0f; }, 3));
    tap(736, 469);
    ASSERT_TRUE(waitUntil(
        [till] {
            return till->payStep == SuperMallPaymentView::CardAtReader && till->card->getNumberOfRunningActions() == 0;
        },
        3));
    // The finger goes up by 207 units, yet the card must stay at its top stop.
    drag({560, 493}, {560, 700}, 0.2f);
    EXPECT_FLOAT_EQ(till->card->getPositionY(), SuperMallPaymentView::CardTop);
    drag({560, 493}, {560, 190}, 0.2f);
    EXPECT_EQ(till->payStep, SuperMallPaymentView::CardAtReader) << "not below the line yet";
    // The card stays where it was let go; the next stroke starts there.
    drag({560, 195}, {560, 180}, 0.2f);
    // A stroke that ends at 190 does not count and one that ends at 180 does, so the line lies
    // between the two.
    EXPECT_EQ(till->payStep, SuperMallPaymentView::CardSwiped);
}

}  // namespace

namespace {

TEST_F(MallEdges, AfterTheFifthPaymentMoreGamesStaysAndReplayStartsANewMallLevel) {
    openAsServed(5, "SuperMallPaymentView");
    // Sets up the state after four payments, so that the one made here is the fifth and ends the
    // level.
    MallCustomersPaymentDone = 4;
    for (int k = 1; k <= 4; ++k) MallCustomerStatus[k] = MallState::Paid;
    recordingHost().calls.clear();
    pay(false);  // ends with a tap on the level-complete form's more-games button
    wait(0.6);
    EXPECT_EQ(sceneName(), "SuperMallPaymentView");
    EXPECT_EQ(hostCalls("showMore"), 1);
    // The count goes back to 0 as the level ends, before replay is tapped.
    EXPECT_EQ(MallCustomersPaymentDone, 0);
    tap(312, 259);
    ASSERT_TRUE(waitUntil([this] { return sceneName() == "SuperMallShopsView" && !fading(); }, 2));
    EXPECT_EQ(MallLevelStatus, 1) << "the hub begins the new level in its first phase";
    auto* hub = layer<SuperMallShopsView>();
    ASSERT_NE(hub, nullptr);
    leadCustomer(1);
    EXPECT_EQ(MallCustomerStatus[1], MallState::MustShop);
}

TEST_F(MallEdges, ATillOpenedForNoServedCustomerGoesStraightToTheChoiceAndAZeroBill) {
    // Shop 0 stands for no customer: there is nothing to scan, so the till must go on to the
    // payment choice by itself.
    openAsServed(0, "SuperMallPaymentView");
    auto* till = layer<SuperMallPaymentView>();
    ASSERT_NE(till, nullptr);
    ASSERT_TRUE(waitUntil([till] { return till->cashBubble->getScaleX() == 1.0f; }, 3));
    EXPECT_EQ(till->scanCount, 0);
    tap(650, 639);
    // With a bill of 0 there are no notes to drag, so choosing cash must lead to CashPaid without
    // another touch.
    ASSERT_TRUE(waitUntil([till] { return till->payStep == SuperMallPaymentView::CashPaid; }, 3));
    EXPECT_EQ(till->noteCount, 0);
}

}  // namespace
