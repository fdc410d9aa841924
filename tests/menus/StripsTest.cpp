// The chooser and the shop strip played by the game binary: drag rules, tap targets and the cleaning locks.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/Play.hpp"

using namespace testing_support;

namespace {

// A later launch with coins in the wallet, through the title into the chooser, its 1 s slide just begun.
const std::string IntoTheChooser =
    "pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int 100\n"
    "wait 6\ntap 690 415\nwait 0.75\n";
// On from the chooser, once its slide is over, into the shop strip with its 2 s slide run.
const std::string IntoTheShopStrip = IntoTheChooser + "wait 1.5\ntap 269 456\nwait 2.7\n";

float firstX(const std::string& findJson) {
    auto c = centres(findJson);
    return c.empty() ? NAN : c.front().x;
}

}  // namespace

TEST(Chooser, SlidesToTheRememberedPlaceAndDragsOnlyWithinItsEnds) {
    PlayResult r = play(IntoTheChooser +
                        "find ChooseLevelScreen_Bg.png\nwait 1.5\nfind ChooseLevelScreen_Bg.png\n"
                        // Six steps of 166.7 reach -1000; the next stroke would pass the end, so every step drops.
                        "drag 1000 300 0 300 0.1\ndrag 1000 300 0 300 0.1\nstate\nfind ChooseLevelScreen_Bg.png\n"
                        "key back\nwait 0.6\ntap 690 415\nwait 2.25\nfind ChooseLevelScreen_Bg.png\n"
                        // The mall is now in view: a 20-point touch selects nothing, a 10-point one selects it.
                        "host\ndrag 444 374 424 374 0.1\nwait 0.6\nstate\nhost\n"
                        "drag 430 374 420 374 0.1\nstate\nhost\nwait 0.6\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 11u);
    // Background 1's centre is the strip's x + 512: from the right end (-1100) on entry to 0 after 1 s.
    EXPECT_LT(firstX(r.lines[0]), -500);
    EXPECT_FLOAT_EQ(firstX(r.lines[1]), 512);
    EXPECT_NEAR(jsonInt(r.lines[2], "LyrXMLS", 1), -1000, 1);
    EXPECT_NEAR(firstX(r.lines[3]), 512 - 1000, 1);
    EXPECT_NEAR(firstX(r.lines[4]), 512 - 1000, 1) << "a later visit slides to the remembered place";

    EXPECT_EQ(jsonString(r.lines[6], "scene"), "ChooseLevelScreen");
    EXPECT_EQ(countCalls(r.lines[7], "showInterstitial"), 0);
    EXPECT_TRUE(jsonBool(r.lines[8], "isMallView"));
    EXPECT_EQ(countCalls(r.lines[9], "showInterstitial"), 1);
    EXPECT_EQ(jsonString(r.lines[10], "scene"), "SuperMallShopsView");
}

TEST(Chooser, EachTargetOpensItsActivity) {
    struct Case {
        const char* what;
        float x, y;
        const char* scene;
        int showMore;
    };
    const Case cases[] = {
        {"back button", 62, 621, "MainScreen", 0},
        {"more games", 960, 621, "ChooseLevelScreen", 1},
        {"shopping sign", 269, 456, "LevelScreen", 0},
        {"shopping picture 5", 81, 350, "LevelScreen", 0},
        {"mini-games sign", 796, 494, "MiniGamesLevelScreen", 0},
        {"mini-game picture 1", 795, 398, "MiniGamesLevelScreen", 0},
        {"hidden mini-game picture 4 lets picture 3 answer", 637, 272, "MiniGamesLevelScreen", 0},
        {"vending machine", 596, 95, "LevelScreenVendingView", 0},
        {"vending board", 825, 114, "LevelScreenVendingView", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayResult r = play(IntoTheChooser + "wait 1.5\nhost\ntap " + std::to_string(c.x) + " " + std::to_string(c.y) +
                            "\nwait 0.6\nstate\nhost\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(r.lines.size(), 3u);
        EXPECT_EQ(jsonString(r.lines[1], "scene"), c.scene);
        EXPECT_EQ(countCalls(r.lines[2], "showMore"), c.showMore);
        EXPECT_EQ(countCalls(r.lines[2], "showInterstitial"), 0) << "shopping, games and vending show no advert";
    }
}

TEST(ShopStrip, OneStrokeCarriesTheStreetAtMostHalfWayToTheEnd) {
    PlayResult r = play(IntoTheShopStrip +
                        "drag 6000 300 100 300 1\nstate\n"
                        "drag 6000 300 100 300 1\nstate\nfind LevelScreen_Bg_1.png\n"
                        // A stroke that ends on the home button goes home and leaves LyrX at the last tested value.
                        "drag 300 600 62 621 0.2\nstate\nfind LevelScreen_Bg_1.png\nwait 1.1\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 6u);
    EXPECT_NEAR(std::stof(jsonField(r.lines[0], "LyrX")), -5600, 100);
    float second = std::stof(jsonField(r.lines[1], "LyrX"));
    EXPECT_NEAR(second, -8400, 100);
    EXPECT_FLOAT_EQ(firstX(r.lines[2]) - 1024, second);
    float stripX = firstX(r.lines[4]) - 1024;
    EXPECT_NEAR(stripX, second - 238, 1);
    // Tested at the last of the 12 steps: the strip before that step plus the whole stroke.
    EXPECT_NEAR(std::stof(jsonField(r.lines[3], "LyrX")), stripX + 238.f / 12 - 238, 1);
    EXPECT_EQ(jsonString(r.lines[5], "scene"), "ChooseLevelScreen");
}

TEST(ShopStrip, ADirtyShopOpensItsCleaningLevelUntilItIsDone) {
    struct Case {
        const char* what;
        const char* pref;  // LevelCleaningDone9, or none
        float x, y;        // the cake shop's front or its cleaning button, with the street at -5400
        const char* scene;
    };
    const Case cases[] = {
        {"never cleaned, front", nullptr, 324, 450, "CakeShopClean"},
        {"not cleaned, front", "false", 324, 450, "CakeShopClean"},
        {"cleaned, front", "true", 324, 450, "CakeShop"},
        {"cleaned, cleaning button", "true", 134, 240, "CakeShopClean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string prefs = c.pref ? std::string("pref LevelCleaningDone9 bool ") + c.pref + "\n" : "";
        PlayResult r = play(prefs + IntoTheShopStrip + "drag 5500 300 100 300 1\nfind LS_Level_9.png\ntap " +
                            std::to_string(c.x) + " " + std::to_string(c.y) + "\nwait 0.55\nstate\nwait 0.1\nstate\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(r.lines.size(), 3u);
        ASSERT_NEAR(firstX(r.lines[0]), 324, 1);
        EXPECT_EQ(jsonString(r.lines[1], "scene"), "LevelScreen") << "the choice waits 0.6 s";
        EXPECT_EQ(jsonInt(r.lines[1], "whichLevel"), 9);
        EXPECT_EQ(jsonString(r.lines[2], "scene"), c.scene);
        EXPECT_EQ(jsonBool(r.lines[2], "isCleaninglevel"), std::string(c.scene) == "CakeShopClean");
    }
}

TEST(Strips, AChoiceDuringTheFadeOutChangesNothing) {
    struct Case {
        const char* what;
        std::string into;
        const char* first;  // tap that opens the scene
        const char* late;   // tap on another icon while the old strip fades out
        const char* scene;
        const char* field;
        int value;
        int adverts;
        int adsCount;
    };
    const Case cases[] = {
        {"shop strip", IntoTheShopStrip, "tap 184 413\n", "tap 838 409\n", "BabyShop", "whichLevel", 1, 1, 0},
        {"mini-game strip", IntoTheChooser + "wait 1.5\ntap 796 494\nwait 2.7\n", "tap 200 384\n", "tap 825 404\n",
         "GunShootPlay", "WhichMiniGameSelected", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The street or the row dragged by 300 points, so that two icons are in view.
        PlayResult r = play(c.into + "drag 600 300 300 300 0.2\nwait 0.2\nhost\nsounds\n" + c.first + "wait 0.65\n" +
                            c.late + "wait 1\nstate\nhost\nsounds\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(r.lines.size(), 5u);
        EXPECT_EQ(jsonString(r.lines[2], "scene"), c.scene);
        EXPECT_EQ(jsonInt(r.lines[2], c.field), c.value);
        EXPECT_EQ(jsonInt(r.lines[2], "AdsCount"), c.adsCount);
        EXPECT_EQ(countCalls(r.lines[3], "showInterstitial"), c.adverts);
        if (std::string(c.scene) == "BabyShop") {
            EXPECT_NE(r.lines[4].find("Shop_Vocal_1.mp3"), std::string::npos);
        }
        EXPECT_EQ(r.lines[4].find("Shop_Vocal_2.mp3"), std::string::npos);
    }
}
