#pragma once
// Shop level 11: juices on three shelves, one of each, shown in the bag once bought.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class JuiceShop : public DragShop {
public:
    JuiceShop();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
