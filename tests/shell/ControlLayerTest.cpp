// The control layer played through taps and keys: the back key's gates, the exit and skip buttons, and the
// insufficient-coins popup with its rewarded video and its way to the mini-games.

#include <functional>
#include <ostream>

#include "ShellTestScenes.hpp"
#include "engine/Engine.hpp"
#include "shell/ExitPopoupView.hpp"
#include "shell/GameState.hpp"
#include "shell/setting_penal.hpp"

using namespace shell_test;

namespace {

// The gate runs on the live panel after the scene has started, so a row can either set a global
// flag or drive the panel itself, as the last two rows do.
struct GateRow {
    const char* name;
    std::function<void(setting_penal*)> gate;
    int popups;  // exit popups up after the back key
};

// googletest finds this overload through the argument's namespace and prints the row's name in
// failure messages instead of the struct's raw bytes.
void PrintTo(const GateRow& row, std::ostream* os) { *os << row.name; }

class BackKeyGate : public ShellLayersTest, public ::testing::WithParamInterface<GateRow> {};

// The popups are counted as nodes under the shop, so a second one stacked on the first would read
// 2 and fail the ExitAlreadyOpen row. The flags are checked just for rows that expect a popup; a
// blocked row says nothing about them.
TEST_P(BackKeyGate, OpensTheExitPopupOnlyWhenNoGateIsSet) {
    start(TestShop::createScene());
    auto* shop = findNode<TestShop>(sceneLayer());
    GetParam().gate(shop->settingPanel);
    backKey();
    wait(0.1);
    EXPECT_EQ(countNodes<ExitPopoupView>(shop), GetParam().popups);
    if (GetParam().popups > 0) {
        EXPECT_TRUE(isExitShow);
        EXPECT_TRUE(eng::store().getBoolForKey("rectads"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gates, BackKeyGate,
    ::testing::Values(GateRow{"NoGate", [](setting_penal*) {}, 1},
                      GateRow{"InMiniGame", [](setting_penal*) { isFromMiniGames = true; }, 0},
                      GateRow{"InVending", [](setting_penal*) { isFromVendingView = true; }, 0},
                      GateRow{"CakePacking", [](setting_penal*) { isLayerCakePack = true; }, 0},
                      GateRow{"CompletionPopup", [](setting_penal*) { isCompletePopupShowing = true; }, 0},
                      // Already open: the second press opens no second popup.
                      GateRow{"ExitAlreadyOpen",
                              [](setting_penal* p) {
                                  p->Level_page();
                                  // A failed ASSERT returns from this lambda alone. The test body
                                  // still goes on to press the back key, so one failure here can
                                  // bring others after it.
                                  ASSERT_TRUE(isExitShow);
                              },
                              1},
                      // The insufficient-coins popup does not hold the back key.
                      GateRow{"OverCoinsPopup", [](setting_penal* p) { p->InSufficientCoinShow(); }, 1}),
    [](const ::testing::TestParamInfo<GateRow>& info) { return std::string(info.param.name); });

class ControlLayerPlay : public ShellLayersTest {};

// The flag is set before the scene starts, and the same tap is judged in both passes: one popup in
// the shop, none in a mini-game, with isExitShow following the popup.
TEST_F(ControlLayerPlay, ExitButtonOpensThePopupExceptInMiniGames) {
    for (bool inGame : {false, true}) {
        SCOPED_TRACE(inGame ? "mini-game" : "shop");
        isFromMiniGames = inGame;
        start(TestShop::createScene());
        tap(60, 620);
        wait(0.1);
        EXPECT_EQ(countNodes<ExitPopoupView>(sceneLayer()), inGame ? 0 : 1);
        EXPECT_EQ(isExitShow, !inGame);
        // The shop pass leaves this true. Clearing it keeps the mini-game pass, which expects
        // false, from reading a leftover.
        isExitShow = false;
    }
}

TEST_F(ControlLayerPlay, MoreGamesButtonStandsWhereTheSceneHandsIt) {
    // Its own place when the scene hands none, then the spots the shops and games hand it.
    const eng::Vec2 spots[] = {{960, 621}, {60, 534}, {60, 48}, {160, 620}};
    // Two modes times four spots give eight passes, each on a fresh scene, so a spot handed over
    // in one pass is not carried by the panel into the next.
    for (bool inGame : {false, true}) {
        for (const eng::Vec2& at : spots) {
            SCOPED_TRACE(testing::Message() << (inGame ? "game " : "shop ") << at.x << "," << at.y);
            isFromMiniGames = inGame;
            start(TestShop::createScene());
            // The first spot is the button's own place, so nothing is handed over for it and the
            // default position is what gets tapped.
            if (at.x != 960) findNode<TestShop>(sceneLayer())->settingPanel->setMoreGamesSpot(at);
            // Counted as a difference, so calls recorded in earlier passes do not matter.
            int before = hostCalls("showMore");
            tap(at.x, at.y);
            EXPECT_EQ(hostCalls("showMore"), before + 1);
            // Some spots lie close to the exit button at (60, 620). A tap meant for more games
            // must not open the exit popup as well.
            EXPECT_EQ(countNodes<ExitPopoupView>(sceneLayer()), 0);
        }
    }
}

TEST_F(ControlLayerPlay, SkipButtonMarksTheCleaningDoneAndOpensTheShopOnce) {
    isCleaninglevel = true;
    whichLevel = 9;
    // The skip button is tapped at (960, 621), which is also the default place of the more-games
    // button, so the two would share one spot without this call.
    start(TestShop::createScene());
    // A cleaning level hands its more-games spot away from the skip button.
    findNode<TestShop>(sceneLayer())->settingPanel->setMoreGamesSpot({160, 620});
    wait(2);
    tap(960, 621);
    wait(0.3);
    tap(960, 621);  // still shrinking: it must not start a second redirect
    wait(0.35);
    // By now 0.65 seconds have passed since the first tap. The key is the prefix followed by
    // whichLevel, here 9, and both it and the cleared flag are in place before the new scene is
    // checked.
    EXPECT_TRUE(eng::store().getBoolForKey("LevelCleaningDone9"));
    EXPECT_FALSE(isCleaninglevel);
    wait(0.6);
    EXPECT_EQ(sceneName(), "CakeShop");
    // A redirect begun by the second tap would show here as a fade still running.
    EXPECT_FALSE(fading());
}

// The same tap at the same place as in the cleaning test, but with isCleaninglevel left unset.
// Asking for the key's presence is stricter than reading its value, since a stored false would
// fail too.
TEST_F(ControlLayerPlay, SkipButtonIsOutOfReachOutsideCleaningLevels) {
    whichLevel = 9;
    start(TestShop::createScene());
    wait(2);
    tap(960, 621);
    wait(1);
    EXPECT_FALSE(eng::store().hasKey("LevelCleaningDone9"));
    EXPECT_EQ(sceneName(), "TestShop");
}

// isExitShow is a global and outlives the scene that sets it. If the outgoing scene opened its
// popup during the fade, the popup would go away with that scene while the flag stayed true in the
// next shop.
TEST_F(ControlLayerPlay, BackKeyOrExitButtonDuringTheFadeToTheShopLeavesTheShopPlayable) {
    isCleaninglevel = true;
    whichLevel = 1;
    start(TestShop::createScene());
    findNode<TestShop>(sceneLayer())->settingPanel->setMoreGamesSpot({160, 620});
    wait(2);
    tap(960, 621);
    wait(0.7);
    // Guards the timing: once the fade is over, the two inputs below would reach the new shop,
    // where opening the popup is correct, and the test would check the wrong thing.
    ASSERT_TRUE(fading());
    backKey();
    tap(60, 620);
    wait(1);
    EXPECT_EQ(sceneName(), "BabyShop");
    EXPECT_FALSE(isExitShow) << "the shop would ignore every touch";

    // The same key must work again once the fade is done, which shows that the earlier press was
    // dropped without blocking later ones.
    backKey();
    wait(0.1);
    EXPECT_EQ(countNodes<ExitPopoupView>(sceneLayer()), 1);
    EXPECT_TRUE(isExitShow);
}

class RewardedVideo : public ShellLayersTest, public ::testing::WithParamInterface<bool> {};

// Traced with the numbers below: the wallet goes from 100 to 150 in both variants. They differ in
// whether the grant flag is already set before the press or arrives two seconds after it.
TEST_P(RewardedVideo, PaysFiftyOnlyOnceTheHostAllowsIt) {
    const bool grantedEarly = GetParam();  // the host had already granted a reward before the button
    whichLevel = 1;
    TotalBalance = 100;
    CurrShopTotal = 20;
    if (grantedEarly) eng::store().setBoolForKey("AllowApplovin", true);
    start(TestShop::createScene());
    auto* shop = findNode<TestShop>(sceneLayer());
    wait(1);
    EXPECT_EQ(TotalBalance, 100) << "nothing polls before the video button";

    shop->settingPanel->InSufficientCoinShow();
    // isSettingTrue follows the popup, not the reward: it is true once the popup is called up and
    // false right after the video button, before anything has been paid.
    EXPECT_TRUE(isSettingTrue);
    // The popup must finish scaling in first, because its buttons do not answer until then.
    wait(0.4);
    tap(370, 250);
    EXPECT_EQ(recordingHost().calls.back().classPath, HostClass);
    EXPECT_EQ(hostCalls("ShowRewardedVideo"), 1);
    EXPECT_FALSE(isSettingTrue);

    // Without a grant, two seconds of polling must neither pay nor save. The missing key proves
    // that no save happened, not even of an unchanged sum.
    if (!grantedEarly) {
        wait(2);
        EXPECT_EQ(TotalBalance, 100);
        EXPECT_FALSE(eng::store().hasKey("BOOL_coins"));
        eng::store().setBoolForKey("AllowApplovin", true);
    }
    // The wait is short on purpose: the poll has to notice the flag within 0.05 seconds.
    wait(0.05);
    EXPECT_EQ(TotalBalance, 150);
    // 150 in the wallet plus the 20 in CurrShopTotal.
    EXPECT_EQ(eng::store().getIntegerForKey("BOOL_coins"), 170);  // the unpaid cart stays in the saved wallet
    // Paying uses up the grant, so the same flag cannot be paid for twice.
    EXPECT_FALSE(eng::store().getBoolForKey("AllowApplovin"));
    EXPECT_EQ(shop->balanceLabel->getString(), "150$");

    // One button press, one reward: the polling has stopped.
    eng::store().setBoolForKey("AllowApplovin", true);
    wait(1);
    EXPECT_EQ(TotalBalance, 150);
    EXPECT_EQ(shop->settingPanel->coinPopup->getScale(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Grant, RewardedVideo, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "GrantedBeforeThePress" : "GrantedLater";
                         });

// Unlike leaving a shop through the exit popup, this way refunds nothing: the 40 in the cart, the
// 3 in the wallet and the item count must all survive the scene change.
TEST_F(ControlLayerPlay, CoinsPopupLeadsToTheMiniGamesKeepingTheCart) {
    whichLevel = 12;
    TotalBalance = 3;
    CurrShopTotal = 40;
    // The index is level times 100 plus item, so 1201 is item 1 of level 12.
    itemQuantity[1201] = 2;
    start(TestShop::createScene());
    auto* shop = findNode<TestShop>(sceneLayer());
    shop->settingPanel->InSufficientCoinShow();
    wait(0.4);
    tap(700, 250);
    wait(0.1);
    // Comes while the first tap's switch is under way. A second switch would still be fading when
    // the scene is checked.
    tap(700, 250);
    wait(0.45);
    EXPECT_FALSE(fading());
    EXPECT_EQ(sceneName(), "MiniGamesLevelScreen");
    EXPECT_TRUE(isFromPlayArea);
    EXPECT_EQ(WhichLevelForMiniGames, 12);
    EXPECT_EQ(itemQuantity[1201], 2);
    EXPECT_EQ(CurrShopTotal, 40);
    EXPECT_EQ(TotalBalance, 3);
}

// Follows one popup through opening, open, closing and closed, with a call or tap in three of
// those states. isSettingTrue changes at once, while the scale takes time to catch up.
TEST_F(ControlLayerPlay, CoinsPopupOpensOnceAndASecondCallWhileClosingCancels) {
    start(TestShop::createScene());
    auto* panel = findNode<TestShop>(sceneLayer())->settingPanel;
    panel->InSufficientCoinShow();
    panel->InSufficientCoinShow();  // already open: nothing
    wait(0.1);
    tap(370, 250);  // still scaling in: the video button does not answer yet
    EXPECT_EQ(hostCalls("ShowRewardedVideo"), 0);
    EXPECT_TRUE(isSettingTrue);
    wait(0.3);
    EXPECT_EQ(panel->coinPopup->getScale(), 1.0f);
    tap(863, 610);  // close
    EXPECT_FALSE(isSettingTrue);
    wait(0.1);
    panel->InSufficientCoinShow();  // arrives while it still scales down
    // Were the flag true here, it would report an open popup although the scale ends at 0 below.
    EXPECT_FALSE(isSettingTrue);
    wait(0.4);
    EXPECT_EQ(panel->coinPopup->getScale(), 0.0f);
}

}  // namespace
