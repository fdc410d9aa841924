#pragma once
// Shop level 13: girls' goods around a bag at the bottom right; the last kind shows no price.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class GirlShop : public DragShop {
public:
    GirlShop();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
