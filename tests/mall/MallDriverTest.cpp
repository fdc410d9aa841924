// The mall through the game's own headless driver: in from the chooser, a customer led by drags, then the exit
// popup back to the chooser, which clears the mall level.

#include <gtest/gtest.h>

#include "tests/support/Play.hpp"

using namespace testing_support;

TEST(MallDriver, ACustomerLedToItsShopThenTheExitPopupLeavesForTheChooserAndClearsTheMall) {
    PlayResult r = play(
        "pref FirstStart bool true\npref BOOL_coins int 150\n"
        // The strip dragged to its end shows the mall's entry.
        "open ChooseLevelScreen\nwait 1.5\ndrag 1000 300 0 300 0.1\ntap 424 374\nwait 0.6\nwait 3.5\n"
        // Feet to the counter, then the centre onto the bakery's sign.
        "drag 506 552 788 400 0.3\nwait 1.6\ndrag 788 498 537 343 0.3\nwait 0.1\n"
        "state\nfind SMSV_Char_1.png\n"
        "key back\nwait 0.2\ntap 670 115\nwait 0.5\nstate\nstore\nquit\n",
        freshStorePath("MallDriver"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_NE(r.lines[0].find("\"MallCustomerStatus\":[0,1,0,0,0"), std::string::npos) << r.lines[0];
    EXPECT_EQ(jsonInt(r.lines[0], "MallLevelStatus"), 1);
    EXPECT_EQ(r.lines[1], "[[570,339]]") << "the customer waits beside the bakery";
    EXPECT_EQ(jsonString(r.lines[2], "scene"), "ChooseLevelScreen");
    EXPECT_EQ(jsonInt(r.lines[2], "MallLevelStatus"), 0);
    EXPECT_NE(r.lines[2].find("\"MallCustomerStatus\":[0,0,0,0,0"), std::string::npos);
    EXPECT_EQ(jsonInt(r.lines[2], "TotalBalance"), 150);
    EXPECT_EQ(jsonInt(r.lines[3], "BOOL_coins"), 150);
}
