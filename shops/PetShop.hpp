#pragma once
// Shop level 2: pet supplies on shelves, four kinds standing three units wide.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class PetShop : public DragShop {
public:
    PetShop();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
