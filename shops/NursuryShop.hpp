#pragma once
// Shop level 3: a plant nursery whose price tags hang on the first unit of each kind and travel with it.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class NursuryShop : public DragShop {
public:
    NursuryShop();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
