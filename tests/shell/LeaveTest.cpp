// The one way out of a scene, played: once a scene asks to leave, nothing in it acts again, and a second
// finger never steers the first one's drag.

#include "checkout/CashierView.hpp"
#include "menus/CoinsCollect.hpp"
#include "menus/MiniGamesLevelScreen.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/ExitPopoupView.hpp"
#include "shell/GameState.hpp"
#include "shops/BabyShop.hpp"
#include "tests/support/SceneFixture.hpp"

namespace {

const eng::Vec2 kYes{670, 115}, kCheckout{837, 50};

class LeaveTest : public SceneFixture {
protected:
    const ShopProfile shop = BabyShop::makeProfile();

    int exitPopups() const { return countNodes<ExitPopoupView>(sceneLayer()); }
    // The books of a visit: the saved wallet is wallet + unpaid visit, and the visit is what the cart is worth.
    void expectBooks(int wallet) {
        EXPECT_EQ(TotalBalance + CurrShopTotal, wallet);
        EXPECT_EQ(CurrShopTotal, CoinLedger::cartValue());
        EXPECT_EQ(storedWallet(), wallet);
    }
    void openShop(int wallet) {
        startVisit(wallet);
        open("BabyShop");
        wait(1.1);
    }
};

// A back key in the frame between a scene change being asked for and its fade starting used to open an exit
// popup that left with the scene, and the next scene started with isExitShow set and no popup.
TEST_F(LeaveTest, ABackKeyWhileAChangeIsAskedForOpensNoPopupAndTheNextSceneStaysAlive) {
    // The coin catch's try-again button.
    open("CoinsCollect");
    wait(1.5);
    tap(512, 140);
    layer<CoinsCollect>()->secondsLeft = 2;
    wait(5);
    ASSERT_EQ(layer<CoinsCollect>()->gameState, CoinsCollect::TimeUp);
    down(362, 170);
    backKey();
    up(362, 170);
    EXPECT_EQ(exitPopups(), 0);
    wait(0.6);
    EXPECT_EQ(sceneName(), "CoinsCollect");
    EXPECT_FALSE(isExitShow);
    wait(1.5);
    tap(512, 140);
    wait(0.4);
    EXPECT_EQ(layer<CoinsCollect>()->popup->getScale(), 0.0f) << "the new catch takes its start button";

    // The exit popup's yes over the catch, then the back key in the same frame: the title screen still plays.
    backKey();
    wait(0.2);
    ASSERT_EQ(exitPopups(), 1);
    down(kYes.x, kYes.y);
    up(kYes.x, kYes.y);
    backKey();
    wait(0.5);
    EXPECT_EQ(sceneName(), "MainScreen");
    EXPECT_FALSE(isExitShow);
    tap(690, 415);
    wait(1.3);
    EXPECT_EQ(sceneName(), "CoinsCollect");
}

// After the exit popup's yes the shop went on selling during the fade, and the coins turned up unpaid later.
TEST_F(LeaveTest, AShopLeftByTheExitPopupSellsNothingDuringTheFade) {
    openShop(500);
    buy(shop, 1);
    backKey();
    wait(0.2);
    tap(kYes.x, kYes.y);
    dragUnit(shop, 2, bagPoint(shop), 1, 0.2f);
    wait(1);
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_EQ(TotalBalance, 500);
    EXPECT_EQ(itemQuantity[102], 0);
    expectBooks(500);
}

// The back key or the exit button and yes during the checkout's bounce refunded the visit, and then the receipt
// opened empty.
TEST_F(LeaveTest, TheCheckoutBounceTakesNoExitPopup) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "back key" : "exit button");
        openShop(500);
        buy(shop, 1);
        tap(kCheckout.x, kCheckout.y);
        if (byKey)
            backKey();
        else
            tap(60, 620);
        wait(0.1);
        EXPECT_EQ(exitPopups(), 0);
        EXPECT_FALSE(isExitShow);
        tap(kYes.x, kYes.y);
        wait(1.2);
        EXPECT_EQ(sceneName(), "CashierView");
        ASSERT_NE(layer<CashierView>(), nullptr);
        EXPECT_EQ(layer<CashierView>()->rowCount, 1);
        expectBooks(500);
    }
}

// A unit held by one finger while another tapped checkout was charged during the fade, after the receipt had
// been built.
TEST_F(LeaveTest, AUnitHeldThroughTheCheckoutIsNotCharged) {
    openShop(500);
    buy(shop, 1);
    const eng::Vec2 from = homeOf(shop, 2), bag = bagPoint(shop);
    down(from.x, from.y, 0);
    move(from.x + 20, from.y - 20, 0);
    tap(kCheckout.x, kCheckout.y);  // the second finger
    wait(0.6);
    ASSERT_TRUE(fading());
    move(bag.x, bag.y, 0);
    up(bag.x, bag.y, 0);
    wait(1);
    ASSERT_NE(layer<CashierView>(), nullptr);
    EXPECT_EQ(itemQuantity[102], 0);
    EXPECT_EQ(layer<CashierView>()->grandTotal, CurrShopTotal);
    expectBooks(500);
}

TEST_F(LeaveTest, ASecondFingerNeitherMovesNorEndsTheFirstFingersDrag) {
    openShop(500);
    BabyShop* babyShop = layer<BabyShop>();
    const eng::Vec2 from = homeOf(shop, 3), bag = bagPoint(shop);
    down(from.x, from.y, 0);
    move(from.x, from.y - 40, 0);
    down(900, 700, 1);
    move(bag.x, bag.y, 1);
    up(bag.x, bag.y, 1);
    EXPECT_TRUE(babyShop->isDragging);
    EXPECT_EQ(babyShop->shelf.items[3][1]->getPosition(), eng::Vec2(from.x, from.y - 40));
    EXPECT_EQ(itemQuantity[103], 0);
    move(bag.x, bag.y, 0);
    up(bag.x, bag.y, 0);
    EXPECT_EQ(itemQuantity[103], 1);

    // A cancelled touch ends the drag as a release does.
    const eng::Vec2 other = homeOf(shop, 4);
    down(other.x, other.y, 0);
    move(bag.x, bag.y, 0);
    cancel(0);
    EXPECT_FALSE(babyShop->isDragging);
    EXPECT_EQ(itemQuantity[104], 1);
    expectBooks(500);
}

// A double tap on a strip icon is one choice: one advert at most, one count of AdsCount.
TEST_F(LeaveTest, ADoubleTapOnAStripIconIsOneChoice) {
    launch();
    isFirstTime = false;
    open("LevelScreen");
    wait(2.1);
    recordingHost().calls.clear();
    tap(484, 413);
    wait(0.1);
    tap(484, 413);
    wait(1.1);
    EXPECT_EQ(sceneName(), "BabyShop");
    EXPECT_EQ(hostCalls("showInterstitial"), 1);

    AdsCount = 1;
    open("MiniGamesLevelScreen");
    wait(2.1);
    recordingHost().calls.clear();
    auto* games = layer<MiniGamesLevelScreen>();
    const eng::Vec2 icon = games->strip->convertToWorldSpace(games->icons[0]->getPosition());
    tap(icon.x, icon.y);
    wait(0.1);
    tap(icon.x, icon.y);
    EXPECT_EQ(AdsCount, 2);
    EXPECT_EQ(hostCalls("showInterstitial"), 1);
    wait(1.1);
    EXPECT_EQ(sceneName(), "GunShootPlay");
    EXPECT_EQ(WhichMiniGameSelected, 1);
}

}  // namespace
