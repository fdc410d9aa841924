#pragma once
// The cake shop's packing popup: the cakes of the visit shown one at a time as close-ups and boxed with two
// buttons, then a checkout panel whose button leads to the receipt.

#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"

class CakeShop;

class CakePackPopup {
public:
    // Builds the closed popup and the hidden checkout panel on the shop.
    void build(CakeShop& shop);
    // The pack button's tap: the popup opens after the button's bounce.
    void open();
    // One packing step: the boxed cake flies out and the next one in.
    void boxMove();

    // The scene's touch mode follows the scales.
    bool isOpen() const { return packLayer && packLayer->getScaleX() == 1; }
    bool checkoutPanelOpen() const { return packDoneLayer && packDoneLayer->getScaleX() == 1; }
    void buttonsTouch(eng::Vec2 layerPoint);
    void checkoutTouch(eng::Vec2 layerPoint);

    static constexpr eng::Vec2 PackingPoint{499, 327};
    static constexpr eng::Vec2 WaitingPoint{-600, 327};

    eng::Layer* packLayer = nullptr;
    eng::Layer* packDoneLayer = nullptr;
    eng::Sprite* boxButton = nullptr;
    eng::Sprite* sendButton = nullptr;
    eng::Sprite* zoomCakes[5] = {};
    eng::Sprite* boxParts[3] = {};
    eng::Sprite* doneButtons[3] = {};

private:
    void opened();
    void end();
    void pulse(eng::Sprite* button);
    float average() const;

    CakeShop* shop_ = nullptr;
};
