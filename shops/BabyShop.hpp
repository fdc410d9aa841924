#pragma once
// Shop level 1: baby goods on four shelves and four hangers, one unit of each kind.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class BabyShop : public DragShop {
public:
    BabyShop();
    static eng::Scene* createScene();
    // The shop's profile, for the tests and for tools that lay the shop out.
    static ShopProfile makeProfile();
};
