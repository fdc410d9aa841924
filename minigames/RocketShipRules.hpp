#pragma once
// Rocket flight: the eight drop columns, what a drop turns out to be, and what meeting it does.

#include <algorithm>
#include <cmath>

#include "engine/Types.hpp"

class RocketShipRules {
public:
    static constexpr int Seconds = 30;
    static constexpr int Lives = 5;
    static constexpr int Slots = 48;
    static constexpr int Columns = 8;
    static constexpr int pointsPerCoin = 3;
    static constexpr int meteorPenalty = 5;
    static constexpr float PassSeconds = 0.02f;
    static constexpr float FallSeconds = 6;
    static constexpr float FallBy = -896;
    static constexpr float RocketY = 120;

    enum Tag { Coin = 1, Meteor = 10, Taken = -1 };
    // What a drop of the draw f (1 to 10) is: 1-4 an empty slot (a coin at scale 0), 5-7 a coin, 8-10 a meteorite.
    enum class Drop { Empty, Coin, Meteor };
    static constexpr Drop dropOf(int f) { return f <= 4 ? Drop::Empty : f <= 7 ? Drop::Coin : Drop::Meteor; }

    // Slot n (1 to 48) falls in column ((n - 1) mod 8) + 1, at x 64, 192, ..., 960.
    static constexpr float columnX(int slot) { return 64 + 128 * ((slot - 1) % Columns); }
    // The first pass starts slot n after n / 8 whole seconds; later drops start at once.
    static constexpr int firstDelay(int slot) { return slot / Columns; }

    // The rocket's box meets the circle around a drop.
    static bool meets(const eng::Rect& rocket, eng::Vec2 centre, float radius) {
        const float x = std::clamp(centre.x, rocket.getMinX(), rocket.getMaxX());
        const float y = std::clamp(centre.y, rocket.getMinY(), rocket.getMaxY());
        return std::hypot(centre.x - x, centre.y - y) <= radius;
    }
};
