// The mall till's cash rule: the notes always add up to the bill, every denomination has a value, and a paid
// note lands only on a stored drawer spot.

#include <gtest/gtest.h>

#include <algorithm>

#include "mall/MallCash.hpp"
#include "shell/Toolkit.hpp"

namespace {

TEST(MallCash, NotesAreTheFewestOfTwentyTenFiveAndOneAndAddUpToTheBill) {
    struct Case {
        int bill;
        std::vector<int> notes;  // denomination indexes
    };
    const Case cases[] = {
        {57, {4, 4, 3, 2, 1, 1}}, {30, {4, 3}}, {105, {4, 4, 4, 4, 4, 2}}, {4, {1, 1, 1, 1}}, {0, {}}, {-3, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MallCash::notesFor(c.bill), c.notes) << c.bill;
    }
    // Every bill the mall can ask (10 to 15 per good, 3 to 7 goods) is paid exactly.
    for (int bill = 1; bill <= 105; ++bill) {
        auto notes = MallCash::notesFor(bill);
        EXPECT_EQ(MallCash::sumOf(notes), bill);
        for (int i : notes) EXPECT_GT(MallCash::noteValues[i], 0) << "index " << i << " has a value";
    }
}

TEST(MallCash, APaidNoteLandsOnEveryStoredSpotAndNowhereElse) {
    eng::Random random(7);
    std::vector<bool> seen(MallCash::drawerSpots.size(), false);
    for (int n = 0; n < 2000; ++n) {
        eng::Vec2 p = MallCash::drawDrawerSpot(random);
        auto at = std::find(MallCash::drawerSpots.begin(), MallCash::drawerSpots.end(), p);
        ASSERT_NE(at, MallCash::drawerSpots.end());
        seen[at - MallCash::drawerSpots.begin()] = true;
    }
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));
}

TEST(MallCash, AFitScaleForAPictureWithNoAreaIsOne) {
    EXPECT_FLOAT_EQ(getScaleFacter({90, 90}, {180, 45}), 0.5f);
    EXPECT_FLOAT_EQ(getScaleFacter({90, 90}, {0, 0}), 1.0f);
    EXPECT_FLOAT_EQ(getScaleFacter({90, 90}, {60, 0}), 1.0f);
}

}  // namespace
