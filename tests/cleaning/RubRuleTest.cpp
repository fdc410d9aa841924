// How many rub, spray and paint events each kind of target takes before it is finished.

#include <gtest/gtest.h>

#include "cleaning/RubRule.hpp"

using cleaning::RubRule;

// An opacity has to go past the threshold, not just meet it: from 0 by twos, 125 events reach 250
// and the 126th passes it; from 255 by ones, the 255th takes 1 to 0.
TEST(RubRule, EventsUntilATargetIsFinished) {
    struct Case {
        const char* what;
        RubRule rule;
        int start;
        int events;
        int left;
    };
    const Case cases[] = {
        {"dirt rubbed off by one a time", {-1, 1}, 255, 255, 0},
        {"a web, five a time", {-5, 5}, 255, 51, 0},
        {"a film sprayed on, two a time", {2, 250}, 0, 126, 255},
        {"a colour area painted, five a time", {5, 250}, 0, 51, 255},
        {"water drops wiped off", {-5, 5}, 255, 51, 0},
        {"a target already at its threshold", {-1, 1}, 1, 1, 0},
        {"dirt rubbed halfway before", {-1, 1}, 100, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.rule.eventsToFinish(c.start), c.events);
        // The end value depends on the rule alone: the film passes its threshold at 252 but is
        // left at 255.
        EXPECT_EQ(c.rule.finalOpacity(), c.left);
    }
    // rubScript relies on this -1 being below any count, so that it writes no moves.
    EXPECT_EQ((RubRule{-1, -1}).eventsToFinish(255), -1) << "a threshold below 0 is never reached";
}
