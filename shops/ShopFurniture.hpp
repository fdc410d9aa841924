#pragma once
// What a shop states about its own furniture, whether it sells by dragging or by tapping, in design points.

#include <optional>
#include <string>

#include "engine/Types.hpp"
#include "shell/GameState.hpp"

// A picture the shop places as it is (background, shopkeeper, decoration).
struct ShopPicture {
    std::string file;
    eng::Vec2 position;
    int z = 0;
};

// The shop's furniture: the control layer, the balance tag, the checkout button and its pointer, the cart-full
// banner and the start vocal.
struct ShopFurniture {
    int controlZ = 100;
    // Where the control layer's more-games button stands; none keeps the button's own place.
    std::optional<eng::Vec2> moreGamesSpot;
    std::string balancePicture = "currbaltag.png";
    eng::Vec2 balancePoint{942, 615};
    // The balance tag is added before the hints of its z, which then draw over it.
    bool balanceUnderHints = false;
    eng::Vec2 checkoutHome;
    eng::Vec2 pointerHome;
    int checkoutZ = MaxZOrder + 10;
    std::string checkoutSound = "pop_13.mp3";
    std::string bannerPicture = "cartfull.png";
    eng::Vec2 bannerSlidePoint{148, 71};
    float bannerStay = 2;
    int bannerZ = MaxZOrder;
    std::string cartFullVoice = "oops-cart-is-full.mp3";
    // The die is uniform in [1, vocalDieMax]; a die at most the threshold plays the vocal (filled with the die).
    int vocalDieMax = 4;
    int vocalThreshold = 2;
    std::string vocalPattern;
};
