#pragma once
// Shop level 8: a dairy and sweets counter with goods standing in rows and four piles that hand over a bag.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class DairyShop : public DragShop {
public:
    DairyShop();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
