#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "tests/support/Play.hpp"

using namespace testing_support;

namespace {

// A child hammering the screen: taps, drags, the back key and the app leaving and coming back, at random.
std::string randomPlay(unsigned seed, int commands) {
    std::mt19937 r(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(r); };
    std::string s = "pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int " +
                    std::to_string(pick(0, 3) * 150) + "\n";
    for (int i = 0; i < commands; ++i) {
        int k = pick(0, 99);
        if (k < 50) {
            s += "tap " + std::to_string(pick(0, 1023)) + " " + std::to_string(pick(0, 767)) + "\n";
        } else if (k < 75) {
            s += "drag " + std::to_string(pick(0, 1023)) + " " + std::to_string(pick(0, 767)) + " " +
                 std::to_string(pick(0, 1023)) + " " + std::to_string(pick(0, 767)) + " 0." +
                 std::to_string(pick(1, 8)) + "\n";
        } else if (k < 76) {
            s += "key back\n";
        } else if (k < 78) {
            s += "background\nwait 0.5\nforeground\n";
        } else {
            s += "wait " + std::to_string(pick(1, 25) / 10.0) + "\n";
        }
        if (i % 100 == 0) s += "state\n";
    }
    return s + "state\nstore\n";
}

}  // namespace

TEST(RandomPlayTest, NoRunOfRandomTouchesCrashesOrLosesTheStore) {
    std::set<std::string> reached;
    for (unsigned seed : {11u, 15u, 17u, 20u}) {
        SCOPED_TRACE(seed);
        auto r = play(randomPlay(seed, 1200), freshStorePath("random-" + std::to_string(seed)), seed);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto states = r.states();
        ASSERT_FALSE(states.empty());
        for (auto& st : states) reached.insert(jsonString(st, "scene"));
        ASSERT_FALSE(r.lines.empty());
        EXPECT_TRUE(jsonHas(r.lines.back(), "BOOL_coins")) << "the wallet is still in the store";
    }
    EXPECT_GE(reached.size(), 3u) << "the runs get past the first screens";
}
