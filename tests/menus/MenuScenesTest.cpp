// The title screen's exit, the shop strip's refund, the mini-game strip, the vending entry and the coin catch's
// time-up, played in process so a test can set the state another subsystem would leave behind.

#include <gtest/gtest.h>

#include <set>

#include "menus/CoinsCollect.hpp"
#include "menus/MainScreen.hpp"
#include "shell/GameState.hpp"
#include "tests/support/Play.hpp"
#include "tests/support/SceneFixture.hpp"

using namespace testing_support;

namespace {

std::vector<std::string> laterLaunch(int wallet) {
    return {"FirstStart bool true", "isfristtime bool true", "BOOL_coins int " + std::to_string(wallet)};
}

int countSounds(const std::string& soundsJson, const std::string& file) {
    int n = 0;
    std::string needle = "\"file\":\"" + file + "\"";
    for (size_t at = soundsJson.find(needle); at != std::string::npos; at = soundsJson.find(needle, at + 1)) ++n;
    return n;
}

// The menus played in process from a launch of the game.
class TitleScreen : public SceneFixture {};
class ChooserEntry : public SceneFixture {};
class ShopStripEntry : public SceneFixture {};
class MiniGameStrip : public SceneFixture {};
class VendingEntry : public SceneFixture {};
class CoinCatch : public SceneFixture {};

}  // namespace

TEST_F(TitleScreen, BackKeySavesTheWalletAndEndsTheApp) {
    PlayResult r =
        play("pref FirstStart bool true\npref BOOL_coins int 75\nwait 6\nkey back\nwait 0.1\nstate\nstore\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_TRUE(jsonBool(r.lines[0], "ended"));
    EXPECT_EQ(jsonInt(r.lines[1], "BOOL_coins"), 75);
}

TEST_F(TitleScreen, BackKeyKeepsTheCoinsOfACartLeftUnpaid) {
    // A shop left for the mini-games and then through the chooser's back key never passed the shop strip's refund.
    beforeLaunch(laterLaunch(100));
    launch();
    wait(6);
    TotalBalance = 70;
    CurrShopTotal = 30;
    run("key back\nwait 0.1\n");
    EXPECT_TRUE(jsonBool(state(), "ended"));
    EXPECT_EQ(jsonInt(store(), "BOOL_coins"), 100);
}

TEST_F(TitleScreen, SecondCharacterVariesAndNumberSevenStandsApart) {
    std::set<std::string> seen;
    for (unsigned long long seed = 1; seed <= 40; ++seed) {
        useSeed(seed);
        freshSession();
        beforeLaunch(laterLaunch(100));
        launch();
        wait(5.7);
        auto* title = layer<MainScreen>();
        ASSERT_NE(title, nullptr);
        const std::string& picture = title->secondCharacter->getTexture();
        seen.insert(picture);
        bool seven = picture == "MainScreen_Char7_1.png";
        EXPECT_EQ(title->secondCharacter->getPosition(), seven ? eng::Vec2(155, 477) : eng::Vec2(211, 433)) << picture;
    }
    std::set<std::string> all;
    for (int r = 2; r <= 9; ++r) all.insert("MainScreen_Char" + std::to_string(r) + "_1.png");
    EXPECT_EQ(seen, all);
}

TEST_F(TitleScreen, TouchesDoNothingWhileTheExitPopupIsUp) {
    beforeLaunch(laterLaunch(100));
    launch();
    wait(5.7);
    isExitShow = true;
    run("tap 690 415\ntap 332 275\nwait 1\n");
    EXPECT_EQ(runningScene(), "MainScreen");
    EXPECT_EQ(countCalls(host(), "showMore"), 0);
    isExitShow = false;
    run("tap 690 415\nwait 1.3\n");
    EXPECT_EQ(runningScene(), "ChooseLevelScreen");
}

TEST_F(ChooserEntry, EntryEndsTheMallLevelAndAGamePictureLeadsShoppingBackToTheStrip) {
    beforeLaunch(laterLaunch(100));
    launch();
    wait(6);
    MallLevelStatus = 2;
    for (int i = 1; i <= 8; ++i) MallCustomerStatus[i] = 3;
    MallCustomerStatus[9] = 1;
    selectedShopForPayment = 4;
    MallCustomersPaymentDone = 4;
    isMallView = isHiddenObjectView = isFromMiniGames = isFromVendingView = isSettingTrue = true;
    isFromMainScreen = false;  // as the shop strip leaves it
    enter("ChooseLevelScreen");
    EXPECT_EQ(MallLevelStatus, 0);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(MallCustomerStatus[i], 0) << i;
    EXPECT_EQ(MallCustomerStatus[9], 1) << "only customers 1 to 8 are reset";
    EXPECT_EQ(selectedShopForPayment, 0);
    EXPECT_EQ(MallCustomersPaymentDone, 0);
    EXPECT_FALSE(isMallView || isHiddenObjectView || isFromMiniGames || isFromVendingView || isSettingTrue);
    EXPECT_FALSE(isFromMainScreen);
    run("wait 1\ntap 795 398\nwait 0.6\n");
    EXPECT_EQ(runningScene(), "MiniGamesLevelScreen");
    EXPECT_TRUE(isFromMainScreen);
}

TEST_F(ShopStripEntry, EntryRefundsAnUnpaidVisitAndEmptiesEveryCart) {
    beforeLaunch(laterLaunch(100));
    launch();
    wait(6);
    TotalBalance = 70;
    CurrShopTotal = 30;
    itemQuantity[101] = 2;
    itemQuantity[1905] = 1;
    enter("LevelScreen");
    EXPECT_EQ(TotalBalance, 100);
    EXPECT_EQ(CurrShopTotal, 0);
    EXPECT_EQ(itemQuantity[101] + itemQuantity[1905], 0);
    EXPECT_EQ(jsonInt(store(), "BOOL_coins"), 100) << "the strip does not save the wallet";
    // After a paid visit nothing changes.
    enter("LevelScreen");
    EXPECT_EQ(TotalBalance, 100);
}

TEST_F(MiniGameStrip, EverySecondChoiceAsksForAnAdvertAndAFirstRunSkipsTheFirst) {
    struct Run {
        const char* what;
        bool firstRun;
        int adverts[4];  // after each of four choices
    };
    const Run runs[] = {{"later run", false, {0, 1, 1, 2}}, {"first run", true, {0, 0, 0, 1}}};
    for (const Run& pass : runs) {
        SCOPED_TRACE(pass.what);
        std::vector<std::string> prefs = {"FirstStart bool true", "BOOL_coins int 100"};
        if (!pass.firstRun) prefs.push_back("isfristtime bool true");
        freshSession();
        beforeLaunch(prefs);
        launch();
        run("wait 6\ntap 690 415\nwait 2.5\ntap 796 494\nwait 0.6\n");
        ASSERT_EQ(runningScene(), "MiniGamesLevelScreen");
        host();
        int adverts = 0;
        for (int choice = 0; choice < 4; ++choice) {
            if (choice > 0) enter("MiniGamesLevelScreen");  // as the exit popup's confirm would
            run("wait 2.1\ntap 500 384\nwait 1.2\n");
            EXPECT_EQ(runningScene(), "GunShootPlay");
            EXPECT_EQ(WhichMiniGameSelected, 1);
            EXPECT_EQ(AdsCount, choice + 1);
            adverts += countCalls(host(), "showInterstitial");
            EXPECT_EQ(adverts, pass.adverts[choice]) << "choice " << choice + 1;
        }
        EXPECT_FALSE(isFirstTime);
    }
}

TEST_F(MiniGameStrip, HomeButtonReturnsToTheShopItCameFrom) {
    beforeLaunch(laterLaunch(100));
    launch();
    wait(6);
    // As a shop's insufficient-coins popup leaves it.
    isFromPlayArea = true;
    WhichLevelForMiniGames = 5;
    enter("MiniGamesLevelScreen");
    // The back key goes to the chooser and keeps the flag.
    run("key back\nwait 0.6\n");
    EXPECT_EQ(runningScene(), "ChooseLevelScreen");
    EXPECT_TRUE(isFromPlayArea);
    run("wait 1\ntap 796 494\nwait 0.6\n");
    ASSERT_EQ(runningScene(), "MiniGamesLevelScreen");
    isFromMiniGames = true;  // as a game played on the way sets it
    // The home button acts even after a drag, 0.5 s after the touch ends on it.
    run("drag 400 500 62 621 0.3\nwait 0.4\n");
    EXPECT_EQ(runningScene(), "MiniGamesLevelScreen");
    run("wait 0.7\n");
    EXPECT_EQ(runningScene(), "FruitView");
    EXPECT_FALSE(isFromPlayArea);
    EXPECT_FALSE(isFromMiniGames) << "back on the shop road, the shop's exit must route as a shop's";
    // Without the flag it leads to the chooser.
    enter("MiniGamesLevelScreen");
    run("tap 62 621\nwait 1.1\n");
    EXPECT_EQ(runningScene(), "ChooseLevelScreen");
}

TEST_F(VendingEntry, TheIconOpensTheMachineWhenTheFingerComesUpOnIt) {
    struct Case {
        const char* what;
        float downX, downY, upX, upY;
        const char* scene;
        const char* thenTap;  // once the icon or home has acted, a tap on the other does nothing
    };
    const Case cases[] = {
        {"down on the icon, up elsewhere", 462, 384, 900, 100, "LevelScreenVendingView", ""},
        {"down elsewhere, up on the icon", 900, 100, 462, 384, "VendingView", "tap 62 621\n"},
        {"down on home", 62, 621, 62, 621, "ChooseLevelScreen", "tap 462 384\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshSession();
        beforeLaunch(laterLaunch(100));
        launch();
        wait(6);
        enter("LevelScreenVendingView");
        down(c.downX, c.downY);
        frame();
        up(c.upX, c.upY);
        run(std::string("wait 0.1\n") + c.thenTap + "wait 1.1\n");
        EXPECT_EQ(runningScene(), c.scene);
    }
}

TEST_F(CoinCatch, TimeUpOffersATryAgainWithAFreshGame) {
    launch();
    run("wait 6\ntap 690 415\nwait 2.5\ntap 512 140\nwait 1\n");
    auto* catchGame = layer<CoinsCollect>();
    ASSERT_NE(catchGame, nullptr);
    sounds();
    // The bag never moves: a few coins fall into it, far fewer than 200.
    wait(102);
    EXPECT_EQ(catchGame->gameState, CoinsCollect::TimeUp);
    EXPECT_LT(catchGame->caughtCount, 200);
    EXPECT_EQ(catchGame->timerLabel->getString(), "00:00");
    EXPECT_EQ(catchGame->messageLabel->getString(), "Time's Up");
    EXPECT_EQ(catchGame->goShoppingButton->getTexture(), "CC_CoinPopup_TryAgain.png");
    EXPECT_EQ(countSounds(sounds(), "SoundTick.mp3"), 6) << "seconds 5 to 0";
    EXPECT_EQ(TotalBalance, 0);
    EXPECT_TRUE(isCoinScreen);
    EXPECT_EQ(countCalls(host(), "showInterstitial"), 1);
    // The rain has stopped for good.
    float y = catchGame->coins[1]->getPositionY();
    wait(1);
    EXPECT_EQ(catchGame->coins[1]->getPositionY(), y);

    run("tap 362 170\nwait 0.6\n");
    auto* fresh = layer<CoinsCollect>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, catchGame);
    EXPECT_EQ(fresh->secondsLeft, 100);
    EXPECT_EQ(fresh->caughtCount, 0);
    EXPECT_EQ(fresh->timerLabel->getString(), "01:40");
}

TEST_F(CoinCatch, TheBagFollowsOnlyWhilePlayingAndWithinTheField) {
    launch();
    run("wait 6\ntap 690 415\nwait 2.5\n");
    auto* catchGame = layer<CoinsCollect>();
    ASSERT_NE(catchGame, nullptr);
    ASSERT_EQ(catchGame->popup->getScale(), 1.f);
    auto bagAt = [&] {
        float x = catchGame->bagBack->getPositionX();
        EXPECT_EQ(catchGame->bagFront->getPositionX(), x);
        EXPECT_EQ(catchGame->catchZone->getPositionX(), x == 512 ? 542 : x);
        return x;
    };
    // While the start page is fully open a drag does not move the bag.
    run("drag 512 60 700 60 0.2\n");
    EXPECT_EQ(bagAt(), 512);
    // While the exit popup is up the start button does nothing.
    isExitShow = true;
    run("tap 512 140\nwait 0.5\n");
    EXPECT_EQ(catchGame->popup->getScale(), 1.f);
    isExitShow = false;
    run("tap 512 140\nwait 0.5\n");
    ASSERT_EQ(catchGame->popup->getScale(), 0.f);
    down(512, 60);
    move(700, 60);
    EXPECT_EQ(bagAt(), 700);
    move(1000, 60);
    EXPECT_EQ(bagAt(), 700) << "beyond x 960 the bag stays";
    move(960, 60);
    EXPECT_EQ(bagAt(), 960);
    isExitShow = true;
    move(300, 60);
    EXPECT_EQ(bagAt(), 960);
    isExitShow = false;
    up(300, 60);
}
