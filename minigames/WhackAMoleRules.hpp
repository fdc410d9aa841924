#pragma once
// Whack the shown animal: the holes, the kinds that pop up and what a hit scores.

#include "engine/Types.hpp"

class WhackAMoleRules {
public:
    static constexpr int Holes = 6;
    static constexpr int Seconds = 30;
    static constexpr int pointsPerHit = 5;
    static constexpr int pointsPerMiss = 10;
    static constexpr int Bomb = 13;
    static constexpr int FirstAnimal = 3, LastAnimal = 12;
    static constexpr float TargetChangeSeconds = 10;

    // Opacity marks an animal's state.
    static constexpr int Raised = 255, Moving = 250, Hit = 251, Exploded = 0;

    static constexpr eng::Vec2 holePoints[Holes] = {{196, 281}, {534, 268}, {892, 271},
                                                    {166, 77},  {519, 71},  {895, 71}};
    static constexpr eng::Vec2 animalPoints[Holes] = {{205, 270}, {543, 260}, {901, 265},
                                                      {175, 70},  {515, 65},  {900, 65}};
    static constexpr eng::Vec2 hammerPoints[Holes] = {{408, 361}, {735, 357}, {1100, 358},
                                                      {368, 156}, {710, 153}, {1100, 161}};

    // A hit on the shown animal earns; any other animal or the bomb costs.
    static constexpr int hitValue(int kind, int targetKind) {
        return kind != Bomb && kind == targetKind ? pointsPerHit : -pointsPerMiss;
    }
};
