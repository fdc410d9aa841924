/*
 * Clamps coin totals and counters at 0, and pads coin text to four digits, so 35 reads 0035.
 */
#include "minigames/ArcadeScore.hpp"

#include <algorithm>
#include <cstdio>

int ArcadeScore::changed(int coins, int change) { return std::max(0, coins + change); }

int ArcadeScore::used(int count) { return std::max(0, count - 1); }

std::string ArcadeScore::text(int coins) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", coins);
    return buffer;
}
