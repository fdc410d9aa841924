// The control layer and the exit popup inside a real shop, played by the game binary under the driver.

#include <gtest/gtest.h>

#include "tests/support/Play.hpp"

using namespace testing_support;

namespace {

// From a launch with the given wallet through the title, the chooser and the shop strip into the first shop.
std::string intoTheFirstShop(int wallet) {
    // The prefs come before the first wait, so the wallet is in place before any tap is made. Each
    // tap has its own wait, because the next one is aimed at a place in the scene that the tap
    // before it opens. The text ends with a newline, so a caller can append its own commands
    // directly.
    return "pref FirstStart bool true\n"
           "pref isfristtime bool true\n"
           "pref BOOL_coins int " +
           std::to_string(wallet) +
           "\n"
           "wait 6\n"
           "tap 690 415\nwait 2\n"   // title: play
           "tap 269 456\nwait 3\n"   // chooser: shopping
           "tap 484 413\nwait 2\n";  // strip: the first shop
}

TEST(ShellDriver, ExitFromAShopRefundsTheUnpaidCartAndSavesTheWallet) {
    std::string store = freshStorePath("shell_exit_refund");
    // The script reports the state three times: after the purchase, with the popup up, and after
    // leaving. The second tap comes 0.1 s after the first, while the exit may still be under way.
    PlayResult r = play(intoTheFirstShop(300) +
                            "drag 531 494 394 144 0.5\nwait 1.5\nstate\n"
                            "key back\nwait 0.2\nstate\nstore\n"
                            "tap 670 115\nwait 0.1\ntap 670 115\nwait 0.5\nstate\nstore\n",
                        store);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto states = r.states();
    ASSERT_EQ(states.size(), 3u);
    ASSERT_EQ(jsonString(states[0], "scene"), "BabyShop");
    int spent = jsonInt(states[0], "CurrShopTotal");
    ASSERT_GT(spent, 0) << "the drag bought nothing";
    EXPECT_EQ(jsonInt(states[0], "TotalBalance"), 300 - spent);

    EXPECT_TRUE(jsonBool(states[1], "isExitShow"));
    std::string storeWhileUp;
    // Store lines are told from state lines by having no scene. The first match is the dump taken
    // while the popup is up; the later dump is read from the last line.
    for (const auto& line : r.lines)
        if (jsonHas(line, "rectads") && !jsonHas(line, "scene")) {
            storeWhileUp = line;
            break;
        }
    EXPECT_TRUE(jsonBool(storeWhileUp, "rectads"));

    EXPECT_EQ(jsonString(states[2], "scene"), "LevelScreen");
    EXPECT_FALSE(jsonBool(states[2], "fading"));
    // The refund may happen only once: 300 - spent + spent is 300, while a refund for each of the
    // two taps would give 300 + spent.
    EXPECT_EQ(jsonInt(states[2], "TotalBalance"), 300);
    EXPECT_EQ(jsonInt(states[2], "CurrShopTotal"), 0);
    EXPECT_EQ(jsonInt(r.lines.back(), "BOOL_coins"), 300);
    EXPECT_FALSE(jsonBool(r.lines.back(), "rectads"));
}

TEST(ShellDriver, RewardedVideoInAShopPaysOnlyAfterTheHostAllowsIt) {
    std::string store = freshStorePath("shell_rewarded_video");
    PlayResult r = play(intoTheFirstShop(5) +
                            "drag 531 494 394 144 0.5\nwait 0.5\nstate\n"  // too dear: the coins popup opens
                            "tap 370 250\nwait 1\nstate\n"
                            "pref AllowApplovin bool true\nwait 0.1\nstate\nstore\nhost\n",
                        store);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto states = r.states();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_TRUE(jsonBool(states[0], "isSettingTrue"));
    EXPECT_FALSE(jsonBool(states[1], "isSettingTrue"));
    EXPECT_EQ(jsonInt(states[1], "TotalBalance"), 5);
    // Closing the popup paid nothing. The 50 coins arrive once the pref is set, 5 + 50 = 55, and
    // the saved flag is false again afterwards.
    EXPECT_EQ(jsonInt(states[2], "TotalBalance"), 55);
    // The script ends with store and then host, so the saved values are on the last line but one.
    const std::string& saved = r.lines[r.lines.size() - 2];
    EXPECT_EQ(jsonInt(saved, "BOOL_coins"), 55);
    EXPECT_FALSE(jsonBool(saved, "AllowApplovin"));
    EXPECT_NE(r.lines.back().find("\"method\":\"ShowRewardedVideo\""), std::string::npos);
}

}  // namespace
