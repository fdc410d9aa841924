// Faults the monkey found, each replayed as the short script it printed.
#include <gtest/gtest.h>

#include "tests/support/Play.hpp"

using namespace testing_support;

// The exit popup's yes and a back key in the same frame: the till opened a second popup that left with it and
// left isExitShow set in the street, which then ignored its exit button and back key.
TEST(MonkeyFoundTest, ABackKeyRightAfterYesOpensNoPopupThatLeavesWithTheTill) {
    auto r = play("pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int 450\n"
                  "open CounterView\nkey back\nwait 1\ndown 692 148\nup 692 148\nkey back\nwait 1\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.states().size(), 1u);
    EXPECT_EQ(jsonString(r.states()[0], "scene"), "LevelScreen");
    EXPECT_FALSE(jsonBool(r.states()[0], "isExitShow"));
}
