#pragma once
// Shop level 18: Halloween costumes and props, the last kind standing apart with its tag on it; no menu leads here.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class HalloweenPropShop : public DragShop {
public:
    HalloweenPropShop();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
