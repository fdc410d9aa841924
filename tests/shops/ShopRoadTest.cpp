// One shopping trip played from the launch through the headless game: shop, receipt, back to the shop, till.

#include <gtest/gtest.h>

#include "tests/support/Play.hpp"

using namespace testing_support;

namespace {

// From the title screen through the chooser and the shop strip into BabyShop, with 300 coins saved.
const char* const kIntoBabyShop =
    "pref FirstStart bool true\n"
    "pref isfristtime bool true\n"
    "pref BOOL_coins int 300\n"
    "wait 6\n"
    "tap 690 415\n"
    "wait 2\n"
    "tap 269 456\n"
    "wait 4\n"
    "tap 484 413\n"
    "wait 2.5\n"
    "state\n";

}  // namespace

TEST(ShopRoad, CartSurvivesTheReceiptAndReachesTheTill) {
    const std::string script = std::string(kIntoBabyShop) +
                               // Kinds 18 and 21 cost 30, kind 1 costs 12.
                               "drag 558 170 394 144 0.3\nwait 0.2\n"
                               "drag 896 170 394 144 0.3\nwait 0.2\n"
                               "drag 531 494 394 144 0.3\nwait 1.5\n"
                               "state\n"
                               "tap 837 50\nwait 1.5\n"
                               "state\n"
                               // The receipt's first row is kind 1: delete it.
                               "tap 60 552\nwait 0.7\n"
                               "state\nstore\n"
                               "tap 173 75\nwait 2.5\n"
                               "state\n"
                               // Kind 22, a hanging dress, costs 68.
                               "drag 158 338 394 144 0.3\nwait 1.5\n"
                               "state\n"
                               "tap 837 50\nwait 1.5\n"
                               "tap 841 75\nwait 1.5\n"
                               "state\nstore\n";
    PlayResult r = play(script, freshStorePath("shop-road"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto states = r.states();
    ASSERT_EQ(states.size(), 7u);

    EXPECT_EQ(jsonString(states[0], "scene"), "BabyShop");
    EXPECT_EQ(jsonInt(states[0], "TotalBalance"), 300);

    EXPECT_EQ(jsonInt(states[1], "TotalBalance"), 228);
    EXPECT_EQ(jsonInt(states[1], "CurrShopTotal"), 72);
    EXPECT_EQ(jsonField(states[1], "cart"), R"({"101":1,"118":1,"121":1})");

    EXPECT_EQ(jsonString(states[2], "scene"), "CashierView");

    EXPECT_EQ(jsonString(states[3], "scene"), "CashierView");
    EXPECT_EQ(jsonInt(states[3], "TotalBalance"), 240);
    EXPECT_EQ(jsonInt(states[3], "CurrShopTotal"), 60);
    EXPECT_EQ(jsonField(states[3], "cart"), R"({"118":1,"121":1})");
    // The store answer follows the fourth state: the wallet saved with the unpaid cart in it.
    std::string storeAfterDelete;
    for (size_t i = 0; i + 1 < r.lines.size(); ++i)
        if (r.lines[i] == states[3]) storeAfterDelete = r.lines[i + 1];
    EXPECT_EQ(jsonInt(storeAfterDelete, "BOOL_coins"), 300);

    EXPECT_EQ(jsonString(states[4], "scene"), "BabyShop");
    EXPECT_EQ(jsonField(states[4], "cart"), R"({"118":1,"121":1})");
    EXPECT_EQ(jsonInt(states[4], "TotalBalance"), 240);

    EXPECT_EQ(jsonInt(states[5], "TotalBalance"), 172);
    EXPECT_EQ(jsonInt(states[5], "CurrShopTotal"), 128);

    EXPECT_EQ(jsonString(states[6], "scene"), "CounterView");
    EXPECT_EQ(jsonInt(states[6], "TotalCheckoutAmount"), 128);
    EXPECT_EQ(jsonField(states[6], "cart"), R"({"118":1,"121":1,"122":1})");
}
