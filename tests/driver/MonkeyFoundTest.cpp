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

// The mall payment ended while the exit question was up: it hid the settings panel and the question with it, and
// isExitShow stayed set under the task's complete popup. The payment now ends once the question is answered.
TEST(MonkeyFoundTest, AMallPaymentEndingUnderTheExitQuestionWaitsForTheAnswer) {
    const std::string script =
        "pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int 450\nopen SuperMallPaymentView\n"
        "wait 1.5\ndown 724 687\nwait 0.1667\ndown 934 385 2\nmove 957 661 2\nwait 0.1\nup 724 687\nup 934 385 2\n"
        "wait 1.8667\ndown 389 471\nwait 0.1333\ndown 593 339 2\nmove 868 242 2\nwait 0.1667\nup 389 471\n"
        "up 593 339 2\ndown 19 601\nwait 0.1\ndown 101 188 2\nmove 702 547 2\nwait 0.0667\nup 101 188 2\n"
        "up 19 601\ndrag 471 618 975 607 0.4333\nwait 1.2\ndrag 603 360 227 166 0.05\nwait 2\nstate\ntree\n";
    auto r = play(script, "", 24792);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.states().size(), 1u);
    ASSERT_TRUE(jsonBool(r.states()[0], "isExitShow")) << "the exit button asked the question";
    bool panelShown = false;
    for (auto& l : r.lines)
        if (l.find("\"class\":\"setting_penal\"") != std::string::npos)
            panelShown = l.find("\"scale\":[0,0]") == std::string::npos;
    EXPECT_TRUE(panelShown) << "the question stays on screen until it is answered";
}
