#pragma once
// The bubble-gum contest's numbers: where the children stand and how a stopped gauge is judged.

#include "engine/Types.hpp"

class BubbleGumRules {
public:
    static constexpr int Kids = 3;
    static constexpr int Seconds = 45;
    static constexpr int pointsPerHit = 10;
    static constexpr int pointsPerMiss = 5;
    static constexpr float GoodFrom = 46, GoodTo = 60;

    enum class Bubble { TooSmall, Good, Burst };
    // The gauge's percentage when the child was tapped decides the bubble; both bounds count as good.
    static constexpr Bubble judge(float percent) {
        return percent < GoodFrom ? Bubble::TooSmall : percent > GoodTo ? Bubble::Burst : Bubble::Good;
    }
    static constexpr int value(Bubble b) { return b == Bubble::Good ? pointsPerHit : -pointsPerMiss; }

    static constexpr eng::Vec2 KidPoints[Kids] = {{200, 290}, {517, 290}, {815, 290}};
    static constexpr eng::Vec2 GaugePoints[Kids] = {{200, 520}, {517, 520}, {815, 520}};
    static constexpr eng::Vec2 BubblePoints[Kids] = {{203, 308}, {519, 302}, {816, 297}};
    static constexpr eng::Vec2 MouthPoints[Kids] = {{200, 308}, {517, 301}, {815, 296}};
    static constexpr eng::Vec2 BowlAt{512, 135};
};
