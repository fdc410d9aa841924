#pragma once
// Shop level 15: a sweet shop whose shelves never run out; the child drags a bag of the candy.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class CandyShop : public DragShop {
public:
    CandyShop();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
