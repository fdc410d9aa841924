#pragma once
// The shop scene both kinds of shop derive from, the drag shops and the tap shops: the shop's own furniture
// (control layer, balance tag, checkout button and pointer with their slide, cart-full banner, start vocal) and
// the one way to the receipt.

#include <string>
#include <vector>

#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"
#include "shops/ShopFurniture.hpp"

class ShopScene : public PlayScene {
public:
    const ShopFurniture& furniture() const { return furniture_; }

    // The furniture.
    eng::Sprite* checkoutButton = nullptr;
    eng::Sprite* checkoutPointer = nullptr;
    eng::Sprite* cartFullBanner = nullptr;
    eng::Sprite* balanceTag = nullptr;
    eng::Label* balanceLabel = nullptr;

    // Units of the level in the cart, kinds 1 to kindCount (kept from an earlier visit at set-up).
    static int cartOfLevel(int level, int kindCount);

protected:
    explicit ShopScene(ShopFurniture furniture);

    // The kit's set-up of a shop: its class, screen name, steps and gates, with the furniture's control layer
    // (its z and more-games spot).
    SceneSetup shopSetup(std::string className, std::string screenName, std::vector<SetupStep> steps,
                         unsigned clearedGates, TouchGates gates) const;

    // The balance tag and its label, which the control layer rewrites when a video pays out.
    void buildBalance();
    void showBalance();
    // The checkout button parked off stage, hidden, and its pointer swinging, hidden.
    void buildCheckout();
    // The button slides home and then it and the pointer show.
    void slideCheckoutIn();
    // A tap on the checkout button goes to the receipt; false when the point misses it.
    bool checkoutTapped(eng::Vec2 point);
    // The one way to the receipt from a button: its sound and bounce, then the cross-fade. From this call the
    // scene is inert, so a second tap changes and charges nothing.
    bool goToReceipt(eng::Node* button);
    // The cart-full banner parked, and its slide out and back with the voice.
    void buildBanner();
    void showCartFull();
    // The die of the start vocal is cast now and the vocal plays a second later when the die says so.
    void startVocal();
    // A touch quiets the idle vocals and the vocal playing; its end schedules the idle vocals again.
    void quietVocals();
    void idleVocalsAgain();

private:
    ShopFurniture furniture_;
};
