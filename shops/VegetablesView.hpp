#pragma once
// Shop level 4: a vegetable stall whose crates never run out; the child drags a bag of the vegetable.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class VegetablesView : public DragShop {
public:
    VegetablesView();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
