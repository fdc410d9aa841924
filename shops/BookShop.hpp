#pragma once
// Shop level 16: a bookshop whose shelves run on past the screen's right edge on a panel the child scrolls
// sideways; a carried book stands in for the copy it was taken from.

#include "engine/Scene.hpp"
#include "shops/DragShop.hpp"

class BookShop : public DragShop {
public:
    BookShop();
    static eng::Scene* createScene();
    static ShopProfile makeProfile();
    SceneSetup sceneSetup() const override;
};
