#pragma once
// Shop level 9: seventeen cakes chosen and put back by tapping, at most five, then boxed one by one in the
// packing popup, whose checkout leads to the receipt.

#include "engine/Scene.hpp"
#include "shops/CakePackPopup.hpp"
#include "shops/TapShop.hpp"

class CakeShop : public TapShop {
public:
    CakeShop();
    static eng::Scene* createScene();
    static TapShopProfile makeProfile();

    bool build() override;
    void touchBegan(eng::Vec2 point) override;

    // One packing step of the popup.
    void BoxMoveFunc() { packPopup.boxMove(); }
    // The checkout of the packing popup: the way to the receipt from its button.
    bool checkoutFrom(eng::Node* button) { return goToReceipt(button); }

    static constexpr int Capacity = 5;
    // The kind at each cart position in the order of choosing; 0 where the position holds none (cakes kept
    // from an earlier visit take their positions but no kind).
    int selectedKinds[Capacity] = {};
    // The one-based cart position of the next cake to pack.
    int packIndex = 1;
    eng::Sprite* packButton = nullptr;
    CakePackPopup packPopup;

protected:
    void sold(int) override { showPackButton(); }

private:
    void shelfTouch(eng::Vec2 point);
    void choose(int kind);
    void putBackCake(int kind);
    void showPackButton();
    void packTapped();

    // From the pack button's tap on, the shelf is done: a cake chosen while the popup opens would miss it.
    bool packing_ = false;
};
