#pragma once
// Class names of the shop and mini-game scenes by their level and game numbers.

#include <string>
#include <vector>

// The shop scene of a shop level 1..19, or null.
const char* shopSceneName(int level);
// The mini-game scene of a game number 1..11, or null.
const char* miniGameSceneName(int game);
// Every shop, cleaning and mini-game class the game routes to by number.
std::vector<std::string> routedSceneNames();
// Switches to the shop of the level with a cross-fade; false (and no switch) for an unknown level.
bool openShopScene(int level, float fadeSeconds);
