// A first start played from the loading bar to the first shop: title, coin catch, chooser and shop strip.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/ProgressTimer.hpp"
#include "menus/CoinsCollect.hpp"
#include "menus/StartScreen.hpp"
#include "shell/GameState.hpp"
#include "tests/support/Play.hpp"
#include "tests/support/SceneFixture.hpp"

using namespace testing_support;

namespace {

class FirstStart : public SceneFixture {
protected:
    // Keeps the bag under the lowest coin that has not yet fallen past it, frame by frame, until the game ends.
    void chaseCoins(CoinsCollect* catchGame, double maxSeconds);
};

void FirstStart::chaseCoins(CoinsCollect* catchGame, double maxSeconds) {
    down(512, 60);
    for (int f = 0; f < maxSeconds * 60 && catchGame->gameState == CoinsCollect::Playing; ++f) {
        eng::Rect zone = catchGame->catchZone->getBoundingBox();
        eng::Sprite* lowest = nullptr;
        for (int k = 1; k <= CoinsCollect::CoinCount; ++k) {
            eng::Sprite* coin = catchGame->coins[k];
            eng::Rect box = coin->getBoundingBox();
            if (box.getMaxY() < zone.getMinY()) continue;
            if (!lowest || box.getMinY() < lowest->getBoundingBox().getMinY()) lowest = coin;
        }
        if (lowest) move(std::clamp(lowest->getPositionX(), 0.f, 960.f), 60);
        frame();
    }
    up(512, 60);
}

}  // namespace

TEST_F(FirstStart, FromTheLoadingBarThroughTheCoinCatchIntoAShop) {
    launch();

    // Loading: touches and the back key change nothing; the bar is full before the hand-over at 5.1 s.
    EXPECT_EQ(jsonString(state(), "scene"), "StartScreen");
    EXPECT_EQ(audio().preloaded.size(), 118u);
    EXPECT_FALSE(jsonBool(store(), "rectads"));
    run("wait 1\ntap 690 415\ndrag 100 100 600 600 0.5\nkey back\nwait 3.4\n");
    auto* loading = layer<StartScreen>();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(jsonBool(state(), "ended"));
    wait(0.1);
    EXPECT_FLOAT_EQ(loading->progressBar->getPercentage(), 100.f);
    EXPECT_FALSE(jsonBool(state(), "fading"));
    wait(0.1);
    std::string handOver = state();
    EXPECT_EQ(jsonString(handOver, "scene"), "MainScreen");
    EXPECT_TRUE(jsonBool(handOver, "fading"));
    wait(0.5);

    // Title: play leads to the coin catch on a first start, 0.7 s after the tap.
    EXPECT_TRUE(jsonBool(state(), "isCoinScreen"));
    run("tap 690 415\nwait 0.6\n");
    EXPECT_EQ(jsonString(state(), "scene"), "MainScreen");
    run("wait 0.7\n");
    ASSERT_EQ(jsonString(state(), "scene"), "CoinsCollect");

    // The start page opens after 1 s; its start button begins the rain.
    run("wait 1.5\ntap 512 140\nwait 0.4\n");
    auto* catchGame = layer<CoinsCollect>();
    ASSERT_NE(catchGame, nullptr);
    EXPECT_EQ(catchGame->popup->getScale(), 0.f);
    host();
    // The win sets the wallet to 200; it does not add 200 to what is there.
    TotalBalance = 35;
    chaseCoins(catchGame, 100);
    ASSERT_EQ(catchGame->gameState, CoinsCollect::Won) << "caught " << catchGame->caughtCount;
    EXPECT_EQ(catchGame->caughtCount, 200);
    EXPECT_GT(catchGame->secondsLeft, 0);
    std::string won = state();
    EXPECT_EQ(jsonInt(won, "TotalBalance"), 200);
    EXPECT_FALSE(jsonBool(won, "isCoinScreen"));
    EXPECT_EQ(jsonInt(store(), "BOOL_coins"), 200);
    wait(0.6);
    EXPECT_EQ(countCalls(host(), "showInterstitial"), 1);

    // Go shopping: the chooser slides in; its shopping sign opens the shop strip.
    run("tap 362 170\nwait 1.6\n");
    ASSERT_EQ(jsonString(state(), "scene"), "ChooseLevelScreen");
    run("tap 269 456\nwait 2.6\n");
    ASSERT_EQ(jsonString(state(), "scene"), "LevelScreen");
    EXPECT_EQ(countCalls(host(), "showInterstitial"), 0);

    // The first choice of a first run shows no advert and uses up the flag; the next choice asks for one.
    run("tap 484 413\nwait 0.2\n");
    std::string first = state();
    EXPECT_FALSE(jsonBool(first, "isFirstTime"));
    EXPECT_EQ(jsonInt(first, "whichLevel"), 1);
    EXPECT_EQ(countCalls(host(), "showInterstitial"), 0);
    // A choice is final: a tap on another shop during its delay changes nothing.
    run("tap 1138 409\nwait 1\n");
    EXPECT_EQ(jsonString(state(), "scene"), "BabyShop");
    EXPECT_EQ(countCalls(host(), "showInterstitial"), 0);
    // Back on the strip through the exit popup, the next choice asks for an advert.
    run("key back\nwait 0.2\ntap 670 115\nwait 2.6\n");
    ASSERT_EQ(jsonString(state(), "scene"), "LevelScreen");
    host();
    run("tap 1138 409\nwait 1\n");
    EXPECT_EQ(countCalls(host(), "showInterstitial"), 1);
    std::string shop = state();
    EXPECT_EQ(jsonString(shop, "scene"), "PetShop");
    EXPECT_EQ(jsonInt(shop, "whichLevel"), 2);
    EXPECT_EQ(jsonInt(store(), "BOOL_coins"), 200);
}
