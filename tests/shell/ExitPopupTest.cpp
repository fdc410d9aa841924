// The exit popup played through taps: where yes leads from each set of navigation flags, and what no resumes.

#include <functional>
#include <ostream>

#include "ShellTestScenes.hpp"
#include "engine/Engine.hpp"
#include "engine/Sprite.hpp"
#include "shell/ExitPopoupView.hpp"
#include "shell/GameState.hpp"

using namespace shell_test;

namespace {

// The three buttons stand in one row, 120 apart, with more games between yes and no.
const eng::Vec2 kYes{670, 115}, kNo{910, 115}, kMore{790, 115};

struct RouteRow {
    const char* name;
    std::function<void()> flags;
    const char* scene;
    int wallet;       // TotalBalance afterwards
    int savedWallet;  // "BOOL_coins" afterwards, -1 when it must not be written
    bool soundsStop;
};

void PrintTo(const RouteRow& row, std::ostream* os) { *os << row.name; }

class ExitPopupRoute : public ShellLayersTest, public ::testing::WithParamInterface<RouteRow> {};

// Each row starts from a wallet of 70 and a cart of 30. Just the refund row ends at 70 + 30 = 100,
// and the others keep 70 and must not write the saved wallet.
TEST_P(ExitPopupRoute, YesLeadsByTheFlagsAndActsOnce) {
    const RouteRow& row = GetParam();
    TotalBalance = 70;
    CurrShopTotal = 30;
    itemQuantity[101] = 2;
    // Items of two different levels, 1 and 9, so that emptying the cart of a single level would
    // not be enough to pass.
    itemQuantity[905] = 1;
    // The flags are set before the scene is built, so the scene and the popup both start with them
    // in place.
    row.flags();
    start(TestShop::createScene());

    // The popup is added by hand because the back key is held by some of these flags, such as
    // isFromMiniGames. The test therefore has to raise isExitShow itself.
    isExitShow = true;
    sceneLayer()->addChild(ExitPopoupView::create(), 101);
    wait(0.1);
    EXPECT_TRUE(eng::store().getBoolForKey("rectads"));
    EXPECT_EQ(hostCalls("sendLevelEvents", "BtnBack"), 1);
    // Taken after the popup is up, so stops made while the scene and popup were being built do not
    // count towards the yes button.
    int stopsBefore = stopAllCount();

    tap(kYes.x, kYes.y);
    wait(0.1);
    tap(kYes.x, kYes.y);  // a second tap during the fade changes nothing
    wait(0.25);

    EXPECT_FALSE(fading()) << "a second scene switch was started";
    EXPECT_EQ(sceneName(), row.scene);
    EXPECT_FALSE(isExitShow);
    EXPECT_FALSE(eng::store().getBoolForKey("rectads"));
    // Still one event after two taps, so the second tap is dropped before anything is reported.
    EXPECT_EQ(hostCalls("sendLevelEvents", "ExitY"), 1);
    EXPECT_EQ(TotalBalance, row.wallet);
    // A row of -1 asks that the key be absent. For the other case -1 is passed as the default, so
    // a missing key cannot be mistaken for a saved sum.
    if (row.savedWallet < 0) {
        EXPECT_FALSE(eng::store().hasKey("BOOL_coins"));
    } else {
        EXPECT_EQ(eng::store().getIntegerForKey("BOOL_coins", -1), row.savedWallet);
        EXPECT_EQ(CurrShopTotal, 0);
        EXPECT_EQ(itemQuantity[101], 0);
        EXPECT_EQ(itemQuantity[905], 0);
    }
    // A false in soundsStop checks nothing. It does not claim that the sounds keep playing.
    if (row.soundsStop) {
        EXPECT_GT(stopAllCount(), stopsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ExitPopupRoute,
    ::testing::Values(RouteRow{"CoinCatch",
                               [] {
                                   // Both flags are set to fix their precedence: the coin screen
                                   // wins and leads to MainScreen, where the mall flag alone would
                                   // lead to ChooseLevelScreen.
                                   isCoinScreen = true;
                                   isMallView = true;
                               },
                               "MainScreen", 70, -1, false},
                      RouteRow{"MallWithCustomer",
                               [] {
                                   isMallView = true;
                                   // This value is what separates the row from
                                   // MallWithoutCustomer: with it yes returns to the mall's shops,
                                   // without it to the level choice.
                                   selectedShopForPayment = 3;
                               },
                               "SuperMallShopsView", 70, -1, false},
                      RouteRow{"MallWithoutCustomer", [] { isMallView = true; }, "ChooseLevelScreen", 70, -1, false},
                      RouteRow{"HiddenObjects",
                               [] {
                                   // The hidden-object flag must be tested ahead of the mini-game
                                   // flag, which alone leads to MiniGamesLevelScreen.
                                   isHiddenObjectView = true;
                                   isFromMiniGames = true;
                               },
                               "ChooseLevelScreen", 70, -1, false},
                      RouteRow{"MiniGame",
                               [] {
                                   // Here the mini-game flag outranks the vending flag. The 12
                                   // coinpoints must not reach the wallet, which stays at 70.
                                   isFromMiniGames = true;
                                   isFromVendingView = true;
                                   coinpoints = 12;
                               },
                               "MiniGamesLevelScreen", 70, -1, true},
                      RouteRow{"Vending", [] { isFromVendingView = true; }, "LevelScreenVendingView", 70, -1, true},
                      RouteRow{"ShopVisitIsRefunded", [] {}, "LevelScreen", 100, 100, true},
                      RouteRow{"FromMenus", [] { isFromMainScreen = true; }, "ChooseLevelScreen", 70, -1, true}),
    [](const ::testing::TestParamInfo<RouteRow>& info) { return std::string(info.param.name); });

class ExitPopupPlay : public ShellLayersTest {};

// Uses the flags of the MiniGame row and checks what the route table does not: the 12 coins of the
// round are thrown away and isFromMiniGames is cleared, so the next scene does not start as a
// mini-game.
TEST_F(ExitPopupPlay, MiniGameBranchDropsTheRoundsCoinsAndClearsItsFlag) {
    isFromMiniGames = true;
    isFromVendingView = true;
    coinpoints = 12;
    start(TestShop::createScene());
    isExitShow = true;
    sceneLayer()->addChild(ExitPopoupView::create(), 101);
    wait(0.1);
    tap(kYes.x, kYes.y);
    wait(0.4);
    EXPECT_EQ(coinpoints, 0);
    EXPECT_FALSE(isFromMiniGames);
}

// The popup holds the clock while it is up, but no may restart only a clock that was running when
// the popup opened. With the help panel open the clock was already paused and must stay at 28;
// otherwise two more ticks bring it to 26.
TEST_F(ExitPopupPlay, NoResumesAPausedCountdownOnlyWhenItWasRunning) {
    for (bool helpOpen : {false, true}) {
        SCOPED_TRACE(helpOpen ? "help panel open" : "countdown running");
        start(CountdownGame::createScene());
        auto* game = findNode<CountdownGame>(sceneLayer());
        ASSERT_NE(game, nullptr);
        game->startCountdown();
        // Two one-second ticks, with 0.02 seconds to spare so that the second one has surely
        // landed.
        wait(2.02);
        ASSERT_EQ(game->clock, 28);
        if (helpOpen) {
            game->isHelpPanelOpen = true;
            game->countdown->pause();  // the help panel holds the clock
        }

        backKey();
        ASSERT_TRUE(isExitShow);
        ASSERT_EQ(countNodes<ExitPopoupView>(game), 1);
        // Long enough for three ticks, so a clock that was not held would read 25.
        wait(3);
        EXPECT_EQ(game->clock, 28) << "the clock runs behind the exit popup";

        tap(kNo.x, kNo.y);
        EXPECT_FALSE(isExitShow);
        EXPECT_FALSE(eng::store().getBoolForKey("rectads"));
        EXPECT_EQ(countNodes<ExitPopoupView>(game), 0);
        wait(2.02);
        EXPECT_EQ(game->clock, helpOpen ? 28 : 26);
        EXPECT_EQ(sceneName(), "CountdownGame");
    }
    // Counted over both passes, one no in each.
    EXPECT_EQ(hostCalls("sendLevelEvents", "ExitN"), 2);
}

TEST_F(ExitPopupPlay, NoOverASceneThatIsNotAGameOnlyCloses) {
    // A stale mini-game flag must not make the popup treat its opener as a game.
    start(TestShop::createScene());
    // Set after the scene has started, so the flag is stale: the popup sees it while its opener is
    // a plain shop. No must therefore look at what the opener is and not trust the flag.
    isFromMiniGames = true;
    WhichMiniGameSelected = 6;
    isExitShow = true;
    sceneLayer()->addChild(ExitPopoupView::create(), 101);
    wait(0.1);
    tap(kNo.x, kNo.y);
    wait(0.5);
    EXPECT_EQ(sceneName(), "TestShop");
    EXPECT_EQ(countNodes<ExitPopoupView>(sceneLayer()), 0);
    EXPECT_FALSE(isExitShow);
}

TEST_F(ExitPopupPlay, MoreGamesButtonShowsOnlyWhenTheHostAllowsIt) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "isMoreShow set" : "isMoreShow clear");
        // Written before the popup is created, so it is already in the store when the popup sets
        // up its buttons.
        eng::store().setBoolForKey("isMoreShow", allowed);
        start(TestShop::createScene());
        isExitShow = true;
        sceneLayer()->addChild(ExitPopoupView::create(), 101);
        wait(0.1);
        int before = hostCalls("showMore");
        tap(kMore.x, kMore.y);
        wait(1.1);
        EXPECT_EQ(hostCalls("showMore") - before, allowed ? 1 : 0);
        EXPECT_TRUE(isExitShow) << "more games leaves the popup up";
    }
    // One event over both passes: the tap in the pass without the button reports nothing.
    EXPECT_EQ(hostCalls("sendLevelEvents", "ExitM"), 1);
}

// The first press opens the popup through the control layer. The second one acts on the popup and
// is not the same as no: the sounds are stopped, but the popup and isExitShow stay.
TEST_F(ExitPopupPlay, BackKeyOnThePopupSilencesAndKeepsIt) {
    start(TestShop::createScene());
    backKey();
    ASSERT_EQ(countNodes<ExitPopoupView>(sceneLayer()), 1);
    int stops = stopAllCount();
    backKey();
    EXPECT_GT(stopAllCount(), stops);
    EXPECT_EQ(countNodes<ExitPopoupView>(sceneLayer()), 1);
    EXPECT_TRUE(isExitShow);
}

}  // namespace
