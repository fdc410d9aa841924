/*
 * Checks the game's global tables and totals directly, without playing a scene. Each test runs on
 * a fresh headless engine and reset globals, then fills the globals or the store, calls one
 * function and reads the result back from either place. The price and quantity tables share one
 * index, level times 100 plus item, so 1331 is item 31 of level 13. The wallet and banner tests
 * depend on the engine's store, which has to be installed before the calls they make.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.hpp"
#include "engine/Layer.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"

namespace {

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        e = eng::Engine::headless();
        // Only a raw pointer is installed and the fixture keeps ownership, so TearDown has to
        // clear it after destroying the engine, or it would be left dangling.
        eng::installEngine(e.get());
        resetGameState();
    }
    void TearDown() override {
        e.reset();
        eng::installEngine(nullptr);
    }
    std::unique_ptr<eng::Engine> e;
};

}  // namespace

TEST_F(GameStateTest, PriceTableFillsExactlyTheListedItemsOfEveryLevel) {
    // Starts from zeros, so every nonzero entry counted later was written by the fill.
    std::fill(std::begin(itemPrice), std::end(itemPrice), 0);
    itemPrice[5] = 99;  // entries outside the table are not touched
    fillItemPrices();
    EXPECT_EQ(itemPrice[5], 99);
    // Put back to zero so that the marker is not counted among the filled entries.
    itemPrice[5] = 0;

    // Indexed by level, with slot 0 unused. Level 2 has 40 items, so 240 must hold a price and 241
    // must be zero. The counts add up to the 511 checked below, and a new item has to change both.
    const int counts[20] = {0, 25, 40, 19, 10, 11, 22, 32, 31, 19, 22, 31, 31, 31, 31, 31, 32, 31, 31, 31};
    int filled = 0;
    for (int p : itemPrice) filled += p != 0;
    EXPECT_EQ(filled, 511);
    for (int level = 1; level <= 19; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(itemPrice[level * 100], 0) << "item 0";
        EXPECT_GT(itemPrice[level * 100 + counts[level]], 0) << "last item";
        EXPECT_EQ(itemPrice[level * 100 + counts[level] + 1], 0) << "first item beyond the level's count";
    }

    const struct {
        int key, price;
    } spots[] = {
        {102, 12},  {125, 65},  {101, 12},  {240, 5},   {224, 60},  {319, 5},   {410, 16},   {503, 6},
        {622, 24},  {732, 12},  {705, 14},  {801, 7},   {805, 20},  {831, 11},  {913, 37},   {919, 22},
        {1007, 23}, {1022, 16}, {1131, 8},  {1115, 12}, {1205, 20}, {1331, 11}, {1401, 150}, {1409, 90},
        {1410, 10}, {1431, 11}, {1508, 2},  {1522, 8},  {1523, 5},  {1531, 11}, {1601, 7},   {1632, 10},
        {1725, 25}, {1820, 45}, {1822, 22}, {1823, 5},  {1906, 17},
    };
    for (const auto& s : spots) EXPECT_EQ(itemPrice[s.key], s.price) << "key " << s.key;
    // Per-level sums catch a mistyped price anywhere in a row.
    const int sums[20] = {0,   532, 702, 269, 133,  108, 404, 311, 384, 531,
                          334, 249, 384, 384, 1192, 228, 394, 384, 714, 384};
    for (int level = 1; level <= 19; ++level) {
        int sum = 0;
        // Runs up to item 99, past each level's count, so a stray price behind the last item also
        // spoils the sum.
        for (int item = 1; item < 100; ++item) sum += itemPrice[level * 100 + item];
        EXPECT_EQ(sum, sums[level]) << "level " << level;
    }
    // These levels repeat the prices of level 8 for items 1 to 31. Level 16 has one more item,
    // 1632 at 10, which is why its sum is 394 and not 384.
    for (int item = 1; item <= 31; ++item)
        for (int level : {12, 13, 16, 17, 19}) EXPECT_EQ(itemPrice[level * 100 + item], itemPrice[800 + item]);
}

TEST_F(GameStateTest, SavedWalletIncludesTheUnpaidCart) {
    const struct { int balance, cart, saved; } cases[] = {{120, 30, 150}, {0, 0, 0}, {75, 0, 75}, {0, 68, 68}};
    // An old value that must be replaced, not added to: the first case has to store 150, and the
    // empty one has to store 0.
    e->store->setIntegerForKey("BOOL_coins", 500);
    for (const auto& c : cases) {
        TotalBalance = c.balance;
        CurrShopTotal = c.cart;
        CoinLedger::save();
        EXPECT_EQ(e->store->getIntegerForKey("BOOL_coins"), c.saved) << c.balance << "+" << c.cart;
        EXPECT_EQ(TotalBalance, c.balance) << "saving changes no game state";
        EXPECT_EQ(CurrShopTotal, c.cart);
    }
}

TEST_F(GameStateTest, EmptyingTheCartsLeavesTheUnusedLowEntries) {
    // The keys sit on both sides of the border at 100 and at the last index, to catch a loop that
    // starts or ends one entry off.
    for (int key : {5, 99, 100, 101, 1931, 9999}) itemQuantity[key] = 3;
    emptyAllCarts();
    EXPECT_EQ(itemQuantity[5], 3);
    EXPECT_EQ(itemQuantity[99], 3);
    // Indexes 100 to 9999 make 9900 entries, and all of them must be zero.
    EXPECT_EQ(std::count(std::begin(itemQuantity) + 100, std::end(itemQuantity), 0), 9900);
}

// A rate counts when it is above 0.7 and at most 1: 0.70001 and 1.0 are used, while 0.7 itself,
// 1.2 and negative rates fall back to 1. NaN falls back too, since every ordered comparison with
// it is false.
TEST_F(GameStateTest, BannerSqueezeUsesScaleRateOnlyInsideItsBounds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        bool present;
        float rate;
        bool top;
        float scale;
    } cases[] = {
        {false, 0, false, 1.0f},     {true, 0.7f, false, 1.0f}, {true, 0.70001f, true, 0.70001f},
        {true, 0.85f, false, 0.85f}, {true, 1.0f, true, 1.0f},  {true, 1.2f, false, 1.0f},
        {true, 0.0f, false, 1.0f},   {true, -0.9f, true, 1.0f}, {true, nan, false, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << (c.top ? " top" : " bottom"));
        // The store outlives each case, so the key is removed first. Otherwise an absent rate
        // would read the one before it.
        e->store->deleteValueForKey("scaleRate");
        if (c.present) e->store->setFloatForKey("scaleRate", c.rate);
        e->store->setBoolForKey("banner_pos_top", c.top);
        auto* layer = eng::Layer::create();
        // A value other than 1, so that a call resetting both scales would be noticed.
        layer->setScaleX(0.9f);
        GameApplication::GetBannerHeight(layer);
        EXPECT_FLOAT_EQ(viewScaleY, c.scale);
        EXPECT_FLOAT_EQ(layer->getScaleY(), c.scale);
        EXPECT_FLOAT_EQ(layer->getScaleX(), 0.9f) << "the horizontal scale is left alone";
        EXPECT_FLOAT_EQ(layer->getAnchorPoint().x, 0.5f);
        // The anchored edge stays in place while the layer shrinks: with the banner on top it is
        // the bottom edge, y 0, which frees the room above.
        EXPECT_FLOAT_EQ(layer->getAnchorPoint().y, c.top ? 0.0f : 1.0f);
    }
    e->store->deleteValueForKey("banner_pos_top");
    auto* layer = eng::Layer::create();
    GameApplication::GetBannerHeight(layer);
    EXPECT_FLOAT_EQ(layer->getAnchorPoint().y, 1.0f) << "an absent banner_pos_top anchors at the top edge";
}
