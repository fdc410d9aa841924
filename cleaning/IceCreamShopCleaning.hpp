#pragma once
// Shop level 7's cleaning: garbage binned, webs and dust wiped off the cart, the torn roof cloth sewn, the wheel
// pumped up, and the four dirty ice creams binned and replaced in a close-up.

#include "cleaning/CleaningLevel.hpp"
#include "engine/Scene.hpp"

class IceCreamShopCleaning : public CleaningLevel {
public:
    IceCreamShopCleaning();
    static eng::Scene* createScene();
    // The level's data, for the tests and for tools that lay the level out.
    static cleaning::CleaningLevelData makeData();
};
