#pragma once
// The shared tap shop: goods on a shelf are bought by tapping them, paid from the wallet at once and marked as
// bought where they stand; no drag, no bag.

#include <string>
#include <vector>

#include "engine/Sprite.hpp"
#include "shops/Shelf.hpp"
#include "shops/ShopProfile.hpp"
#include "shops/ShopScene.hpp"

// What one tap shop states about itself, in design points.
struct TapShopProfile {
    // Level and name; the kit's set-up steps in the shop's order.
    int level = 0;
    std::string className;
    std::string screenName;
    std::vector<SetupStep> steps = ShopProfile::standardSteps();
    unsigned clearedGates = GateExit | GateSetting;
    TouchGates gates{GateExit | GateSetting, GateNone, GateNone};
    bool perFrame = true;

    // Pictures placed under the goods' parent before the goods, the shelf and the furniture.
    std::vector<ShopPicture> pictures;
    ShelfPlan shelf;
    ShopFurniture furniture;

    // The mark a bought unit shows at its centre: its picture, its scale of the design factors, its z on the
    // unit and how long after the tap it shows.
    std::string markPicture;
    float markScale = 1;
    int markZ = 10;
    float markDelay = 0.3f;
    // The press pulse of a tapped unit: down to this scale in 0.2 s and back in 0.1 s.
    float pressScale = 0.9f;
    // The shop's own back key stops every sound and its timers (the control layer opens the exit popup).
    bool backKeyStopsSounds = true;
};

class TapShop : public ShopScene {
public:
    SceneSetup sceneSetup() const override;
    void prepare() override;
    void touchEnded(eng::Vec2 point) override;
    void backKey() override;

    const TapShopProfile& profile() const { return profile_; }
    int kindCount() const { return profile_.shelf.kindCount; }
    int itemKey(int kind) const { return profile_.level * 100 + kind; }

    // The goods and their price tags (items, priceTags, priceLabels), and each kind's mark ([k]).
    Shelf shelf;
    std::vector<eng::Sprite*> marks;
    // Units of this shop in the cart.
    int cartCount = 0;

protected:
    explicit TapShop(TapShopProfile profile);

    // The node the pictures and goods hang under (this layer unless the shop scrolls them).
    virtual eng::Node* goodsParent() { return this; }
    // The pictures, the shelf with its marks, and the cart count from the cart.
    void buildGoods();
    // The first kind, from 1, whose unit holds the layer point and is for sale (opacity 255), or also chosen
    // (254) when asked; 0 when there is none.
    int kindAt(eng::Vec2 layerPoint, bool alsoChosen = false) const;
    // True when the wallet covers the kind; else the insufficient-coins popup opens.
    bool affords(int kind);
    // The unit is paid from the wallet into the unpaid visit and turns inactive; the balance, the random vocal
    // and the mark follow. Then `sold` runs. False, changing nothing, when the wallet is short.
    bool sell(int kind);
    virtual void sold(int /*kind*/) {}
    // A chosen unit put back: refunded at once and the wallet saved; it is for sale again.
    void putBack(int kind);
    // The press pulse of a tapped node.
    void press(eng::Node* node, float scale);

private:
    TapShopProfile profile_;
};
