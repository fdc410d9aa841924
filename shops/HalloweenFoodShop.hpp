#pragma once
// Shop level 19: Halloween food on a three-row shelf in front of the shopkeeper; no menu leads here.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class HalloweenFoodShop : public DragShop {
public:
    HalloweenFoodShop();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
