/*
 * Maps shop level and mini-game numbers to scene class names. Shop names come from the catalogue's
 * rows and mini-game names from a table here; a shop is opened by looking up its name first.
 */
#include "shell/ShopRoutes.hpp"

#include "shell/SceneRegistry.hpp"
#include "shell/ShopCatalogue.hpp"

namespace {
// Entry 0 is a null filler, so game numbers 1 to 11 index directly.
const char* const kGames[] = {nullptr,           "GunShootPlay", "ArrowThrowPlay",      "MouthShootPlay",
                              "WhackAMolePlay",  "FruitCutPlay", "RocketShipPlay",      "BubbleGumContestPlay",
                              "DuckHuntingPlay", "CandyView",    "HalloweenCandyCatch", "HalloweenBubblePop"};
}  // namespace

const char* shopSceneName(int level) {
    // The returned pointer refers to the string inside the row, so it is usable only while that
    // stays unchanged.
    const ShopRow* row = ShopCatalogue::row(level);
    return row ? row->className.c_str() : nullptr;
}

const char* miniGameSceneName(int game) { return game >= 1 && game <= 11 ? kGames[game] : nullptr; }

std::vector<std::string> routedSceneNames() {
    std::vector<std::string> names;
    for (const ShopRow& row : ShopCatalogue::rows()) {
        names.push_back(row.className);
        if (!row.cleaningScene.empty()) names.push_back(row.cleaningScene);
    }
    for (int g = 1; g <= 11; ++g) names.emplace_back(kGames[g]);
    return names;
}

bool openShopScene(int level, float fadeSeconds) {
    const char* name = shopSceneName(level);
    if (!name) return false;
    game::replaceScene(name, fadeSeconds);
    return true;
}
