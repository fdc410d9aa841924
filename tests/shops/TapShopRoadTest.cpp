// The tap shops played through the headless game from its launch: a bike sold once across a round trip
// through the receipt, and a cake put back with the wallet saved at once.

#include <gtest/gtest.h>

#include "tests/support/Play.hpp"

using namespace testing_support;

namespace {

const char* const kLaunchWith300 =
    "pref FirstStart bool true\n"
    "pref isfristtime bool true\n"
    "pref BOOL_coins int 300\n"
    "wait 6\n";

std::string storeAfter(const PlayResult& r, const std::string& stateLine) {
    for (size_t i = 0; i + 1 < r.lines.size(); ++i)
        if (r.lines[i] == stateLine) return r.lines[i + 1];
    return "";
}

}  // namespace

TEST(TapShopRoad, ABikeIsSoldOnceAcrossTheReceipt) {
    // Bike 4 costs 100 and stands on screen; the checkout at (837, 50), the receipt's add button at (173, 75).
    const std::string script = std::string(kLaunchWith300) +
                               "open CycleShop\nwait 1.5\n"
                               "tap 837 146\nwait 1.2\n"
                               "tap 837 50\nwait 1.5\nstate\n"
                               "wait 1\ntap 173 75\nwait 2.5\n"
                               "tap 837 146\nwait 1.2\nstate\nstore\n";
    PlayResult r = play(script, freshStorePath("tap-road-cycle"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto states = r.states();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(jsonString(states[0], "scene"), "CashierView");
    EXPECT_EQ(jsonField(states[0], "cart"), R"({"1404":1})");
    EXPECT_EQ(jsonString(states[1], "scene"), "CycleShop");
    EXPECT_EQ(jsonField(states[1], "cart"), R"({"1404":1})") << "the bike in the cart is sold out";
    EXPECT_EQ(jsonInt(states[1], "TotalBalance"), 200);
    EXPECT_EQ(jsonInt(storeAfter(r, states[1]), "BOOL_coins"), 300);
}

TEST(TapShopRoad, ACakePutBackIsRefundedAndSavedAtOnce) {
    // Cakes 1 and 2 cost 31 and 33.
    const std::string script = std::string(kLaunchWith300) +
                               "open CakeShop\nwait 1.5\n"
                               "tap 266 402\ntap 415 389\nwait 0.5\nstate\nstore\n"
                               "tap 266 402\nwait 0.5\nstate\nstore\n";
    PlayResult r = play(script, freshStorePath("tap-road-cake"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto states = r.states();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(jsonField(states[0], "cart"), R"({"901":1,"902":1})");
    EXPECT_EQ(jsonInt(states[0], "TotalBalance"), 236);
    EXPECT_EQ(jsonField(states[1], "cart"), R"({"902":1})");
    EXPECT_EQ(jsonInt(states[1], "TotalBalance"), 267);
    EXPECT_EQ(jsonInt(states[1], "CurrShopTotal"), 33);
    EXPECT_EQ(jsonInt(storeAfter(r, states[1]), "BOOL_coins"), 300) << "wallet and unpaid visit";
}
