#pragma once
// Shop level 10: toys on four shelves, one of each, shown in the bag once bought.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class ToyShop : public DragShop {
public:
    ToyShop();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
