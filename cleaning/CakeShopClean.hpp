#pragma once
// Shop level 9's cleaning: spoiled cakes binned, counter dirt, the menu board and a cake's topping in close-ups,
// six new cakes, and the board's title and colours.

#include "cleaning/CleaningLevel.hpp"
#include "engine/Scene.hpp"

class CakeShopClean : public CleaningLevel {
public:
    CakeShopClean();
    static eng::Scene* createScene();
    // The level's data, for the tests and for tools that lay the level out.
    static cleaning::CleaningLevelData makeData();
};
