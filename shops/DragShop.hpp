#pragma once
// The shared drag shop: goods on shelves under price tags are dragged into a bag and paid from the wallet at once.

#include <vector>

#include "engine/Sprite.hpp"
#include "shell/ScrollStrip.hpp"
#include "shops/Shelf.hpp"
#include "shops/ShopProfile.hpp"
#include "shops/ShopScene.hpp"

class DragShop : public ShopScene {
public:
    SceneSetup sceneSetup() const override;
    void prepare() override;
    bool build() override;
    void touchBegan(eng::Vec2 point) override;
    void touchMoved(eng::Vec2 point) override;
    void touchEnded(eng::Vec2 point) override;
    void backKey() override;

    // Builds the shelf, the bags, the bag slots and the drop target.
    virtual void CreateObjects();
    void ShowArrow(eng::Vec2 point);
    void HideArrow();
    void ShowHand(eng::Vec2 target, eng::Vec2 start);
    void HideHand();

    const ShopProfile& profile() const { return profile_; }
    int kindCount() const { return profile_.shelf.kindCount; }
    int itemKey(int kind) const { return profile_.level * 100 + kind; }

    // The goods and their price tags (items, priceTags, priceLabels).
    Shelf shelf;
    eng::Sprite* bags[3] = {};
    eng::Sprite* dropTarget = nullptr;
    std::vector<eng::Sprite*> cartSlots;  // [1..12] in bag-slot shops
    eng::Sprite* arrowHint = nullptr;
    eng::Sprite* handHint = nullptr;
    int cartCount = 0;
    bool isDragging = false;
    int selectedKind = 0;
    int selectedCopy = 0;
    // The picture carried in place of a unit (null in the shops that carry their units).
    eng::Sprite* dragProxy = nullptr;
    // The scrolling panel the goods hang on (null in the shops whose shelves fit the screen).
    eng::Node* showroomPanel = nullptr;

protected:
    explicit DragShop(ShopProfile profile);

    // How a release that buys nothing ends.
    enum class Refusal { Poor, OffBag, CartFull };

    // The node the shelf hangs under (this layer unless a shop scrolls its goods) and the scale of its points.
    virtual eng::Node* shelfParent();
    virtual eng::Vec2 shelfScale() const;
    // Whether a pick of the kind carries the picture instead of the unit; the sprite the finger carries now.
    bool carries(int kind) const;
    eng::Sprite* carried() const;
    // A layer point in the space of the node a unit hangs under.
    eng::Vec2 inUnitSpace(const eng::Sprite* unit, eng::Vec2 layerPoint) const;

    // The steps of a purchase; a shop that departs overrides one and calls the base for the shared part.
    // Takes the first pickable unit under the point (layer space); false when there is none.
    virtual bool pick(eng::Vec2 point);
    // The carried unit follows the finger.
    virtual void carry(eng::Vec2 point);
    // The carried unit is let go: a purchase or a refusal.
    virtual void drop();
    // Whether the carried unit is over the cart.
    virtual bool overCart(eng::Sprite* unit) const;
    // The purchase is booked and the unit flies into the bag.
    virtual void purchase(Shelf::Unit unit);
    // The unit flies back to its place.
    virtual void sendHome(Shelf::Unit unit, Refusal why);
    // Deferred ends of the flights, acting on their own unit and purchase.
    virtual void landedHome(Shelf::Unit unit, Refusal why);
    virtual void landedInBag(Shelf::Unit unit, int slot);

    // The unit itself flies back (the carried picture's way is sendHome's).
    void sendUnitHome(Shelf::Unit unit, Refusal why);

private:
    void buildShowroom();
    void buildProxy();
    void proxyIntoBag(Shelf::Unit unit, int slot);
    void sendProxyBack(Shelf::Unit unit, Refusal why);
    void parkProxy();
    void buildHints();
    void countCart();
    eng::Vec2 arrowPlace(eng::Vec2 designPoint) const;
    void playPut(int times);

    ShopProfile profile_;
    bool handHintDone = false;
    // The picked unit's z before the pick, given back when it is home.
    int pickedZ = 0;
    ScrollStrip showroom;
    // The showroom saw the current touch begin.
    bool showroomTouch = false;
};
