#pragma once
// Fruit cutting: the three lanes the fruits are tossed along, the kinds (and the bomb), and what a strike does.

#include "engine/Types.hpp"

class FruitCutRules {
public:
    static constexpr int Fruits = 35;
    static constexpr int Lives = 3;
    static constexpr int Bomb = 13;
    static constexpr int Gone = -1;  // the tag of a fruit cut or a bomb exploded
    static constexpr int pointsPerFruit = 2;
    static constexpr int bombPenalty = 5;
    static constexpr float WaveGap = 0.25f;   // between the fruits of one wave
    static constexpr float CycleStep = 0.5f;  // launch, 0.5 s, re-roll, 0.5 s, launch ...
    static constexpr float HitWidth = 100;
    static constexpr eng::Vec2 LowerLeft{-400, -400}, LowerRight{1424, -400};
    static constexpr float LaneOneY = -400;
    static constexpr eng::Vec2 LifeIcons[Lives] = {{28, 540}, {75, 540}, {124, 540}};

    // A re-roll's kind: 1 to 14 drawn, 14 counting as the bomb, so a bomb comes 2 times in 14.
    static constexpr int kindOf(int drawn) { return drawn >= Bomb ? Bomb : drawn; }
    // A strike's change of coins.
    static constexpr int strikeValue(int kind) { return kind == Bomb ? -bombPenalty : pointsPerFruit; }
    // The hit box: 100 points wide about the fruit's x, as tall as its picture about its y.
    static eng::Rect hitBox(eng::Vec2 at, float pictureHeight) {
        return {at.x - HitWidth / 2, at.y - pictureHeight / 2, HitWidth, pictureHeight};
    }
};
