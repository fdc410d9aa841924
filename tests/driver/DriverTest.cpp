/*
 * Plays short scripts through the driver and checks what comes back: answer lines, error text and
 * exit code. A script runs from top to bottom, queries add answer lines, and a bad line ends the
 * run with exit code 2. Tests that need a prepared or inspectable store pass its path to play, and
 * the store file may be written before the run starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/Play.hpp"

using namespace testing_support;

TEST(DriverTest, AnswersEveryQueryOnItsOwnLine) {
    // The wait adds no line and the state after quit is not reached, so five queries give five
    // answers.
    auto r = play("state\nstore\nhost\nsounds\nfind nothing.png\nwait 0.5\nquit\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 5u);
    EXPECT_TRUE(jsonHas(r.lines[0], "scene"));
    EXPECT_EQ(r.lines[1].front(), '{');
    EXPECT_EQ(r.lines[2].front(), '[');
    EXPECT_EQ(r.lines[3].front(), '[');
    EXPECT_EQ(r.lines[4], "[]");
}

TEST(DriverTest, BadLinesStopWithTheLineNumberAndExitCode2) {
    const char* bad[] = {"jump 1 2",     "tap 1",  "tap x 2", "wait -1",          "pref k colour 1",
                         "key sideways", "up 1 1", "open",    "open NoSuchScene", "open BabyShop now"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        auto r = play(std::string("# a comment\n\n") + line + "\nstate\n");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("line 3:"), std::string::npos) << r.err;
        EXPECT_TRUE(r.lines.empty());
    }
}

TEST(DriverTest, HostPreferencesBeforeTheLaunchAreSeenByIt) {
    std::string store = freshStorePath("prefs");
    auto r = play("pref scaleRate float 0.8\npref AllowApplovin bool true\nstore\n", store);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(jsonField(r.lines.back(), "AllowApplovin"), "true");
    // 0.8 has no exact binary form; held as a float it is off by about 1.2e-8, well within the
    // margin.
    EXPECT_NEAR(std::stod(jsonField(r.lines.back(), "scaleRate")), 0.8, 1e-6);
}

TEST(DriverTest, ACorruptedStoreIsKeptAsideAndTheRunGoesOn) {
    std::string store = freshStorePath("corrupt");
    std::ofstream(store) << "\x7f\x45garbage";
    auto r = play("wait 1\nstore\n", store);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("could not be read"), std::string::npos);
    // The unreadable file survives under a new name, so a run that goes on does not destroy it.
    EXPECT_TRUE(std::filesystem::exists(store + ".broken"));
}

TEST(DriverTest, OpenReplacesTheSceneAtOnceAndFindListsOnlyWhatATouchCanHit) {
    // The shop's checkout button stands hidden and parked: found only once a purchase has slid it in.
    auto r = play(
        "wait 0.2\nopen BabyShop\nstate\nfind playarea_checkout_1.png\nwait 1.1\n"
        "find baby_object_1.png\nfind Btn_Skip.png\nopen CashierView\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Only state and find answer here, so the two opens and the waits leave no gaps in the
    // numbering.
    ASSERT_EQ(r.lines.size(), 5u);
    EXPECT_EQ(jsonString(r.lines[0], "scene"), "BabyShop");
    EXPECT_FALSE(jsonBool(r.lines[0], "fading"));
    EXPECT_EQ(r.lines[1], "[]") << "hidden";
    EXPECT_EQ(r.lines[2], "[[531,494]]");
    EXPECT_EQ(r.lines[3], "[]") << "the skip button is scaled to 0 outside a cleaning level";
    EXPECT_EQ(jsonString(r.lines[4], "scene"), "CashierView");
}
