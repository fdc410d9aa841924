#include "shell/ShopRoutes.hpp"

#include "shell/SceneRegistry.hpp"

namespace {
const char* const kShops[] = {nullptr,     "BabyShop",  "PetShop",      "NursuryShop",       "VegetablesView",
                              "FruitView", "SpiceView", "IceCreamView", "DairyShop",         "CakeShop",
                              "ToyShop",   "JuiceShop", "UtensilsShop", "GirlShop",          "CycleShop",
                              "CandyShop", "BookShop",  "CupCakeShop",  "HalloweenPropShop", "HalloweenFoodShop"};
const char* const kGames[] = {nullptr,           "GunShootPlay", "ArrowThrowPlay",      "MouthShootPlay",
                              "WhackAMolePlay",  "FruitCutPlay", "RocketShipPlay",      "BubbleGumContestPlay",
                              "DuckHuntingPlay", "CandyView",    "HalloweenCandyCatch", "HalloweenBubblePop"};
}  // namespace

const char* shopSceneName(int level) { return level >= 1 && level <= 19 ? kShops[level] : nullptr; }

const char* miniGameSceneName(int game) { return game >= 1 && game <= 11 ? kGames[game] : nullptr; }

bool openShopScene(int level, float fadeSeconds) {
    const char* name = shopSceneName(level);
    if (!name) return false;
    game::replaceScene(game::createScene(name), fadeSeconds);
    return true;
}
