#pragma once
// Shop level 17: cupcakes in three rows, shown in the bag once bought; its own back key does nothing.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class CupCakeShop : public DragShop {
public:
    CupCakeShop();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
