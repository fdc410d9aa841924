// A first start played from the loading bar to the first shop: title, coin catch, chooser and shop strip.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/ProgressTimer.hpp"
#include "menus/CoinsCollect.hpp"
#include "menus/StartScreen.hpp"
#include "shell/GameState.hpp"
#include "tests/menus/MenuGame.hpp"
#include "tests/support/Play.hpp"

using namespace testing_support;

namespace {

// Keeps the bag under the lowest coin that has not yet fallen past it, frame by frame, until the game ends.
void chaseCoins(MenuGame& game, CoinsCollect* catchGame, double maxSeconds) {
    game.down(512, 60);
    for (int frame = 0; frame < maxSeconds * 60 && catchGame->gameState == CoinsCollect::Playing; ++frame) {
        eng::Rect zone = catchGame->catchZone->getBoundingBox();
        eng::Sprite* lowest = nullptr;
        for (int k = 1; k <= CoinsCollect::CoinCount; ++k) {
            eng::Sprite* coin = catchGame->coins[k];
            eng::Rect box = coin->getBoundingBox();
            if (box.getMaxY() < zone.getMinY()) continue;
            if (!lowest || box.getMinY() < lowest->getBoundingBox().getMinY()) lowest = coin;
        }
        if (lowest) game.move(std::clamp(lowest->getPositionX(), 0.f, 960.f), 60);
        game.frame();
    }
    game.up(512, 60);
}

}  // namespace

TEST(FirstStart, FromTheLoadingBarThroughTheCoinCatchIntoAShop) {
    MenuGame game(freshStorePath("menus_first_start"));

    // Loading: touches and the back key change nothing; the bar is full before the hand-over at 5.1 s.
    EXPECT_EQ(jsonString(game.state(), "scene"), "StartScreen");
    EXPECT_EQ(game.audio().preloaded.size(), 118u);
    EXPECT_FALSE(jsonBool(game.store(), "rectads"));
    game.run("wait 1\ntap 690 415\ndrag 100 100 600 600 0.5\nkey back\nwait 3.4\n");
    auto* loading = game.layer<StartScreen>();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(jsonBool(game.state(), "ended"));
    game.wait(0.1);
    EXPECT_FLOAT_EQ(loading->progressBar->getPercentage(), 100.f);
    EXPECT_FALSE(jsonBool(game.state(), "fading"));
    game.wait(0.1);
    std::string handOver = game.state();
    EXPECT_EQ(jsonString(handOver, "scene"), "MainScreen");
    EXPECT_TRUE(jsonBool(handOver, "fading"));
    game.wait(0.5);

    // Title: play leads to the coin catch on a first start, 0.7 s after the tap.
    EXPECT_TRUE(jsonBool(game.state(), "isCoinScreen"));
    game.run("tap 690 415\nwait 0.6\n");
    EXPECT_EQ(jsonString(game.state(), "scene"), "MainScreen");
    game.run("wait 0.7\n");
    ASSERT_EQ(jsonString(game.state(), "scene"), "CoinsCollect");

    // The start page opens after 1 s; its start button begins the rain.
    game.run("wait 1.5\ntap 512 140\nwait 0.4\n");
    auto* catchGame = game.layer<CoinsCollect>();
    ASSERT_NE(catchGame, nullptr);
    EXPECT_EQ(catchGame->popup->getScale(), 0.f);
    game.host();
    // The win sets the wallet to 200; it does not add 200 to what is there.
    TotalBalance = 35;
    chaseCoins(game, catchGame, 100);
    ASSERT_EQ(catchGame->gameState, CoinsCollect::Won) << "caught " << catchGame->caughtCount;
    EXPECT_EQ(catchGame->caughtCount, 200);
    EXPECT_GT(catchGame->secondsLeft, 0);
    std::string won = game.state();
    EXPECT_EQ(jsonInt(won, "TotalBalance"), 200);
    EXPECT_FALSE(jsonBool(won, "isCoinScreen"));
    EXPECT_EQ(jsonInt(game.store(), "BOOL_coins"), 200);
    game.wait(0.6);
    EXPECT_EQ(countCalls(game.host(), "showInterstitial"), 1);

    // Go shopping: the chooser slides in; its shopping sign opens the shop strip.
    game.run("tap 362 170\nwait 1.6\n");
    ASSERT_EQ(jsonString(game.state(), "scene"), "ChooseLevelScreen");
    game.run("tap 269 456\nwait 2.6\n");
    ASSERT_EQ(jsonString(game.state(), "scene"), "LevelScreen");
    EXPECT_EQ(countCalls(game.host(), "showInterstitial"), 0);

    // The first choice of a first run shows no advert and uses up the flag; the next choice asks for one.
    game.run("tap 484 413\nwait 0.2\n");
    std::string first = game.state();
    EXPECT_FALSE(jsonBool(first, "isFirstTime"));
    EXPECT_EQ(jsonInt(first, "whichLevel"), 1);
    EXPECT_EQ(countCalls(game.host(), "showInterstitial"), 0);
    // A choice is final: a tap on another shop during its delay changes nothing.
    game.run("tap 1138 409\nwait 1\n");
    EXPECT_EQ(jsonString(game.state(), "scene"), "BabyShop");
    EXPECT_EQ(countCalls(game.host(), "showInterstitial"), 0);
    // Back on the strip through the exit popup, the next choice asks for an advert.
    game.run("key back\nwait 0.2\ntap 670 115\nwait 2.6\n");
    ASSERT_EQ(jsonString(game.state(), "scene"), "LevelScreen");
    game.host();
    game.run("tap 1138 409\nwait 1\n");
    EXPECT_EQ(countCalls(game.host(), "showInterstitial"), 1);
    std::string shop = game.state();
    EXPECT_EQ(jsonString(shop, "scene"), "PetShop");
    EXPECT_EQ(jsonInt(shop, "whichLevel"), 2);
    EXPECT_EQ(jsonInt(game.store(), "BOOL_coins"), 200);
}
