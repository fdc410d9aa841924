#pragma once
// Shop level 15's cleaning: waste binned, the rack's dust and stains in a close-up, five jars sprayed and wiped,
// four empty jars onto a plate and four full ones onto the rack.

#include "cleaning/CleaningLevel.hpp"
#include "engine/Scene.hpp"

class CandyShopClean : public CleaningLevel {
public:
    CandyShopClean();
    static eng::Scene* createScene();
    // The level's data, for the tests and for tools that lay the level out.
    static cleaning::CleaningLevelData makeData();
};
