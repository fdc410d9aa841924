#pragma once
// Shop level 5: a fruit stall whose piles never run out; the child drags a bag of the fruit.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class FruitView : public DragShop {
public:
    FruitView();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
