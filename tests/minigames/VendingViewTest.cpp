// The vending machine played: choosing, exact payment with play coins, boxing every candy, the result popup and
// the ways out, and that none of it touches the wallet or the shops.

#include <gtest/gtest.h>

#include <set>

#include "minigames/VendingView.hpp"
#include "shell/ExitPopoupView.hpp"
#include "shell/GameState.hpp"
#include "tests/support/Play.hpp"
#include "tests/support/SceneFixture.hpp"

using namespace testing_support;

namespace {

const eng::Vec2 kUpperMinus{317, 488}, kUpperPlus{411, 488}, kLowerMinus{317, 346}, kLowerPlus{411, 346};
const eng::Vec2 kDone{366, 287}, kBox{884, 100};
const eng::Vec2 kCandyDrop[3] = {{}, {523, 191}, {669, 150}};
const eng::Vec2 kReplay{512, 240}, kLevel{292, 240}, kMore{732, 240};

class VendingTest : public SceneFixture {
protected:
    VendingView* machine() const { return layer<VendingView>(); }

    // A later launch with a wallet, so the exit popup leads where a player who came from the menus would go.
    void laterLaunch() {
        if (launched_) return;
        beforeLaunch("pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int 321\n");
        launch();
        launched_ = true;
    }
    void openMachine() {
        laterLaunch();
        open("VendingView");
        wait(0.6);
        ASSERT_NE(machine(), nullptr);
    }
    // Taps the plus buttons: two-coin candies on the upper row, one-coin candies on the lower.
    void choose(int twoCoin, int oneCoin) {
        for (int i = 0; i < twoCoin; ++i) tap(kUpperPlus.x, kUpperPlus.y);
        for (int i = 0; i < oneCoin; ++i) tap(kLowerPlus.x, kLowerPlus.y);
    }
    // A coin (1, 2 or 3, worth 1, 2 and 5) dragged into a slot and its flight waited out.
    void pay(int coin, int slot = 1) {
        drag(VendingView::CoinHomes[coin], VendingView::SlotPoints[slot], 0.3f);
        wait(1.1);
    }
    // Every candy bought dragged from its drop into the box, one after another.
    void boxAll() {
        for (int kind = 2; kind >= 1; --kind) {
            const int bought = kind == 2 ? machine()->candy2Count : machine()->candy1Count;
            for (int i = 0; i < bought; ++i) {
                drag(kCandyDrop[kind], kBox, 0.2f);
                wait(0.1);
            }
        }
    }
    bool launched_ = false;
    int exitPopups() const { return countNodes<ExitPopoupView>(sceneLayer()); }

    // Each voice clip starts only after the one before it was stopped.
    void expectVoicesOneAtATime() {
        static const std::set<std::string> voices = {
            "tap-on-the-plus-button.mp3",   "drag-and-drop-total-coins-into.mp3",
            "oops-you-can-add-maximum.mp3", "drag-and-drop-candies-into-the.mp3",
            "Random_vocal_4.mp3",           "Random_vocal_5.mp3",
            "Random_vocal_6.mp3",           "Random_vocal_7.mp3"};
        unsigned talking = 0;
        int clips = 0;
        for (const auto& r : audio().records) {
            if (r.op == "stop" && r.id == talking) talking = 0;
            if (r.op != "effect" || !voices.count(r.file)) continue;
            EXPECT_EQ(talking, 0u) << r.file << " started over a clip still playing";
            talking = r.id;
            ++clips;
        }
        EXPECT_GE(clips, 4);
    }
};

}  // namespace

TEST_F(VendingTest, ChoosesPaysExactlyBoxesEveryCandyAndLeavesTheWalletAlone) {
    // What the shops and the mini-games own, set before the machine opens.
    laterLaunch();
    coinpoints = 17;
    CurrShopTotal = 9;
    itemQuantity[101] = 2;
    openMachine();
    const std::string storeBefore = store();
    VendingView* v = machine();

    // 3 two-coin and 4 one-coin candies cost 10.
    choose(3, 4);
    EXPECT_EQ(v->candiesLeft, 7);
    EXPECT_EQ(v->amountDue, 10);
    EXPECT_EQ(v->payLabel->getString(), "PAY : 10$");
    EXPECT_EQ(v->countLabels[2]->getString(), "3");
    EXPECT_EQ(v->countLabels[1]->getString(), "4");

    tap(kDone.x, kDone.y);
    wait(0.8);
    EXPECT_TRUE(v->isPaying);
    EXPECT_EQ(v->doneButton->getScale(), 0.0f) << "the Done button shrinks away and uncovers the pay label";

    // 5, 2, 2 and 1 pay it; the last coin releases the purchase, and the coins never leave their places.
    const int coins[] = {3, 2, 2, 1};
    const int dueAfter[] = {5, 3, 1, 0};
    for (int k = 0; k < 4; ++k) {
        pay(coins[k], k % 2 + 1);
        EXPECT_EQ(v->amountDue, dueAfter[k]);
        EXPECT_EQ(v->isPaid, dueAfter[k] == 0);
    }
    EXPECT_EQ(v->payLabel->getString(), "PAY : 0$");
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(v->coins[c]->getPosition(), VendingView::CoinHomes[c]);
    for (int i = 1; i <= VendingView::MaxCandies; ++i) {
        EXPECT_EQ(v->candies[2][i]->getScale(), i <= 3 ? 1.0f : 0.0f) << "two-coin candy " << i;
        EXPECT_EQ(v->candies[1][i]->getScale(), i <= 4 ? 1.0f : 0.0f) << "one-coin candy " << i;
    }
    wait(2);
    EXPECT_TRUE(played("drag-and-drop-candies-into-the.mp3"));
    EXPECT_FLOAT_EQ(v->trayFronts[1]->getPositionY(), 293) << "the tray fronts slide up 100";

    boxAll();
    EXPECT_EQ(v->candiesLeft, 0);
    EXPECT_EQ(v->candies[2][1]->getOpacity(), 254);
    EXPECT_EQ(v->candies[1][4]->getOpacity(), 254);
    wait(0.8);
    EXPECT_EQ(v->candies[2][3]->getPosition(), VendingView::BoxPlaces[3]) << "each candy lands on its own place";
    EXPECT_LT(v->resultPopup->getScale(), 1.0f);
    wait(0.8);
    EXPECT_EQ(v->resultPopup->getScale(), 1.0f);
    EXPECT_GE(v->praiseVocal, 4);
    EXPECT_LE(v->praiseVocal, 7);
    EXPECT_TRUE(played("Random_vocal_" + std::to_string(v->praiseVocal) + ".mp3"));
    expectVoicesOneAtATime();

    // The play money never reached the wallet, the pay-out, the cart or the store.
    EXPECT_EQ(TotalBalance, 321);
    EXPECT_EQ(coinpoints, 17);
    EXPECT_EQ(CurrShopTotal, 9);
    EXPECT_EQ(itemQuantity[101], 2);
    EXPECT_EQ(store(), storeBefore);

    // The Level button leads to the activity chooser.
    tap(kLevel.x, kLevel.y);
    wait(0.6);
    EXPECT_EQ(sceneName(), "ChooseLevelScreen");
}

TEST_F(VendingTest, CountButtonsCapAtTenAndDieOnceDoneIsTapped) {
    openMachine();
    VendingView* v = machine();

    // Minus at 0 and Done with nothing chosen change nothing.
    tap(kUpperMinus.x, kUpperMinus.y);
    tap(kLowerMinus.x, kLowerMinus.y);
    tap(kDone.x, kDone.y);
    wait(0.5);
    EXPECT_EQ(v->candy2Count + v->candy1Count, 0);
    EXPECT_FALSE(v->isPaying);
    EXPECT_EQ(v->doneButton->getScale(), 1.0f);

    // Ten in any mix is the most; then both plus buttons only warn, and still bounce and click.
    choose(6, 6);
    EXPECT_EQ(v->candy2Count, 6);
    EXPECT_EQ(v->candy1Count, 4);
    EXPECT_EQ(v->amountDue, 16);
    EXPECT_TRUE(played("oops-you-can-add-maximum.mp3"));
    tap(kUpperMinus.x, kUpperMinus.y);
    tap(kLowerPlus.x, kLowerPlus.y);
    EXPECT_EQ(v->candy2Count, 5);
    EXPECT_EQ(v->candy1Count, 5);
    EXPECT_EQ(v->countLabels[1]->getString(), "5");

    tap(kDone.x, kDone.y);
    wait(0.8);
    for (eng::Vec2 b : {kUpperMinus, kUpperPlus, kLowerMinus, kLowerPlus}) tap(b.x, b.y);
    EXPECT_EQ(v->candy2Count, 5);
    EXPECT_EQ(v->candy1Count, 5);
    EXPECT_EQ(v->amountDue, 15);
    expectVoicesOneAtATime();
}

TEST_F(VendingTest, ACoinWorthMoreThanIsDueFliesBackAndOnlyTheExactAmountReleasesTheCandies) {
    struct Case {
        const char* what;
        int twoCoin, oneCoin;
        std::vector<int> coins;  // 1, 2, 3 worth 1, 2, 5
        int due;                 // left after the coins
    } cases[] = {
        {"5 and 5 pay 10", 3, 4, {3, 3}, 0},
        {"a 5 offered when 4 is due flies back", 2, 0, {3}, 4},
        {"2 then 5 for 4: the 5 flies back", 1, 2, {2, 3}, 2},
        {"a 1 pays 1", 0, 1, {1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openMachine();
        VendingView* v = machine();
        choose(c.twoCoin, c.oneCoin);
        tap(kDone.x, kDone.y);
        wait(0.8);
        for (int coin : c.coins) pay(coin);
        EXPECT_EQ(v->amountDue, c.due);
        EXPECT_EQ(v->isPaid, c.due == 0);
        EXPECT_EQ(v->candies[1][1]->getScale(), c.due == 0 && c.oneCoin > 0 ? 1.0f : 0.0f);
        EXPECT_EQ(v->draggedCoinSprite->getPosition(), FarAwayPosition) << "the dragged coin is parked again";
        EXPECT_EQ(v->draggedCoinSprite->getOpacity(), 255);
        EXPECT_TRUE(eng::director()->eventDispatcher().isEnabled());
    }

    // A coin dropped beside the slots goes home and pays nothing; coins are dead before Done and after payment.
    openMachine();
    VendingView* v = machine();
    choose(0, 2);
    pay(1);
    EXPECT_EQ(v->amountDue, 2) << "no coin is taken before Done";
    tap(kDone.x, kDone.y);
    wait(0.8);
    drag(VendingView::CoinHomes[1], {600, 420}, 0.3f);
    wait(0.6);
    EXPECT_EQ(v->amountDue, 2);
    pay(2, 2);
    EXPECT_TRUE(v->isPaid);
    pay(1);
    EXPECT_EQ(v->amountDue, 0);
    EXPECT_FALSE(v->isDraggingCoin);
}

TEST_F(VendingTest, ACandyDroppedOutsideTheBoxStaysAndMovesOnWithTheNextDrag) {
    openMachine();
    VendingView* v = machine();
    choose(1, 0);
    tap(kDone.x, kDone.y);
    wait(0.8);
    pay(2);
    ASSERT_TRUE(v->isPaid);

    drag(kCandyDrop[2], {700, 500}, 0.2f);
    EXPECT_EQ(v->candies[2][1]->getPosition(), (eng::Vec2{700, 500}));
    EXPECT_TRUE(v->isDraggingCandy);
    EXPECT_EQ(v->candiesLeft, 1);
    // The next drag starts far from it and still carries it, into the box this time.
    drag({200, 600}, kBox, 0.2f);
    EXPECT_EQ(v->candiesLeft, 0);
    EXPECT_FALSE(v->isDraggingCandy);

    // The boxed last candy never counts again: dragging at it and at the box opens one popup, once.
    wait(0.8);
    drag(VendingView::BoxPlaces[1], kBox, 0.1f);
    drag(kBox, {600, 500}, 0.1f);
    EXPECT_EQ(v->candiesLeft, 0);
    EXPECT_EQ(v->candies[2][1]->getPosition(), VendingView::BoxPlaces[1]);
    wait(1);
    EXPECT_EQ(v->resultPopup->getScale(), 1.0f);
    int praises = 0;
    for (const auto& r : audio().records)
        if (r.op == "effect" && r.file.rfind("Random_vocal_", 0) == 0) ++praises;
    EXPECT_EQ(praises, 1);
}

TEST_F(VendingTest, TheResultPopupReplaysOnceAndOffersMoreGames) {
    openMachine();
    choose(0, 1);
    tap(kDone.x, kDone.y);
    wait(0.8);
    pay(1);
    drag(kCandyDrop[1], kBox, 0.2f);
    wait(1.1);
    // While the popup grows, nothing under it and none of its buttons reacts.
    tap(kReplay.x, kReplay.y);
    EXPECT_EQ(sceneName(), "VendingView");
    EXPECT_FALSE(fading());
    wait(0.5);

    tap(kMore.x, kMore.y);
    EXPECT_EQ(hostCalls("showMore"), 1);
    EXPECT_EQ(sceneName(), "VendingView");

    VendingView* first = machine();
    tap(kReplay.x, kReplay.y);
    tap(kReplay.x, kReplay.y);
    EXPECT_TRUE(fading());
    wait(0.6);
    VendingView* second = machine();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->candiesLeft, 0);
    EXPECT_EQ(second->resultPopup->getScale(), 0.0f);
    EXPECT_TRUE(isFromVendingView);
    wait(1);
    EXPECT_EQ(sceneName(), "VendingView") << "one replay, not two";
}

TEST_F(VendingTest, TheBackKeyOpensOneExitPopupWhoseYesReturnsToTheEntryScreen) {
    openMachine();
    VendingView* v = machine();
    choose(2, 0);
    backKey();
    backKey();
    EXPECT_EQ(exitPopups(), 1);
    EXPECT_TRUE(isExitShow);
    // The machine takes no touch under the popup.
    tap(kUpperPlus.x, kUpperPlus.y);
    EXPECT_EQ(v->candy2Count, 2);
    wait(0.5);
    tap(670, 115);
    wait(0.5);
    EXPECT_EQ(sceneName(), "LevelScreenVendingView");
    EXPECT_FALSE(isExitShow);
}

// From the chooser through the entry screen to the boxed candy and back to the chooser, on the headless driver.
TEST(VendingRoad, FromTheChooserToTheBoxAndBack) {
    PlayResult r = play(
        "pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int 40\n"
        "wait 6\ntap 690 415\nwait 2.3\ntap 596 95\nwait 0.6\nstate\n"
        "tap 462 384\nwait 1.1\nstate\n"
        "tap 411 346\ntap 411 346\ntap 366 287\nwait 0.8\n"
        "drag 380 217 524 287 0.3\nwait 1.1\nstate\n"
        "drag 523 191 884 100 0.2\ndrag 523 191 884 100 0.2\nwait 1.6\n"
        "tap 292 240\nwait 0.6\nstate\nstore\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 5u);
    EXPECT_EQ(jsonString(r.lines[0], "scene"), "LevelScreenVendingView");
    EXPECT_EQ(jsonString(r.lines[1], "scene"), "VendingView");
    EXPECT_TRUE(jsonBool(r.lines[1], "isFromVendingView"));
    EXPECT_EQ(jsonInt(r.lines[2], "TotalBalance"), 40);
    EXPECT_EQ(jsonString(r.lines[3], "scene"), "ChooseLevelScreen");
    EXPECT_EQ(jsonInt(r.lines[3], "TotalBalance"), 40);
    EXPECT_EQ(jsonInt(r.lines[4], "BOOL_coins"), 40);
}
