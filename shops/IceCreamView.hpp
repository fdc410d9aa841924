#pragma once
// Shop level 7: an ice-cream stall that opens on a tap and sells thirty-two flavours by tapping, over two
// pages of sixteen.

#include "engine/Scene.hpp"
#include "shops/TapShop.hpp"

class IceCreamView : public TapShop {
public:
    IceCreamView();
    static eng::Scene* createScene();
    static TapShopProfile makeProfile();

    bool build() override;
    void touchBegan(eng::Vec2 point) override;

    static constexpr int PageSize = 16;
    // The page buttons' places: shown (x from the edge, scaled) and parked (not scaled).
    static constexpr float PageButtonY = 364;

    eng::Sprite* background = nullptr;
    eng::Sprite* stall = nullptr;
    eng::Sprite* vendorEyes = nullptr;
    eng::Sprite* stallTarget = nullptr;
    eng::Sprite* handHint = nullptr;
    eng::Sprite* nextPageButton = nullptr;
    eng::Sprite* prevPageButton = nullptr;

    bool stallOpen() const { return stallTarget->getScaleX() == 0; }

protected:
    void sold(int) override { slideCheckoutIn(); }

private:
    void openStall();
    void showFirstPage();
    void turnPage(bool toSecond);
    void tapFlavour(int kind);
    // A flavour and its tag scale to the factor times the design factors, after the delay, in the time.
    void scaleFlavour(int kind, float factor, float delay, float time);
};
