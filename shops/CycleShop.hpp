#pragma once
// Shop level 14: a bicycle showroom wider than the screen, scrolled sideways; each of its eight bikes is sold
// once, by a tap.

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "shell/ScrollStrip.hpp"
#include "shops/TapShop.hpp"

class CycleShop : public TapShop {
public:
    CycleShop();
    static eng::Scene* createScene();
    static TapShopProfile makeProfile();

    bool build() override;
    void touchBegan(eng::Vec2 point) override;
    void touchMoved(eng::Vec2 point) override;
    void touchEnded(eng::Vec2 point) override;

    // The panel scrolls from 0 left to this x (times the horizontal design factor).
    static constexpr float PanelMinX = -1800;

    eng::Layer* showroomPanel = nullptr;
    ScrollStrip strip;

protected:
    eng::Node* goodsParent() override { return showroomPanel; }
    void sold(int) override { slideCheckoutIn(); }
};
