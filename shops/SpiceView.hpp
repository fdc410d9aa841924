#pragma once
// Shop level 6: spice packs dragged into the bag themselves, and jars that hand over a bag of the spice.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class SpiceView : public DragShop {
public:
    SpiceView();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
};
