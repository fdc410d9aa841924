#pragma once
// The duck crane: the pond the ducks swim in, how a duck picks its next leg, and what a catch earns.

#include "engine/Types.hpp"
#include "minigames/ArcadeJoystick.hpp"

class DuckHuntingRules {
public:
    static constexpr int Ducks = 10;
    static constexpr int StartingDucks = 6;
    static constexpr int Caught = 100;  // a caught duck's tag
    static constexpr int Seconds = 45;
    static constexpr int pointsPerCatch = 5;
    static constexpr float MinX = 273, MaxX = 800, MinY = 336, MaxY = 520;
    static constexpr eng::Vec2 HookStart{100, 500}, HookHome{105, 453}, OverBucket{927, 228}, InBucket{936, 56};
    static constexpr eng::Vec2 Bucket{931, 83};
    static constexpr ArcadeJoystick::Bounds HookBounds{100, 930, 235, 555};

    enum class Way { Up, Down, Left, Right, Anywhere };
    struct Leg {
        Way way;
        int seconds;  // whole seconds; Anywhere keeps the previous leg's
    };
    // The next leg of a duck at the point: after a horizontal leg it swims away from the nearer of the top and
    // bottom edges (50 points a second), after a vertical one (or at first) away from the nearer side (100
    // points a second); at equal distances it heads anywhere in the pond.
    static constexpr Leg legFrom(eng::Vec2 at, bool wasHorizontal) {
        const int left = static_cast<int>(at.x - MinX), right = static_cast<int>(MaxX - at.x);
        const int up = static_cast<int>(MaxY - at.y), down = static_cast<int>(at.y - MinY);
        if (wasHorizontal) {
            if (down < up) return {Way::Up, up / 50};
            if (up < down) return {Way::Down, down / 50};
        } else {
            if (right < left) return {Way::Left, left / 100};
            if (left < right) return {Way::Right, right / 100};
        }
        return {Way::Anywhere, 0};
    }
};
