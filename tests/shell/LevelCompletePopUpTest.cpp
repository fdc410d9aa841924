// The level-complete popup at the end of a countdown round and of a cleaning level: the pay-out, the advert
// on every second popup, and where each button leads.

#include <functional>
#include <ostream>

#include "ShellTestScenes.hpp"
#include "engine/Engine.hpp"
#include "shell/GameState.hpp"
#include "shell/LevelCompletePopUp.hpp"

using namespace shell_test;

namespace {

const eng::Vec2 kPlayOther{680, 165}, kContinue{340, 165}, kPlayAgain{512, 235};

// Counts the root itself as well as everything below it, and only labels whose whole text is
// equal.
int countLabelsWithText(eng::Node* root, const std::string& text) {
    int n = 0;
    if (auto* l = dynamic_cast<eng::Label*>(root); l && l->getString() == text) ++n;
    for (eng::Node* c : root->getChildren()) n += countLabelsWithText(c, text);
    return n;
}

class LevelCompletePlay : public ShellLayersTest {
protected:
    // Shortens the round to two seconds and waits just past its end. The coins are set while the
    // clock runs, because the popup pays them out when the round ends. On return the popup is
    // still opening, so a test has to wait before its taps count. The game belongs to the running
    // scene, so a further round gives a new pointer.
    CountdownGame* playRoundToTheEnd(int coinsWon) {
        start(CountdownGame::createScene());
        auto* game = findNode<CountdownGame>(sceneLayer());
        game->clock = 2;
        game->startCountdown();
        coinpoints = coinsWon;
        wait(2.02);
        return game;
    }
};

// Two rounds in a row: 40 + 25 = 65, then 65 + 5 = 70. AdsCount goes to 1 and then 2, and only the
// even count brings an advert.
TEST_F(LevelCompletePlay, PaysTheRoundIntoTheWalletAndAdvertsEverySecondPopup) {
    TotalBalance = 40;
    CountdownGame* game = playRoundToTheEnd(25);
    EXPECT_EQ(TotalBalance, 65);
    EXPECT_EQ(coinpoints, 0);
    EXPECT_EQ(eng::store().getIntegerForKey("BOOL_coins"), 65);
    EXPECT_EQ(AdsCount, 1);
    EXPECT_EQ(hostCalls("sendLevelEvents", "ComPopShow"), 1);
    EXPECT_EQ(game->completePopup->coinsLabel->getString(), "YOU HAVE COLLECTED 25 COINS");
    EXPECT_EQ(countLabelsWithText(game, "TIME'S UP!"), 1);

    tap(kPlayOther.x, kPlayOther.y);  // still opening: ignored
    wait(0.6);
    EXPECT_EQ(sceneName(), "CountdownGame");
    EXPECT_EQ(hostCalls("showInterstitial"), 0) << "the first popup brings no advert";

    // Called again by hand on the same popup, it must neither count another advert nor add a
    // second title.
    game->completePopup->CompletePopupFunc();  // a round ends once
    EXPECT_EQ(AdsCount, 1);
    EXPECT_EQ(countLabelsWithText(game, "TIME'S UP!"), 1);

    game = playRoundToTheEnd(5);
    EXPECT_EQ(TotalBalance, 70);
    EXPECT_EQ(AdsCount, 2);
    // The advert is absent 0.4 s after the round and there 0.15 s later, which places it at about
    // half a second, when the popup has opened.
    wait(0.4);
    EXPECT_EQ(hostCalls("showInterstitial"), 0) << "the advert waits for the popup to open";
    wait(0.15);
    EXPECT_EQ(hostCalls("showInterstitial"), 1);
    EXPECT_EQ(recordingHost().calls.back().classPath, HostClass);
}

// Calls the popup directly, without a countdown, and with a GameType that has no title of its own.
// The pay-out must not depend on finding one.
TEST_F(LevelCompletePlay, UnknownEndReasonShowsAnEmptyTitleAndStillPays) {
    start(CountdownGame::createScene());
    auto* game = findNode<CountdownGame>(sceneLayer());
    GameType = 0;
    coinpoints = 9;
    game->completePopup->CompletePopupFunc();
    EXPECT_EQ(TotalBalance, 9);
    ASSERT_NE(game->completePopup->resultTitle, nullptr);
    EXPECT_EQ(game->completePopup->resultTitle->getString(), "");
}

// One button and where it leads. flags runs after the round has ended and before the tap, and
// check runs once the new scene is there.
struct ButtonRow {
    const char* name;
    std::function<void()> flags;
    eng::Vec2 button;
    const char* scene;
    std::function<void()> check;
};

// GoogleTest finds this overload and prints the row's name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const ButtonRow& row, std::ostream* os) { *os << row.name; }

class LevelCompleteButton : public LevelCompletePlay, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(LevelCompleteButton, LeadsOnOnce) {
    const ButtonRow& row = GetParam();
    playRoundToTheEnd(0);
    row.flags();
    wait(0.6);
    tap(row.button.x, row.button.y);
    wait(0.1);
    // The second tap lands while the first one's scene change is under way. If it started another
    // change, that one would still be fading 0.45 s later.
    tap(row.button.x, row.button.y);
    wait(0.45);
    EXPECT_FALSE(fading()) << "a second scene switch was started";
    EXPECT_EQ(sceneName(), row.scene);
    row.check();
}

// Continue goes to the level screen when isFromMainScreen is set, and otherwise to the shop given
// by WhichLevelForMiniGames, here 5 for FruitView. Play again raises AdsCount too, from 4 to 5.
// The names serve as test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(Buttons, LevelCompleteButton,
                         ::testing::Values(ButtonRow{"PlayOther", [] {}, kPlayOther, "MiniGamesLevelScreen", [] {}},
                                           ButtonRow{"PlayOtherFromVending", [] { isFromVendingView = true; },
                                                     kPlayOther, "LevelScreenVendingView", [] {}},
                                           ButtonRow{"ContinueFromMenus", [] { isFromMainScreen = true; }, kContinue,
                                                     "LevelScreen", [] { EXPECT_FALSE(isFromMiniGames); }},
                                           ButtonRow{"ContinueBackToTheShop", [] { WhichLevelForMiniGames = 5; },
                                                     kContinue, "FruitView", [] { EXPECT_FALSE(isFromMiniGames); }},
                                           ButtonRow{"PlayAgain", [] { AdsCount = 4; }, kPlayAgain, "WhackAMolePlay",
                                                     [] { EXPECT_EQ(AdsCount, 5); }}),
                         [](const ::testing::TestParamInfo<ButtonRow>& info) { return std::string(info.param.name); });

// Selection 0 matches no game, so the scene stays. The dispatcher has to stay enabled, as the
// player would otherwise be left with a popup that takes no taps.
TEST_F(LevelCompletePlay, PlayAgainWithoutAKnownGameKeepsTouchesOn) {
    playRoundToTheEnd(0);
    WhichMiniGameSelected = 0;
    wait(0.6);
    tap(kPlayAgain.x, kPlayAgain.y);
    wait(0.6);
    EXPECT_EQ(sceneName(), "CountdownGame");
    EXPECT_TRUE(eng::director()->eventDispatcher().isEnabled());
}

// With isCleaninglevel set the popup takes its other path: the result page stays at scale 0 and
// nothing is paid, so the wallet keeps 30 and the 4 points remain.
TEST_F(LevelCompletePlay, CleaningPageMarksTheLevelDoneAndOpensItsShop) {
    isCleaninglevel = true;
    whichLevel = 7;
    TotalBalance = 30;
    coinpoints = 4;
    auto* layer = eng::Layer::create();
    auto* popup = LevelCompletePopUp::create();
    layer->addChild(popup, 99);
    start(sceneOf(layer, "IceCreamShopCleaning"));
    // The cleaning level hands the popup its character.
    popup->setCleaningCharacter("CandyShop_Char_Cleaning.png");
    popup->CompletePopupFunc();
    wait(0.6);
    EXPECT_EQ(popup->cleaningCharacter->getTexture(), "CandyShop_Char_Cleaning.png");
    EXPECT_EQ(popup->resultPage->getScale(), 0.0f);
    EXPECT_EQ(TotalBalance, 30);
    EXPECT_EQ(coinpoints, 4);

    tap(642, 300);
    wait(0.1);
    // The first tap already clears isCleaninglevel, so the second must not be handled as if it
    // came from an ordinary round.
    tap(642, 300);
    // The key ends in the value of whichLevel, here 7, which also decides that IceCreamView opens.
    EXPECT_TRUE(eng::store().getBoolForKey("LevelCleaningDone7"));
    EXPECT_FALSE(isCleaninglevel);
    wait(0.45);
    EXPECT_FALSE(fading());
    EXPECT_EQ(sceneName(), "IceCreamView");
}

}  // namespace
