// The cleaning levels played by the game binary from the shop strip to their shops.

#include <gtest/gtest.h>

#include "cleaning/CakeShopClean.hpp"
#include "cleaning/CandyShopClean.hpp"
#include "cleaning/CupCakeShopClean.hpp"
#include "cleaning/IceCreamShopCleaning.hpp"
#include "cleaning/ToysClean.hpp"
#include "tests/cleaning/CleaningScript.hpp"
#include "tests/support/Play.hpp"

using namespace testing_support;

namespace {

// A later launch with coins, through the title and the chooser into the shop strip, its slide over.
const std::string IntoTheShopStrip =
    "pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int 100\n"
    "wait 6\ntap 690 415\nwait 2.25\ntap 269 456\nwait 2.7\n";

struct Level {
    const char* name;
    int number;
    cleaning::CleaningLevelData data;
    std::string toShop;  // drags on the strip that bring the shop's front to `front`
    const char* front;
    const char* shop;
};

// The strip dragged left by 980 points the times given.
std::string stripDrags(int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += "drag 1000 300 20 300 0.3\nwait 0.3\n";
    return s;
}

const Level& cake() {
    static const Level l{"CakeShopClean", 9,         CakeShopClean::makeData(), "drag 5500 300 100 300 1\n",
                         "324 450",       "CakeShop"};
    return l;
}

const Level& candy() {
    static const Level l{"CandyShopClean",
                         15,
                         CandyShopClean::makeData(),
                         "drag 5500 300 100 300 1\ndrag 5500 300 100 300 1\ndrag 1000 300 100 300 1\n",
                         "716 450",
                         "CandyShop"};
    return l;
}

const Level& toys() {
    static const Level l{"ToysClean", 10, ToysClean::makeData(), stripDrags(6), "506 450", "ToyShop"};
    return l;
}

const Level& iceCream() {
    static const Level l{"IceCreamShopCleaning", 7,         IceCreamShopCleaning::makeData(),
                         stripDrags(4),          "488 450", "IceCreamView"};
    return l;
}

const Level& cupcake() {
    // The strip's far end.
    static const Level l{"CupCakeShopClean", 17,        CupCakeShopClean::makeData(),
                         stripDrags(11),     "800 450", "CupCakeShop"};
    return l;
}

// From the launch into the level through its locked shop on the strip, its fade over.
std::string intoLevel(const Level& l) { return IntoTheShopStrip + l.toShop + "tap " + l.front + "\nwait 1.2\n"; }

const char* const ShopPage = "find CleaningPopup_Btn_1.png\n";
const char* const ShopButton = "tap 642 300\n";  // the cleaning page's first button
const char* const SkipButton = "tap 960 621\n";
const char* const ExitNo = "tap 910 115\n";

std::string doneKey(const Level& l) { return "LevelCleaningDone" + std::to_string(l.number); }

}  // namespace

TEST(CleaningLevels, EachPlaysToItsEndAndItsShopThenOpensFromTheStrip) {
    for (const Level* l : {&cake(), &candy(), &cupcake(), &toys(), &iceCream()}) {
        SCOPED_TRACE(l->name);
        // The skip button is gone at the end: a tap there marks nothing.
        PlayResult r = play(intoLevel(*l) + "state\n" + playSteps(l->data) + SkipButton + "wait 0.7\n" + ShopPage +
                            "store\n" + ShopButton +
                            "wait 0.7\nstate\nstore\n"
                            // Back from the shop to the strip, which slides to where it was: the front opens the shop.
                            "key back\nwait 1.6\ntap 269 456\nwait 2.7\ntap " +
                            l->front + "\nwait 0.7\nstate\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(r.lines.size(), 6u);
        EXPECT_EQ(jsonString(r.lines[0], "scene"), l->name);
        EXPECT_TRUE(jsonBool(r.lines[0], "isCleaninglevel"));
        EXPECT_EQ(jsonInt(r.lines[0], "whichLevel"), l->number);
        EXPECT_EQ(r.lines[1], "[[642,300]]") << "the last step opens the cleaning page";
        EXPECT_FALSE(jsonHas(r.lines[2], doneKey(*l))) << "only the page's button marks it";
        EXPECT_EQ(jsonString(r.lines[3], "scene"), l->shop);
        EXPECT_FALSE(jsonBool(r.lines[3], "isCleaninglevel"));
        EXPECT_TRUE(jsonBool(r.lines[4], doneKey(*l)));
        EXPECT_EQ(jsonInt(r.lines[3], "TotalBalance"), 100) << "no coins change in a cleaning level";
        EXPECT_EQ(jsonString(r.lines[5], "scene"), l->shop) << "a cleaned shop opens itself";
    }
}

TEST(CleaningLevels, SkipFromTheMiddleMarksTheLevelAndOpensTheShop) {
    struct Case {
        const Level* level;
        int steps;  // played before the skip
        const char* where;
    };
    const Case cases[] = {
        {&cake(), 3, "the menu board's close-up open"}, {&cake(), 8, "the new cakes coming"},
        {&candy(), 1, "the rack's close-up opening"},   {&candy(), 7, "inside the jars' close-up"},
        {&cupcake(), 3, "the wrapper close-up open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level->name) + ": " + c.where);
        PlayResult r = play(intoLevel(*c.level) + playSteps(c.level->data, 0, c.steps) + SkipButton +
                            "wait 0.5\nstate\nwait 0.7\nstate\nstore\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(r.lines.size(), 3u);
        EXPECT_EQ(jsonString(r.lines[0], "scene"), c.level->name) << "the skip waits 0.6 s";
        EXPECT_EQ(jsonString(r.lines[1], "scene"), c.level->shop);
        EXPECT_TRUE(jsonBool(r.lines[2], doneKey(*c.level)));
    }
}

TEST(CleaningLevels, BackKeyAndExitCancelMidStepKeepTheLevelFinishable) {
    struct Case {
        const Level* level;
        std::string script;
        const char* what;
    };
    const Level& k = cake();
    const Level& y = candy();
    const Level& t = toys();
    CustomScripts screwsWithBackKey = customScripts(t.data);
    screwsWithBackKey.begin()->second = "down 878 345\nmove 727 245\nup 727 245\nkey back\nwait 1\n" +
                                        std::string(ExitNo) +
                                        "wait 2.4\ndown 878 345\nmove 489 244\nup 489 244\nwait 3.4\n";
    const int piano = stepIndex(t.data, cleaning::StepKind::Tap, 5);
    // Half a rub on the counter's first spot, the back key while the sponge is held.
    std::string halfRub = "down 888 147\n";
    for (int i = 0; i < 100; ++i) halfRub += "move 498 560\n";
    const Case cases[] = {
        {&k,
         playSteps(k.data, 0, 1) + halfRub + "key back\nup 498 560\nwait 0.5\n" + ExitNo + "wait 0.5\n" +
             playSteps(k.data, 1),
         "cake: back key while rubbing"},
        // The sixth cake thrown: the bin's exit and the sponge's entry are still to come.
        {&k, "wait 2.1\n" + playStep(k.data, 0) + "key back\nwait 3\n" + ExitNo + playSteps(k.data, 1),
         "cake: back key as the bin leaves"},
        // The rack's dust tapped: its close-up opens and the vacuum cleaner's step is pending.
        {&y,
         playSteps(y.data, 0, 1) + "wait 0.1\n" + playStep(y.data, 1) + "key back\nwait 2\n" + ExitNo + "wait 0.3\n" +
             playSteps(y.data, 2),
         "candy: back key as the rack's close-up opens"},
        // The first screw turning under the exit popup: its count still comes, and the second screw ends the horse.
        {&t, playSteps(t.data, 0, -1, screwsWithBackKey), "toys: back key while a screw turns"},
        // The piano tapped: its close-up opens and the switches' step is pending.
        {&t,
         playSteps(t.data, 0, piano) + "wait 0.1\n" + playStep(t.data, piano) + "key back\nwait 1\n" + ExitNo +
             "wait 0.3\n" + playSteps(t.data, piano + 1),
         "toys: back key as the piano's close-up opens"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayResult r = play(intoLevel(*c.level) + c.script + "state\n" + ShopPage + ShopButton + "wait 0.7\nstore\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(r.lines.size(), 3u);
        EXPECT_FALSE(jsonBool(r.lines[0], "isExitShow"));
        EXPECT_EQ(r.lines[1], "[[642,300]]") << "the level still reaches its end";
        EXPECT_TRUE(jsonBool(r.lines[2], doneKey(*c.level)));
    }
}

TEST(CleaningLevels, ASecondTouchOnAPieceAsItSettlesCountsNothing) {
    // A spoiled cake touched again at the bin's mouth as it falls, and an empty jar touched again as it
    // settles on the plate: neither is taken again, so the step still waits for its last piece.
    const Level& k = cake();
    std::string fiveCakes = "wait 2.1\n";
    for (int kind : {1, 3, 8, 10, 12}) {
        const eng::Vec2 at = placeOf(k.data, cleaning::shelfId(kind));
        fiveCakes += "drag " + std::to_string(at.x) + " " + std::to_string(at.y) +
                     " 879 48 0.3\ndown 868 142\nmove 879 48\nup 879 48\nwait 0.7\n";
    }
    PlayResult rc =
        play(intoLevel(k) + fiveCakes + "wait 2\nfind CupCake_CleanDustbin.png\nfind CakeShop_Objspoil16.png\n");
    ASSERT_EQ(rc.exitCode, 0) << rc.err;
    ASSERT_EQ(rc.lines.size(), 2u);
    EXPECT_EQ(rc.lines[0], "[[877,-40]]") << "the bin stays for the sixth cake";
    EXPECT_EQ(rc.lines[1], "[[769,102]]");

    const Level& y = candy();
    int empties = 0;
    for (size_t i = 0; i < y.data.steps.size(); ++i)
        if (y.data.steps[i].number == 4) empties = static_cast<int>(i);
    const auto& jars = y.data.steps[empties].goods;
    std::string threeJars;
    for (int i = 0; i < 3; ++i) {
        const eng::Vec2 home = jars[i].home;
        const std::string h = std::to_string(home.x) + " " + std::to_string(home.y);
        // Placed as its edge meets the plate's target at (886, 225); the finger goes down again on it there.
        threeJars += "down " + h +
                     "\nmove 886 250\nmove 886 225\nup 886 225\nwait 0.1\n"
                     "down 886 225\nmove 886 200\nmove 700 300\nup 700 300\nwait 1\n";
    }
    PlayResult ry = play(intoLevel(y) + playSteps(y.data, 0, empties) + "wait 1.1\n" + threeJars +
                         "wait 2.5\nfind CupCake_Plate.png\n");
    ASSERT_EQ(ry.exitCode, 0) << ry.err;
    ASSERT_EQ(ry.lines.size(), 1u);
    EXPECT_EQ(ry.lines[0], "[[881,104],[1500,104]]") << "the empty plate waits, the full one has not come";
}
