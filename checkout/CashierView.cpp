/*
 * Builds the receipt of the current shop from the shared cart and price tables and lets the player
 * check out, go back for more or delete a row. build first collects the item kinds in the cart,
 * then CreateObjects lays out the scene, draws up to twelve rows and sums the grand total.
 * touchBegan tests checkout, add and then the delete icons, and lets one of them act per touch.
 * Checkout stores the total in TotalCheckoutAmount for the till, while a delete refunds the row
 * and reloads this same scene, so rows are never updated in place.
 */
#include "checkout/CashierView.hpp"

#include <cmath>
#include <cstdio>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/ShopCatalogue.hpp"
#include "shell/ShopRoutes.hpp"

TILLOMAT_REGISTER_SCENE(CashierView);

namespace {

template <class... A>
std::string format(const char* pattern, A... args) {
    // Longer text is cut at 127 characters by snprintf. The arguments go through C varargs, so
    // their number and types must match the pattern, and a std::string can't be passed.
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, args...);
    return buf;
}

// The first characters of a name, counted as characters, not bytes.
std::string firstCharacters(const std::string& text, int count) {
    size_t i = 0;
    for (int n = 0; i < text.size() && n < count; ++n) {
        // Steps over the lead byte and then over every byte of the form 10xxxxxx, so a UTF-8
        // character is never split: an accented letter of two bytes counts once.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    // Text shorter than count comes back whole, as i then stops at its end.
    return text.substr(0, i);
}

const eng::Color3B kInk{46, 46, 46};
const eng::Color3B kRed{220, 37, 37};
const eng::Color3B kBlack{0, 0, 0};

}  // namespace

eng::Scene* CashierView::createScene() { return game::layerScene<CashierView>(); }

SceneSetup CashierView::sceneSetup() const {
    SceneSetup s;
    s.className = "CashierView";
    s.steps = {SetupStep::RectAds,       SetupStep::KeyListener, SetupStep::ScreenName, SetupStep::Overlay,
               SetupStep::BannerSqueeze, SetupStep::Tag,         SetupStep::ClearGates};
    s.screenName = "CashierView";
    s.gates.began = GateLoading;
    return s;
}

// The kinds and rowCount must be ready before CreateObjects, which uses them to hide the checkout
// button and to walk the rows.
bool CashierView::build() {
    listedKinds.clear();
    // Each shop owns a block of 100 keys in the cart and price tables, so kind 7 of shop 3 is at
    // 307. Kinds are collected in ascending order, which becomes the order of the rows.
    for (int k = 1; k <= ShopCatalogue::MaxItems; ++k)
        if (itemQuantity[whichLevel * 100 + k] != 0) listedKinds.push_back(k);
    rowCount = static_cast<int>(listedKinds.size());

    // A shop number without a catalogue row gets an empty title, so the null pointer is never
    // read.
    for (int i = 0; i < 20; ++i) {
        const ShopRow* row = ShopCatalogue::row(i);
        shopTitles[i] = row ? row->receiptTitle : "";
    }

    background = addScaled("CashierBack.png", {512, 384});

    CreateObjects();
    return true;
}

void CashierView::ObjectPositions() {
    const float columns[2] = {260, 764};
    const float rows[6] = {552, 472, 392, 312, 232, 152};
    // Slots fill the left column from the top and then the right one: slot 7 gives column 1 and
    // row 1, which is {764, 472}.
    for (int i = 0; i < RowSlots; ++i) rowPositions[i] = {columns[i / 6], rows[i % 6]};
    checkoutPoint = {841, 75};
    checkoutPointerPoint = {924, 74};
}

// Order matters here: the positions come first, and ObjectName must run before the rows, which
// read itemNames.
void CashierView::CreateObjects() {
    ObjectPositions();

    receiptPanel = eng::Sprite::create("CashierPanel.png");
    receiptPanel->setScale(sx, sy);
    receiptPanel->setPosition(512, 384);
    addChild(receiptPanel);

    titlePicture = eng::Sprite::create("CashierTitle.png");
    titlePicture->setScale(sx, sy);
    titlePicture->setPosition(512, 630 * sy);
    addChild(titlePicture);
    // Only 1 to 19 are used as an index of the 20 titles; a level outside that range falls back to
    // entry 0.
    const std::string& title = whichLevel >= 1 && whichLevel <= 19 ? shopTitles[whichLevel] : shopTitles[0];
    titleLabel = eng::Label::createWithTTF(title, "Gotham-Black.otf", 30);
    titleLabel->setColor(kBlack);
    const eng::Size titleSize = titlePicture->getContentSize();
    titleLabel->setPosition(titleSize.width / 2, titleSize.height / 2);
    if (const ShopRow* shop = ShopCatalogue::row(whichLevel)) titleLabel->setScale(shop->receiptTitleScale);
    titlePicture->addChild(titleLabel, 1);

    grandTotalLabel = eng::Label::createWithTTF("", "Gotham-Black.otf", 30);
    grandTotalLabel->setColor(kBlack);
    grandTotalLabel->setPosition(512, 77 * sy);
    addChild(grandTotalLabel, 1);

    addButton = eng::Sprite::create("Cashier_add.png");
    addButton->setScale(sx, sy);
    addButton->setPosition(173 * sx, 75 * sy);
    addChild(addButton);

    checkoutButton = eng::Sprite::create("CashierCheckout_1.png");
    checkoutButton->setScale(sx, sy);
    checkoutButton->setPosition(checkoutPoint.x * sx, checkoutPoint.y * sy);
    addChild(checkoutButton);
    checkoutPointer = eng::Sprite::create("CashierCheckout_2.png");
    checkoutPointer->setScale(sx, sy);
    checkoutPointer->setPosition(checkoutPointerPoint.x * sx, checkoutPointerPoint.y * sy);
    addChild(checkoutPointer);
    // An empty cart can't be checked out. touchBegan also tests rowCount, so the hidden button
    // doesn't react.
    if (rowCount == 0) {
        checkoutButton->setScale(0);
        checkoutPointer->setScale(0);
    }
    const eng::Vec2 pointerAt = checkoutPointer->getPosition();
    // One round takes 1.2 seconds, so this repeat count lasts for over a century and the pointer
    // in effect never stops nudging.
    checkoutPointer->runAction(
        eng::Repeat::create(eng::Sequence::create(eng::MoveTo::create(0.4, pointerAt + eng::Vec2{10 * sx, 0}),
                                                  eng::MoveTo::create(0.8, pointerAt)),
                            4294967295ull));

    ObjectName();

    // Total and lists start afresh, since the loop below only adds to them.
    grandTotal = 0;
    rowPanels.clear();
    deleteIcons.clear();
    for (int i = 0; i < rowCount; ++i) {
        const int k = listedKinds[i];
        const int key = whichLevel * 100 + k;
        const int price = itemPrice[key];
        const int quantity = itemQuantity[key];
        grandTotal += price * quantity;
        // The shops never fill more kinds than there are slots; a row without a slot still counts in the total.
        if (i >= RowSlots) continue;

        auto* panel = eng::Sprite::create("backpanel.png");
        panel->setScale(sx, sy);
        panel->setPosition(rowPositions[i].x * sx, rowPositions[i].y * sy);
        addChild(panel, 2);
        const float midY = panel->getContentSize().height / 2;

        // The icon is a child of the panel, so its position and bounding box are in the panel's
        // space; touchBegan has to convert the touch to match.
        auto* remove = eng::Sprite::create("Cashieritemdelete.png");
        remove->setScale(sx, sy);
        remove->setPosition(30 * sx, midY);
        panel->addChild(remove, 2);

        auto* frame = eng::Sprite::create("Cashieritemicon.png");
        frame->setScale(sx, sy);
        frame->setPosition(120 * sx, midY);
        panel->addChild(frame, 2);

        auto* picture = eng::Sprite::create(ShopCatalogue::receiptPicture(whichLevel, k));
        const float f = pictureScale(picture->getContentSize());
        picture->setScale(f * sx, f * sy);
        picture->setPosition(120 * sx, midY);
        panel->addChild(picture, 2);

        auto* name = eng::Label::createWithTTF(firstCharacters(itemNames[k], 18), "tt0144m_.ttf", 22);
        name->setColor(kInk);
        name->setAnchorPoint({0, 0.5f});
        name->setPosition(180, 55);
        panel->addChild(name, 2);

        // The row is made of two labels side by side: price 4 and quantity 3 give "$4 X 3 Qty.  =
        // " here and "12$" in the label at x 330.
        auto* quantityLabel =
            eng::Label::createWithTTF(format("$%d X %d Qty.  =  ", price, quantity), "tt0142m.ttf", 18);
        quantityLabel->setColor(kRed);
        quantityLabel->setAnchorPoint({0, 0.5f});
        quantityLabel->setPosition(180, 20);
        panel->addChild(quantityLabel, 2);

        auto* rowTotal = eng::Label::createWithTTF(format("%d$", price * quantity), "tt0142m.ttf", 18);
        rowTotal->setColor(kRed);
        rowTotal->setAnchorPoint({0, 0.5f});
        rowTotal->setPosition(330, 20);
        panel->addChild(rowTotal, 2);

        // Both lists grow together, and rows are skipped only past the last slot, so index i means
        // the same row here and in listedKinds. touchBegan relies on this.
        rowPanels.push_back(panel);
        deleteIcons.push_back(remove);
    }
    grandTotalLabel->setString(format("GRAND TOTAL :  %d$", grandTotal));
}

void CashierView::ObjectName() {
    // Clearing all names first leaves entry 0 and the kinds beyond this shop's count empty, and
    // keeps no name from an earlier fill.
    for (auto& n : itemNames) n.clear();
    for (int k = 1; k <= ShopCatalogue::itemCount(whichLevel) && k <= ShopCatalogue::MaxItems; ++k)
        itemNames[k] = ShopCatalogue::itemName(whichLevel, k);
}

// Tells how far the picture's diagonal is from 98, as a fraction of 98. A diagonal of 98 gives 0,
// and both 49 and 147 give 0.5, because the sign is dropped.
float CashierView::rawScale(eng::Size size) {
    const float d = std::sqrt(size.width * size.width + size.height * size.height);
    return std::fabs(100.0f - d * 100.0f / 98.0f) / 100.0f;
}

float CashierView::ScaleCalculate(eng::Sprite* picture) const { return rawScale(picture->getContentSize()); }

float CashierView::pictureScale(eng::Size size) {
    // The thresholds are compared in double precision on the single-precision ratio.
    const double s = rawScale(size);
    // Further from 98 means drawn smaller. A 120 by 160 picture has a diagonal of 200 and a ratio
    // of about 1.04, so it gets 0.3; a 60 by 80 one has about 0.02 and gets about 0.78.
    double f;
    if (s > 1.95)
        f = 0.2;
    else if (s > 0.95)
        f = 0.3;
    else if (s < 0.1)
        f = 0.8 - s;
    else
        f = 0.9 - s;
    float rounded = static_cast<float>(f);
    // Ratios between about 0.7 and 0.95 would give a tiny or even negative factor: 0.8 leads to
    // 0.1 and is raised to 0.3. The fixed 0.2 of the first case survives, since as a float it is
    // slightly above 0.2.
    if (static_cast<double>(rounded) < 0.2) rounded = 0.3f;
    return rounded;
}

void CashierView::press(eng::Node* button, float down, std::function<void()> then) {
    // The callback comes last in the sequence, so it runs half a second after the tap, when the
    // button has shrunk and grown back.
    button->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2, down), eng::ScaleTo::create(0.3, 1.0f),
                                            eng::CallFunc::create(std::move(then))));
}

void CashierView::touchBegan(eng::Vec2 point) {
    // Each button leaves the receipt: later touches would act on a cart that is already on its way.
    if (rowCount > 0 && checkoutButton->getBoundingBox().containsPoint(point)) {
        leave([this] {
            eng::audio().stopAllEffects();
            eng::audio().playEffect("pop_13.mp3");
            // The total is copied into the callback, which therefore doesn't need the view when it
            // stores the amount just before the scene changes.
            const int total = grandTotal;
            press(checkoutButton, 0.9f, [total] {
                TotalCheckoutAmount = total;
                game::replaceScene("CounterView", 0.5f);
            });
        });
        return;
    }

    if (addButton->getOpacity() == 255 && addButton->getBoundingBox().containsPoint(point)) {
        leave([this] {
            eng::audio().stopAllEffects();
            eng::audio().playEffect("pop_13.mp3");
            const int level = whichLevel;
            press(addButton, 0.9f, [level] { openShopScene(level, 0.5f); });
        });
        return;
    }

    for (size_t i = 0; i < deleteIcons.size(); ++i) {
        // The point goes from layer space to world space and then into the panel's space, where
        // the icon's bounding box is defined.
        const eng::Vec2 local = rowPanels[i]->convertToNodeSpace(convertToWorldSpace(point));
        if (!deleteIcons[i]->getBoundingBox().containsPoint(local)) continue;
        const int key = whichLevel * 100 + listedKinds[i];
        // The refund is what the cart holds now; an emptied row gives nothing back.
        if (itemQuantity[key] <= 0) return;
        // The refund is made at once and the reload follows when the press animation ends, so the
        // rebuilt receipt reads the cart after the refund.
        leave([this, i, key] {
            eng::audio().playEffect("pop_13.mp3");
            press(deleteIcons[i], 0.8f, [] { game::replaceScene("CashierView", 0); });
            CoinLedger::refundRow(key);
        });
        return;
    }
}

void CashierView::backKey() {
    eng::audio().stopAllEffects();
    unscheduleUpdate();
    unscheduleAllCallbacks();
}
