// Hostile stores, options and driver lines, played through the game as it ships: clear errors, nothing lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/Play.hpp"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Writes a store with the header and two first-time flags already set, followed by the caller's
// lines. An entry is a type letter, a name and a value separated by tabs, and each needs its own
// newline. Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
// statement, so the file is complete before play reads it.
std::string storeWith(const std::string& name, const std::string& lines) {
    std::string path = freshStorePath(name);
    std::ofstream(path, std::ios::binary) << "tillomat-store 1\nb\tFirstStart\t1\nb\tisfristtime\t1\n" << lines;
    return path;
}

}  // namespace

// Fault 4: a float or out-of-range wallet became -2147483648, and a negative one refused every purchase and
// never brought the coin catch back.
TEST(HostileStoreTest, AWalletNoIntCanHoldOrBelowZeroIsZeroAndAnAbsurdOneIsCapped) {
    // A float no int can hold gives 0, not the cap, while an int above the cap is held at
    // 1000000000. A fraction is cut off, so 150.5 becomes 150.
    struct Case {
        const char* line;
        int balance;
    } cases[] = {{"f\tBOOL_coins\t1e30\n", 0},        {"f\tBOOL_coins\tnan\n", 0},
                 {"f\tBOOL_coins\t-3e9\n", 0},        {"i\tBOOL_coins\t-5\n", 0},
                 {"i\tBOOL_coins\t2147483647\n", 1000000000}, {"f\tBOOL_coins\t150.5\n", 150}};
    for (auto c : cases) {
        SCOPED_TRACE(c.line);
        auto r = play("state\n", storeWith("wallet", c.line));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(r.states().size(), 1u);
        EXPECT_EQ(jsonInt(r.states()[0], "TotalBalance"), c.balance);
        EXPECT_EQ(jsonBool(r.states()[0], "isCoinScreen"), c.balance == 0) << "no coins: the coin catch is offered";
    }
}

// Fault 7 through the game: one damaged line and Windows line endings cost nothing but that line.
TEST(HostileStoreTest, ADamagedLineCostsOnlyThatLineAndTheGameKeepsTheWallet) {
    std::string path = freshStorePath("damaged");
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBFtillomat-store 1\r\nb\tFirstStart\t1\r\nb\tisfristtime\t1\r\n"
                                             "i\tLevelStars\t123456789012\r\ni\tBOOL_coins\t150\r\n";
    auto r = play("state\nstore\n", path);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(jsonInt(r.states().at(0), "TotalBalance"), 150);
    EXPECT_FALSE(jsonBool(r.states().at(0), "isCoinScreen"));
    EXPECT_NE(r.err.find("line 4 could not be read"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(path + ".broken"));
    // The store query came last, so its answer is the last line. The damaged entry has to be
    // absent, not present with a made-up value.
    EXPECT_FALSE(jsonHas(r.lines.back(), "LevelStars"));
}

// Fault 5: a folder named as the store was renamed to ".broken".
TEST(HostileStoreTest, AFolderAsTheStoreIsAnErrorAndStaysWhereItIs) {
    std::string path = freshStorePath("store-folder");
    // The inner folder shows that the contents stayed as well, not just something with the same
    // name.
    fs::create_directories(path + "/inside");
    auto r = play("state\n", path);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("is not a file but a folder"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_directory(path + "/inside"));
    EXPECT_FALSE(fs::exists(path + ".broken"));
}

// Fault 3: numbers without bounds hung the driver or became infinities; a tap while a touch was held went
// through; a folder as the script and a missing asset folder ran anyway; errors echoed whole tokens.
TEST(HostileDriverTest, EveryNumberIsBoundedAndTheRestIsABadArgumentWithAShortQuote) {
    // Ten thousand digits serve three times below, as a number, as a command and as a scene name,
    // so each of those error messages is checked for its length.
    const std::string huge(10000, '9');
    struct Case {
        std::string line, says;
    } cases[] = {
        {"wait 1e12", "out of range"},      {"wait 1e300", "out of range"}, {"wait -1", "negative"},
        {"drag 1 1 2 2 1e12", "out of range"}, {"tap 1e39 1e39", "out of range"}, {"tap nan 1", "not a number"},
        {"move 1e6 0", "out of range"},     {"pref x float 1e39", "is not a float"},
        {"tap " + huge + " 1", "is not a number"}, {huge, "unknown command"}, {"open " + huge, "no scene class"},
        {"down 1 1 9", "a finger is 1 to 5"},
    };
    for (const auto& c : cases) {
        // Cut to 40 characters so that a failure does not print the whole long token.
        SCOPED_TRACE(c.line.substr(0, 40));
        auto r = play("state\n" + c.line + "\nstate\n");
        EXPECT_EQ(r.exitCode, 2);
        // One state answer proves both halves: the query before the bad line ran and the one after
        // it did not.
        EXPECT_EQ(r.states().size(), 1u) << "nothing after the bad line runs";
        EXPECT_NE(r.err.find("line 2: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_LT(r.err.size(), 160u) << "a short piece of the token, not all of it";
    }
}

TEST(HostileDriverTest, ATapWhileATouchIsHeldIsRefusedAndASecondFingerIsItsOwnTouch) {
    // The first line leaves a touch held, and the tap would need a press of its own. In the next
    // script the second finger is named by the trailing 2, so its down, move and up run while the
    // first touch stays held.
    auto r = play("down 100 100\ntap 200 200\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("line 2: a touch is already down"), std::string::npos) << r.err;
    r = play("down 100 100\ndown 300 300 2\nmove 310 300 2\nup 310 300 2\nup 100 100\nstate\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Each play is a new run, so finger 2, lifted in the script before, has not been pressed in
    // this one.
    r = play("up 1 1 2\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("that finger is not down"), std::string::npos) << r.err;
}

TEST(HostileDriverTest, AFolderAsTheScriptAndAMissingAssetFolderAreErrors) {
    // The parent of a store path serves as a folder that exists, for --script, and as the base of
    // one that does not, for --assets.
    std::string dir = fs::path(freshStorePath("x")).parent_path().string();
    auto r = play("", "", 1, {"--script", dir});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--script names a folder"), std::string::npos) << r.err;
    r = play("state\n", "", 1, {"--assets", dir + "/no-such-folder"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--assets names no folder"), std::string::npos) << r.err;
}

TEST(HostileDriverTest, TheStoreAnswerIsValidUtf8JsonWhateverTheStoredBytes) {
    // In UTF-8, C3 needs a continuation byte and 28 is none, so C3 is replaced and the bracket
    // kept. FF and FE are never valid, and ED A0 80 would encode a surrogate, which UTF-8 forbids.
    // The last literal is split because b and c are hex digits and would otherwise join the escape
    // before them.
    std::string path = storeWith("bytes", std::string("s\tname\tbad \xc3\x28 \xff\xfe end\ns\t\xed\xa0\x80key\tok\n") +
                                              "s\tctl\ta\x01" "b\x7f" "c\"q\\\\\n");
    auto r = play("store\n", path);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string& json = r.lines.back();
    // EF BF BD is the replacement character U+FFFD. One stands for each bad byte, so the surrogate
    // in the key below turns into three.
    EXPECT_NE(json.find("\"name\":\"bad \xEF\xBF\xBD( \xEF\xBF\xBD\xEF\xBF\xBD end\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDkey\":\"ok\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"ctl\":\"a\\u0001b\\u007fc\\\"q\\\\\""), std::string::npos) << json;
}
