/*
 * Plays scripted launches and reads the answers line by line, to check how stored preferences
 * shape the start and what a trip to the background does. A script sets its preferences first,
 * then asks for state, store or sounds, and ends with quit. Store paths come from freshStorePath,
 * and two runs share a store only where a test passes the same path twice. State and store answers
 * are JSON objects told apart by their scene field, while sounds answers are arrays.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Play.hpp"

using namespace testing_support;

namespace {

// A stored situation and what the launch must make of it. The balance is expected both in
// TotalBalance and in the stored BOOL_coins.
struct LaunchCase {
    const char* name;
    const char* prefs;  // pref lines, applied before the launch
    int balance;
    bool coinScreen;
    bool firstTime;
};

// The line of a "store" answer (the only JSON object answer without a "scene" field).
std::string storeLine(const PlayResult& r) {
    // Array answers fail the brace test and state answers have a scene, so the first line left is
    // the store's. Without one the result is an empty string.
    for (const auto& l : r.lines)
        if (!l.empty() && l[0] == '{' && !jsonHas(l, "scene")) return l;
    return "";
}

}  // namespace

TEST(LaunchTest, StoreSituationsDecideWalletCoinRewardAndFirstRun) {
    // In the last row the missing FirstStart empties a wallet of 80, yet isFirstTime stays false
    // because its own flag was kept: the two flags work independently. The coin screen is due
    // wherever the balance ends at 0.
    const LaunchCase cases[] = {
        {"clean store", "", 0, true, true},
        {"second launch with an empty wallet",
         "pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int 0\n", 0, true, false},
        {"positive balance", "pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int 150\n", 150,
         false, false},
        {"first-run flag kept but first-start flag lost", "pref isfristtime bool true\npref BOOL_coins int 80\n", 0,
         true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = play(std::string(c.prefs) + "state\nstore\nsounds\nquit\n", freshStorePath("launch"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(r.states().size(), 1u);
        const std::string s = r.states()[0];
        EXPECT_EQ(jsonString(s, "scene"), "StartScreen");
        EXPECT_FALSE(jsonBool(s, "fading")) << "the first scene runs without a transition";
        EXPECT_EQ(jsonInt(s, "TotalBalance"), c.balance);
        EXPECT_EQ(jsonBool(s, "isCoinScreen"), c.coinScreen);
        EXPECT_EQ(jsonBool(s, "isFirstTime"), c.firstTime);
        EXPECT_EQ(jsonInt(s, "itemPriceCount"), 511);

        const std::string st = storeLine(r);
        EXPECT_EQ(jsonInt(st, "BOOL_coins"), c.balance);
        // Both flags are set after the launch in every row, even where the preferences lacked
        // them.
        EXPECT_TRUE(jsonBool(st, "FirstStart"));
        EXPECT_TRUE(jsonBool(st, "isfristtime"));

        bool music = false;
        // Both fragments must stand in the same line, since one sounds answer lists its operations
        // together. The match is on exact text, so the order of the fields counts.
        for (const auto& l : r.lines)
            if (l.find("\"op\":\"music\",\"file\":\"TillomatBgM.mp3\",\"loop\":true") != std::string::npos &&
                l.find("\"op\":\"musicVolume\",\"volume\":0.05") != std::string::npos)
                music = true;
        EXPECT_TRUE(music) << "the looping background music starts at volume 0.05";
    }
}

// The second run sets no preferences of its own, so what it finds was saved by the first. The coin
// screen follows the balance, not the number of launches, and therefore comes up again.
TEST(LaunchTest, ASecondRealLaunchOnTheSameStoreIsNoLongerAFirstRun) {
    std::string store = freshStorePath("relaunch");
    auto first = play("state\nquit\n", store);
    ASSERT_EQ(first.states().size(), 1u);
    EXPECT_TRUE(jsonBool(first.states()[0], "isFirstTime"));

    auto second = play("state\nstore\nquit\n", store);
    ASSERT_EQ(second.states().size(), 1u);
    EXPECT_FALSE(jsonBool(second.states()[0], "isFirstTime"));
    EXPECT_TRUE(jsonBool(second.states()[0], "isCoinScreen")) << "the wallet is still empty";
    EXPECT_EQ(jsonInt(storeLine(second), "BOOL_coins"), 0);
}

// A preference that is absent and one that is empty give different results: the first yields the
// full default path, the second leaves only "/AppActivity".
TEST(LaunchTest, HostClassPathIsFormedFromThePackagePreference) {
    const struct {
        const char* prefs;
        const char* path;
    } cases[] = {
        {"", "com/Pellomi/Zendrabix/AppActivity"},
        {"pref HostPackagePath string \"\"\n", "/AppActivity"},
        // A path with format directives is taken as plain text.
        {"pref HostPackagePath string org/%s%n%d\n", "org/%s%n%d/AppActivity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto r = play(std::string(c.prefs) + "state\nquit\n", freshStorePath("hostpath"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(r.states().size(), 1u);
        EXPECT_EQ(jsonString(r.states()[0], "AndroidJniPackage"), c.path);
    }
}

// The script asks for sounds three times: once before any trip to the background and once after
// each of two trips. The state is asked for around the first trip only.
TEST(LaunchTest, BackgroundAndForegroundPauseAndResumeSoundsAndKeepTheState) {
    auto r = play(
        "pref FirstStart bool true\npref BOOL_coins int 40\nwait 1\nsounds\nstate\nbackground\nwait 2\n"
        "foreground\nwait 1\nsounds\nstate\nbackground\nforeground\nsounds\nquit\n",
        freshStorePath("lifecycle"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto states = r.states();
    ASSERT_EQ(states.size(), 2u);
    // Each answer is cut at its first comma, so the first field is left out of the comparison.
    EXPECT_EQ(states[0].substr(states[0].find(',')), states[1].substr(states[1].find(',')))
        << "going away and back changes no game state";
    std::vector<std::string> sounds;
    for (const auto& l : r.lines)
        if (!l.empty() && l[0] == '[') sounds.push_back(l);
    ASSERT_EQ(sounds.size(), 3u);
    // Starts at 1 because the first answer comes before any trip. The four operations must follow
    // each other directly, in this order.
    for (size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(sounds[i].find(
                      "{\"op\":\"pauseMusic\"},{\"op\":\"pauseAll\"},{\"op\":\"resumeMusic\"},{\"op\":\"resumeAll\"}"),
                  std::string::npos)
            << sounds[i];
        // This relies on an answer holding only the operations since the previous one, otherwise
        // the music start of the launch would show up here.
        EXPECT_EQ(sounds[i].find("\"op\":\"music\""), std::string::npos) << "the music is not restarted";
    }
}

TEST(LaunchTest, TheLoadLogLineIsWrittenOnce) {
    auto r = play("wait 1\nbackground\nforeground\nquit\n", freshStorePath("log"), 1, {"--verbose"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The second search begins one character after the first hit, so finding nothing means the
    // line was written exactly once.
    size_t first = r.err.find("D/main: ");
    ASSERT_NE(first, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("D/main: ", first + 1), std::string::npos);
}
