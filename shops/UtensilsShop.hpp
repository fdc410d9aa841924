#pragma once
// Shop level 12: kitchen utensils around a bag near the bottom centre, shown in the bag by pictures of their own.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class UtensilsShop : public DragShop {
public:
    UtensilsShop();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
