// The title screen's exit, the shop strip's refund, the mini-game strip, the vending entry and the coin catch's
// time-up, played in process so a test can set the state another subsystem would leave behind.

#include <gtest/gtest.h>

#include <set>

#include "menus/CoinsCollect.hpp"
#include "menus/MainScreen.hpp"
#include "shell/GameState.hpp"
#include "tests/menus/MenuGame.hpp"
#include "tests/support/Play.hpp"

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

}  // namespace

TEST(TitleScreen, BackKeySavesTheWalletAndEndsTheApp) {
    PlayResult r =
        play("pref FirstStart bool true\npref BOOL_coins int 75\nwait 6\nkey back\nwait 0.1\nstate\nstore\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_TRUE(jsonBool(r.lines[0], "ended"));
    EXPECT_EQ(jsonInt(r.lines[1], "BOOL_coins"), 75);
}

TEST(TitleScreen, BackKeyKeepsTheCoinsOfACartLeftUnpaid) {
    // A shop left for the mini-games and then through the chooser's back key never passed the shop strip's refund.
    MenuGame game(freshStorePath("menus_title_unpaid"), laterLaunch(100));
    game.wait(6);
    TotalBalance = 70;
    CurrShopTotal = 30;
    game.run("key back\nwait 0.1\n");
    EXPECT_TRUE(jsonBool(game.state(), "ended"));
    EXPECT_EQ(jsonInt(game.store(), "BOOL_coins"), 100);
}

TEST(TitleScreen, SecondCharacterVariesAndNumberSevenStandsApart) {
    std::set<std::string> seen;
    for (unsigned long long seed = 1; seed <= 40; ++seed) {
        MenuGame game(freshStorePath("menus_title_character"), laterLaunch(100), seed);
        game.wait(5.7);
        auto* title = game.layer<MainScreen>();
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

TEST(TitleScreen, TouchesDoNothingWhileTheExitPopupIsUp) {
    MenuGame game(freshStorePath("menus_title_exit_gate"), laterLaunch(100));
    game.wait(5.7);
    isExitShow = true;
    game.run("tap 690 415\ntap 332 275\nwait 1\n");
    EXPECT_EQ(game.sceneName(), "MainScreen");
    EXPECT_EQ(countCalls(game.host(), "showMore"), 0);
    isExitShow = false;
    game.run("tap 690 415\nwait 1.3\n");
    EXPECT_EQ(game.sceneName(), "ChooseLevelScreen");
}

TEST(Chooser, EntryEndsTheMallLevelAndAGamePictureLeadsShoppingBackToTheStrip) {
    MenuGame game(freshStorePath("menus_chooser_resets"), laterLaunch(100));
    game.wait(6);
    MallLevelStatus = 2;
    for (int i = 1; i <= 8; ++i) MallCustomerStatus[i] = 3;
    MallCustomerStatus[9] = 1;
    selectedShopForPayment = 4;
    MallCustomersPaymentDone = 4;
    isMallView = isHiddenObjectView = isFromMiniGames = isFromVendingView = isSettingTrue = true;
    isFromMainScreen = false;  // as the shop strip leaves it
    game.open("ChooseLevelScreen");
    EXPECT_EQ(MallLevelStatus, 0);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(MallCustomerStatus[i], 0) << i;
    EXPECT_EQ(MallCustomerStatus[9], 1) << "only customers 1 to 8 are reset";
    EXPECT_EQ(selectedShopForPayment, 0);
    EXPECT_EQ(MallCustomersPaymentDone, 0);
    EXPECT_FALSE(isMallView || isHiddenObjectView || isFromMiniGames || isFromVendingView || isSettingTrue);
    EXPECT_FALSE(isFromMainScreen);
    game.run("wait 1\ntap 795 398\nwait 0.6\n");
    EXPECT_EQ(game.sceneName(), "MiniGamesLevelScreen");
    EXPECT_TRUE(isFromMainScreen);
}

TEST(ShopStrip, EntryRefundsAnUnpaidVisitAndEmptiesEveryCart) {
    MenuGame game(freshStorePath("menus_strip_refund"), laterLaunch(100));
    game.wait(6);
    TotalBalance = 70;
    CurrShopTotal = 30;
    itemQuantity[101] = 2;
    itemQuantity[1905] = 1;
    game.open("LevelScreen");
    EXPECT_EQ(TotalBalance, 100);
    EXPECT_EQ(CurrShopTotal, 0);
    EXPECT_EQ(itemQuantity[101] + itemQuantity[1905], 0);
    EXPECT_EQ(jsonInt(game.store(), "BOOL_coins"), 100) << "the strip does not save the wallet";
    // After a paid visit nothing changes.
    game.open("LevelScreen");
    EXPECT_EQ(TotalBalance, 100);
}

TEST(MiniGameStrip, EverySecondChoiceAsksForAnAdvertAndAFirstRunSkipsTheFirst) {
    struct Run {
        const char* what;
        bool firstRun;
        int adverts[4];  // after each of four choices
    };
    const Run runs[] = {{"later run", false, {0, 1, 1, 2}}, {"first run", true, {0, 0, 0, 1}}};
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        std::vector<std::string> prefs = {"FirstStart bool true", "BOOL_coins int 100"};
        if (!run.firstRun) prefs.push_back("isfristtime bool true");
        MenuGame game(freshStorePath("menus_minigame_ads"), prefs);
        game.run("wait 6\ntap 690 415\nwait 2.5\ntap 796 494\nwait 0.6\n");
        ASSERT_EQ(game.sceneName(), "MiniGamesLevelScreen");
        game.host();
        int adverts = 0;
        for (int choice = 0; choice < 4; ++choice) {
            if (choice > 0) game.open("MiniGamesLevelScreen");  // as the exit popup's confirm would
            game.run("wait 2.1\ntap 500 384\nwait 1.2\n");
            EXPECT_EQ(game.sceneName(), "GunShootPlay");
            EXPECT_EQ(WhichMiniGameSelected, 1);
            EXPECT_EQ(AdsCount, choice + 1);
            adverts += countCalls(game.host(), "showInterstitial");
            EXPECT_EQ(adverts, run.adverts[choice]) << "choice " << choice + 1;
        }
        EXPECT_FALSE(isFirstTime);
    }
}

TEST(MiniGameStrip, HomeButtonReturnsToTheShopItCameFrom) {
    MenuGame game(freshStorePath("menus_minigame_home"), laterLaunch(100));
    game.wait(6);
    // As a shop's insufficient-coins popup leaves it.
    isFromPlayArea = true;
    WhichLevelForMiniGames = 5;
    game.open("MiniGamesLevelScreen");
    // The back key goes to the chooser and keeps the flag.
    game.run("key back\nwait 0.6\n");
    EXPECT_EQ(game.sceneName(), "ChooseLevelScreen");
    EXPECT_TRUE(isFromPlayArea);
    game.run("wait 1\ntap 796 494\nwait 0.6\n");
    ASSERT_EQ(game.sceneName(), "MiniGamesLevelScreen");
    isFromMiniGames = true;  // as a game played on the way sets it
    // The home button acts even after a drag, 0.5 s after the touch ends on it.
    game.run("drag 400 500 62 621 0.3\nwait 0.4\n");
    EXPECT_EQ(game.sceneName(), "MiniGamesLevelScreen");
    game.run("wait 0.7\n");
    EXPECT_EQ(game.sceneName(), "FruitView");
    EXPECT_FALSE(isFromPlayArea);
    EXPECT_FALSE(isFromMiniGames) << "back on the shop road, the shop's exit must route as a shop's";
    // Without the flag it leads to the chooser.
    game.open("MiniGamesLevelScreen");
    game.run("tap 62 621\nwait 1.1\n");
    EXPECT_EQ(game.sceneName(), "ChooseLevelScreen");
}

TEST(VendingEntry, TheIconOpensTheMachineWhenTheFingerComesUpOnIt) {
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
        MenuGame game(freshStorePath("menus_vending"), laterLaunch(100));
        game.wait(6);
        game.open("LevelScreenVendingView");
        game.down(c.downX, c.downY);
        game.frame();
        game.up(c.upX, c.upY);
        game.run(std::string("wait 0.1\n") + c.thenTap + "wait 1.1\n");
        EXPECT_EQ(game.sceneName(), c.scene);
    }
}

TEST(CoinCatch, TimeUpOffersATryAgainWithAFreshGame) {
    MenuGame game(freshStorePath("menus_coins_time_up"));
    game.run("wait 6\ntap 690 415\nwait 2.5\ntap 512 140\nwait 1\n");
    auto* catchGame = game.layer<CoinsCollect>();
    ASSERT_NE(catchGame, nullptr);
    game.sounds();
    // The bag never moves: a few coins fall into it, far fewer than 200.
    game.wait(102);
    EXPECT_EQ(catchGame->gameState, CoinsCollect::TimeUp);
    EXPECT_LT(catchGame->caughtCount, 200);
    EXPECT_EQ(catchGame->timerLabel->getString(), "00:00");
    EXPECT_EQ(catchGame->messageLabel->getString(), "Time's Up");
    EXPECT_EQ(catchGame->goShoppingButton->getTexture(), "CC_CoinPopup_TryAgain.png");
    EXPECT_EQ(countSounds(game.sounds(), "SoundTick.mp3"), 6) << "seconds 5 to 0";
    EXPECT_EQ(TotalBalance, 0);
    EXPECT_TRUE(isCoinScreen);
    EXPECT_EQ(countCalls(game.host(), "showInterstitial"), 1);
    // The rain has stopped for good.
    float y = catchGame->coins[1]->getPositionY();
    game.wait(1);
    EXPECT_EQ(catchGame->coins[1]->getPositionY(), y);

    game.run("tap 362 170\nwait 0.6\n");
    auto* fresh = game.layer<CoinsCollect>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, catchGame);
    EXPECT_EQ(fresh->secondsLeft, 100);
    EXPECT_EQ(fresh->caughtCount, 0);
    EXPECT_EQ(fresh->timerLabel->getString(), "01:40");
}

TEST(CoinCatch, TheBagFollowsOnlyWhilePlayingAndWithinTheField) {
    MenuGame game(freshStorePath("menus_coins_bag"));
    game.run("wait 6\ntap 690 415\nwait 2.5\n");
    auto* catchGame = game.layer<CoinsCollect>();
    ASSERT_NE(catchGame, nullptr);
    ASSERT_EQ(catchGame->popup->getScale(), 1.f);
    auto bagAt = [&] {
        float x = catchGame->bagBack->getPositionX();
        EXPECT_EQ(catchGame->bagFront->getPositionX(), x);
        EXPECT_EQ(catchGame->catchZone->getPositionX(), x == 512 ? 542 : x);
        return x;
    };
    // While the start page is fully open a drag does not move the bag.
    game.run("drag 512 60 700 60 0.2\n");
    EXPECT_EQ(bagAt(), 512);
    // While the exit popup is up the start button does nothing.
    isExitShow = true;
    game.run("tap 512 140\nwait 0.5\n");
    EXPECT_EQ(catchGame->popup->getScale(), 1.f);
    isExitShow = false;
    game.run("tap 512 140\nwait 0.5\n");
    ASSERT_EQ(catchGame->popup->getScale(), 0.f);
    game.down(512, 60);
    game.move(700, 60);
    EXPECT_EQ(bagAt(), 700);
    game.move(1000, 60);
    EXPECT_EQ(bagAt(), 700) << "beyond x 960 the bag stays";
    game.move(960, 60);
    EXPECT_EQ(bagAt(), 960);
    isExitShow = true;
    game.move(300, 60);
    EXPECT_EQ(bagAt(), 960);
    isExitShow = false;
    game.up(300, 60);
}
