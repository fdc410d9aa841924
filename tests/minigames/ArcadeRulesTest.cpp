// Each game's own scoring rule, one case a row, applied to a running coin count through the arcade convention.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "minigames/ArcadeScore.hpp"
#include "minigames/ArrowThrowRules.hpp"
#include "minigames/BubbleGumRules.hpp"
#include "minigames/DuckHuntingRules.hpp"
#include "minigames/FruitCutRules.hpp"
#include "minigames/GunShootRules.hpp"
#include "minigames/HalloweenBubblePop.hpp"
#include "minigames/MouthShootRules.hpp"
#include "minigames/RocketShipRules.hpp"
#include "minigames/WhackAMoleRules.hpp"

namespace {

// A target of the gallery, 110 x 120, its lower left corner at (100, 100).
const eng::Rect Target(100, 100, 110, 120);

// Each box is 36 by 36 and centred on its marker: the lower left corner sits 18 below and 18 left
// of the point. The boxes keep the order of ZonePoints, because landingScore gets them next to a
// separate list of tags and the two must match index by index.
std::vector<eng::Rect> zoneBoxes() {
    std::vector<eng::Rect> boxes;
    for (eng::Vec2 p : ArrowThrowRules::ZonePoints) boxes.emplace_back(p.x - 18, p.y - 18, 36, 36);
    return boxes;
}

// Only the tags depend on the board, so one landing spot can be tried on two boards with the same
// boxes.
std::vector<int> zoneTags(int board) {
    std::vector<int> tags;
    for (int z = 0; z < ArrowThrowRules::Zones; ++z) tags.push_back(ArrowThrowRules::zoneScore(board, z));
    return tags;
}

// The change is held as a callable and runs only in the loop. coinsAfter is the total once the
// floor at 0 has been applied, so a penalty taken at 0 coins expects 0.
struct ScoringCase {
    const char* name;
    int coinsBefore;
    std::function<int()> change;
    int coinsAfter;
};

}  // namespace

TEST(ArcadeRules, EachGameScoresByItsOwnRule) {
    const ScoringCase cases[] = {
        {"gallery: bullseye of a plain target", 0,
         [] {
             // The target spans x 100 to 210, so this point is 83 from its left edge.
             return GunShootRules::shotValue(Target, false, {183, 165});
         },
         10},
        {"gallery: bullseye of a mirrored target", 0,
         [] {
             // Mirroring moves the bullseye to the other side: 126 is 84 from the right edge, at
             // the same height.
             return GunShootRules::shotValue(Target, true, {126, 165});
         },
         10},
        {"gallery: plain bullseye spot on a mirrored target", 20,
         [] {
             // Still on the target but off its mirrored bullseye, which costs 5: 20 becomes 15.
             return GunShootRules::shotValue(Target, true, {183, 165});
         },
         15},
        {"gallery: outer ring at 0 coins", 0,
         [] {
             return GunShootRules::shotValue(Target, false, {105, 105});
         },
         0},
        {"wheel: slice 8 of board 1", 0,
         [] {
             return ArrowThrowRules::landingScore({139, 204}, zoneBoxes(), zoneTags(1));
         },
         20},
        {"wheel: the same spot on board 2", 0,
         [] {
             return ArrowThrowRules::landingScore({139, 204}, zoneBoxes(), zoneTags(2));
         },
         0},
        {"wheel: the centre scores nothing", 7,
         [] {
             // Starting from 7 shows that the value is exactly 0; from 0 coins a deduction would
             // look the same.
             return ArrowThrowRules::landingScore({169, 170}, zoneBoxes(), zoneTags(1));
         },
         7},
        {"wheel: between the markers", 0,
         [] {
             // A landing in none of the boxes still earns 5.
             return ArrowThrowRules::landingScore({300, 300}, zoneBoxes(), zoneTags(1));
         },
         5},
        {"wheel: minus 25 below 25 coins", 10,
         [] {
             // 10 - 25 would be -15, and the total stops at 0.
             return ArrowThrowRules::landingScore({213, 186}, zoneBoxes(), zoneTags(1));
         },
         0},
        {"clown: in a mouth", 0, [] { return MouthShootRules::throwValue(true); }, 10},
        {"clown: a miss at 0 coins", 0, [] { return MouthShootRules::throwValue(false); }, 0},
        {"animals: the shown one", 0, [] { return WhackAMoleRules::hitValue(7, 7); }, 5},
        {"animals: another one", 15, [] { return WhackAMoleRules::hitValue(8, 7); }, 5},
        {"animals: the bomb at 0 coins", 0, [] { return WhackAMoleRules::hitValue(13, 7); }, 0},
        {"gum: exactly 46 %", 0, [] { return BubbleGumRules::value(BubbleGumRules::judge(46)); }, 10},
        {"gum: exactly 60 %", 0, [] { return BubbleGumRules::value(BubbleGumRules::judge(60)); }, 10},
        {"gum: too small", 12, [] { return BubbleGumRules::value(BubbleGumRules::judge(45.9f)); }, 7},
        {"gum: burst at 0 coins", 0, [] { return BubbleGumRules::value(BubbleGumRules::judge(60.1f)); }, 0},
    };
    // For the row "animals: another one" the change is -10, so 15 becomes 5. EXPECT lets the
    // remaining rows run after a failure, and the name tells which row it was.
    for (const ScoringCase& c : cases)
        EXPECT_EQ(ArcadeScore::changed(c.coinsBefore, c.change()), c.coinsAfter) << c.name;
}

TEST(ArcadeRules, CountersAndLabelsNeverGoBelowZero) {
    EXPECT_EQ(ArcadeScore::used(1), 0);
    // A counter already at 0 stays there instead of turning negative.
    EXPECT_EQ(ArcadeScore::used(0), 0);
    EXPECT_EQ(ArcadeScore::text(0), "0000");
    // 3 - 10 is floored before it is formatted, so the label never has to show a minus sign.
    EXPECT_EQ(ArcadeScore::text(ArcadeScore::changed(3, -10)), "0000");
    EXPECT_EQ(ArcadeScore::text(125), "0125");
}

TEST(ArcadeRules, WheelSlicesAndRim) {
    EXPECT_EQ(ArrowThrowRules::sliceOf(0), 0);
    EXPECT_EQ(ArrowThrowRules::sliceOf(5), 1);
    EXPECT_EQ(ArrowThrowRules::sliceOf(16), 3);
    // Plain division by 5 would fit the three values above but give 9 here.
    EXPECT_EQ(ArrowThrowRules::sliceOf(47), 10);
    // The rim is crossed between 154 and 157 to the right of x 542.
    EXPECT_TRUE(ArrowThrowRules::onWheel({542 + 154, 495}));
    EXPECT_FALSE(ArrowThrowRules::onWheel({542 + 157, 495}));
}

TEST(ArcadeRules, DucksSwimAwayFromTheNearerEdgeForWholeSeconds) {
    using Rules = DuckHuntingRules;
    struct Case {
        eng::Vec2 at;
        // Tells whether the previous leg was horizontal; the next one takes the other axis.
        bool wasHorizontal;
        Rules::Way way;
        int seconds;
    };
    // The first row puts the side edges at x 273 and 800. Their midpoint is 536.5, where neither
    // edge is nearer, so the last row expects Anywhere and 0 seconds.
    const Case cases[] = {
        {{600, 400}, false, Rules::Way::Left, 3},   // 327 from the left, 200 from the right
        {{300, 400}, false, Rules::Way::Right, 5},  // a first leg is horizontal
        {{500, 350}, true, Rules::Way::Up, 3},      // near the bottom: 170 up
        {{500, 500}, true, Rules::Way::Down, 3},    // near the top: 164 down
        {{536.5f, 400}, false, Rules::Way::Anywhere, 0},
    };
    for (const Case& c : cases) {
        const Rules::Leg leg = Rules::legFrom(c.at, c.wasHorizontal);
        EXPECT_EQ(leg.way, c.way) << c.at.x << "," << c.at.y;
        EXPECT_EQ(leg.seconds, c.seconds) << c.at.x << "," << c.at.y;
    }
}

TEST(ArcadeRules, DropsAndStrikesOfTheFallingGames) {
    EXPECT_EQ(RocketShipRules::dropOf(4), RocketShipRules::Drop::Empty);
    EXPECT_EQ(RocketShipRules::dropOf(5), RocketShipRules::Drop::Coin);
    EXPECT_EQ(RocketShipRules::dropOf(8), RocketShipRules::Drop::Meteor);
    EXPECT_EQ(RocketShipRules::firstDelay(7), 0);
    EXPECT_EQ(RocketShipRules::firstDelay(8), 1);
    // The three delays fit whole division by 8: 7 / 8 is 0, 8 / 8 is 1 and 48 / 8 is 6.
    EXPECT_EQ(RocketShipRules::firstDelay(48), 6);
    EXPECT_EQ(RocketShipRules::columnX(9), 64);
    // Indices 9 to 16 fit eight columns 128 apart: 64 + 7 * 128 = 960.
    EXPECT_EQ(RocketShipRules::columnX(16), 960);
    // The penalty is stored as a positive number, so the caller has to negate it.
    EXPECT_EQ(ArcadeScore::changed(3, -RocketShipRules::meteorPenalty), 0);
    EXPECT_EQ(FruitCutRules::kindOf(14), FruitCutRules::Bomb);
    EXPECT_EQ(FruitCutRules::kindOf(12), 12);
    EXPECT_EQ(ArcadeScore::changed(0, FruitCutRules::strikeValue(FruitCutRules::Bomb)), 0);
    // Half the count is paid and the odd one dropped: 7 gives 3, and a single one gives nothing.
    EXPECT_EQ(HalloweenBubblePop::payout(7), 3);
    EXPECT_EQ(HalloweenBubblePop::payout(1), 0);
}
