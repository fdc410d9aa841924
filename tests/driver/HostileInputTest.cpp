// Hostile stores, options and driver lines, played through the game as it ships: clear errors, nothing lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/Play.hpp"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

std::string storeWith(const std::string& name, const std::string& lines) {
    std::string path = freshStorePath(name);
    std::ofstream(path, std::ios::binary) << "tillomat-store 1\nb\tFirstStart\t1\nb\tisfristtime\t1\n" << lines;
    return path;
}

}  // namespace

// Fault 4: a float or out-of-range wallet became -2147483648, and a negative one refused every purchase and
// never brought the coin catch back.
TEST(HostileStoreTest, AWalletNoIntCanHoldOrBelowZeroIsZeroAndAnAbsurdOneIsCapped) {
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
    EXPECT_FALSE(jsonHas(r.lines.back(), "LevelStars"));
}

// Fault 5: a folder named as the store was renamed to ".broken".
TEST(HostileStoreTest, AFolderAsTheStoreIsAnErrorAndStaysWhereItIs) {
    std::string path = freshStorePath("store-folder");
    fs::create_directories(path + "/inside");
    auto r = play("state\n", path);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("is not a file but a folder"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_directory(path + "/inside"));
    EXPECT_FALSE(fs::exists(path + ".broken"));
}
