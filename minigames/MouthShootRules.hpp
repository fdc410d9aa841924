#pragma once
// The clown ball toss's numbers: the ball pile, the throwing spot, the mouths and what a throw scores.

#include "engine/Types.hpp"

class MouthShootRules {
public:
    static constexpr int Balls = 10;
    static constexpr int Mouths = 8;
    static constexpr int pointsPerHit = 10;
    static constexpr int pointsPerMiss = 5;
    static constexpr float MouthScale = 0.4f;
    static constexpr eng::Vec2 ThrowingSpot{486, 120};
    static constexpr eng::Vec2 Pile[Balls] = {{847, 219}, {874, 174}, {821, 175}, {900, 130}, {847, 129},
                                              {795, 129}, {900, 130}, {847, 129}, {795, 129}, {847, 129}};
    // Upper row first, then the lower row.
    static constexpr eng::Vec2 MouthPoints[Mouths] = {{326, 425}, {458, 427}, {598, 425}, {734, 428},
                                                      {278, 220}, {410, 224}, {551, 221}, {686, 223}};
    // A ball released in a mouth earns, anywhere else it costs.
    static constexpr int throwValue(bool inMouth) { return inMouth ? pointsPerHit : -pointsPerMiss; }
};
