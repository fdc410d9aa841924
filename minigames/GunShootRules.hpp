#pragma once
// The shooting gallery's numbers and its judgement of a shot on a target.

#include "engine/Types.hpp"

class GunShootRules {
public:
    static constexpr int Shots = 10;
    static constexpr int pointsPerHit = 10;
    static constexpr int pointsPerMiss = 5;
    static constexpr float ShotRadius = 3;
    static constexpr int Targets = 15;
    static constexpr float SlideSeconds = 15;

    // One row of five targets sliding from start to end; targets start 1, 4, 7, 10 and 13 s after creation.
    struct Row {
        eng::Vec2 start, end;
        bool mirrored;
    };
    static constexpr Row Rows[3] = {
        {{906, 443}, {121, 443}, false},
        {{118, 315}, {905, 315}, true},
        {{896, 182}, {126, 182}, false},
    };
    static constexpr float StartDelays[5] = {1, 4, 7, 10, 13};
    // The row of a target 1..15.
    static const Row& rowOf(int target) { return Rows[(target - 1) / 5]; }

    // The shot at the aim meets the target's box.
    static bool meets(const eng::Rect& target, eng::Vec2 aim);
    // The 40 x 40 bullseye, 45 above the lower edge, 6 in from the left on a mirrored target and 63 otherwise.
    static eng::Rect bullseye(const eng::Rect& target, bool mirrored);
    // The coins a shot that meets the target changes: a bullseye earns, the rest of the target costs.
    static int shotValue(const eng::Rect& target, bool mirrored, eng::Vec2 aim);
};
