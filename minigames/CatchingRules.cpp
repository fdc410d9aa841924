/*
 * Prints the score through the game's own format, up to 31 characters.
 */
#include "minigames/CatchingRules.hpp"

#include <cstdio>

std::string CatchingRules::scoreText(int score) const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, scoreFormat, score);
    return buffer;
}
