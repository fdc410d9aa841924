#pragma once
// Shop level 10's cleaning: rubbish binned, stains mopped, the rack dusted, the toys sprayed, four toys repaired in
// close-ups (piano, rocking horse, train, car) and six new toys shelved.

#include "cleaning/CleaningLevel.hpp"
#include "engine/Scene.hpp"

class ToysClean : public CleaningLevel {
public:
    ToysClean();
    static eng::Scene* createScene();
    // The level's data, for the tests and for tools that lay the level out.
    static cleaning::CleaningLevelData makeData();
};
