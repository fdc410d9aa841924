#pragma once
// The shared drag shop: goods on shelves under price tags are dragged into a bag and paid from the wallet at once.

#include <string>
#include <vector>

#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shops/Shelf.hpp"

class setting_penal;

// Touch gates a shop tests in one of its handlers.
enum ShopGate : unsigned {
    ShopGateNone = 0,
    ShopGateLoading = 1u << 0,  // isLoadingScreen
    ShopGateExit = 1u << 1,     // isExitShow
    ShopGateSetting = 1u << 2,  // isSettingTrue
};

// A picture the shop places as it is (background, shopkeeper, decoration).
struct ShopPicture {
    std::string file;
    eng::Vec2 position;
    int z = 0;
};

// Everything one drag shop states about itself; index 0 of the per-kind tables is unused.
struct ShopProfile {
    // Level and name.
    int level = 0;
    std::string className;
    std::string screenName;
    // The Halloween shops add no overlay and leave the modal gates as they find them.
    bool addOverlay = true;
    bool clearGatesAtSetup = true;

    // Art.
    std::vector<ShopPicture> pictures;
    eng::Vec2 balancePoint{942, 615};
    // The goods, their stock, places and price tags.
    ShelfSpec shelf;
    // printf pattern filled with the bag number 1 or 2.
    std::string bagPattern;
    eng::Vec2 checkoutHome;
    eng::Vec2 pointerHome;
    std::string bannerPicture = "cartfull.png";
    eng::Vec2 bannerSlidePoint{148, 71};
    float bannerStay = 2;

    // Layout.
    eng::Vec2 bagPositions[3];                          // [1] back, [2] front
    eng::Vec2 dropTargetRise{0, 20};
    std::vector<eng::Vec2> slotPositions;  // [1..12]; empty for shops without bag slots
    eng::Vec2 arrowPoint;
    eng::Vec2 arrowBobPoint;

    // Buy mode.
    eng::Vec2 dragOffset;
    eng::Vec2 mouthPoint;
    eng::Vec2 landingPoint;
    float jumpHeight = 200;
    int inBagZ = 11;
    bool fadeInBag = false;

    // Capacity and start vocal.
    int capacity = 12;
    int vocalDieMax = 4;
    int vocalThreshold = 2;
    std::string vocalPattern;  // filled with the die

    // Differences.
    unsigned gatesBegan = ShopGateExit | ShopGateSetting;
    unsigned gatesMoved = ShopGateNone;
    unsigned gatesEnded = ShopGateSetting;
    // A unit sent home is pickable before its flight (true) or only once it lands.
    bool pickableBeforeFlightWhenPoor = false;
    bool pickableBeforeFlightWhenRefused = false;
};

class DragShop : public eng::Layer {
public:
    bool init() override;
    void update(float dt) override;

    virtual void getObjectPostion();
    virtual void CreateObjects();
    void TouchOn();
    void TouchOff();
    void ShowArrow(eng::Vec2 point);
    void HideArrow();
    void ShowHand(eng::Vec2 target, eng::Vec2 start);
    void HideHand();
    void EntrySound() {}

    const ShopProfile& profile() const { return profile_; }

    setting_penal* settingPanel = nullptr;
    int kindCount = 0;
    eng::Vec2 bagPositions[3];
    std::vector<eng::Vec2> slotPositions;
    // The goods and their price tags (items, priceTags, priceLabels).
    Shelf shelf;
    eng::Sprite* bags[3] = {};
    eng::Sprite* dropTarget = nullptr;
    std::vector<eng::Sprite*> cartSlots;
    eng::Sprite* checkoutButton = nullptr;
    eng::Sprite* checkoutPointer = nullptr;
    eng::Vec2 checkoutHome;
    eng::Vec2 pointerHome;
    eng::Sprite* cartFullBanner = nullptr;
    eng::Sprite* balanceTag = nullptr;
    eng::Label* balanceLabel = nullptr;
    eng::Sprite* arrowHint = nullptr;
    eng::Sprite* handHint = nullptr;
    int cartCount = 0;
    bool isDragging = false;
    int selectedKind = 0;
    int selectedCopy = 0;

protected:
    explicit DragShop(ShopProfile profile);

private:
    void onTouchBegan(eng::Vec2 point);
    void onTouchMoved(eng::Vec2 point);
    void onTouchEnded();
    void onKeyReleased(int code);
    bool gated(unsigned gates) const;
    int itemKey(int kind) const;
    void slideCheckoutIn();
    void showCartFull();
    void buy(eng::Sprite* unit, int kind);
    void sendHome(eng::Sprite* unit, int kind, int copy, bool pickableAtOnce);
    eng::Sprite* makeSprite(const std::string& file, eng::Vec2 designPoint);

    ShopProfile profile_;
    float sx = 1, sy = 1;
    bool handHintDone = false;
    // Set once the checkout button acted: the cart is frozen for the receipt that is on its way.
    bool leaving = false;
};
