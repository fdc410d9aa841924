#pragma once
// Shop level 17's cleaning: the window's dirt and two webs, a new wrapper for a torn cupcake in a close-up, eight
// spoiled cupcakes binned and eight fresh ones from a plate.

#include "cleaning/CleaningLevel.hpp"
#include "engine/Scene.hpp"

class CupCakeShopClean : public CleaningLevel {
public:
    CupCakeShopClean();
    static eng::Scene* createScene();
    // The level's data, for the tests and for tools that lay the level out.
    static cleaning::CleaningLevelData makeData();
};
