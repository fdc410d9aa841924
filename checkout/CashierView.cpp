#include "checkout/CashierView.hpp"

#include <cmath>
#include <cstdio>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/SceneKit.hpp"
#include "shell/GameApplication.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/ShopCatalogue.hpp"
#include "shell/ShopRoutes.hpp"
#include "shell/ViewScale.hpp"

TILLOMAT_REGISTER_SCENE(CashierView);

namespace {

template <class... A>
std::string format(const char* pattern, A... args) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, args...);
    return buf;
}

// The first characters of a name, counted as characters, not bytes.
std::string firstCharacters(const std::string& text, int count) {
    size_t i = 0;
    for (int n = 0; i < text.size() && n < count; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

const eng::Color3B kInk{46, 46, 46};
const eng::Color3B kRed{220, 37, 37};
const eng::Color3B kBlack{0, 0, 0};

}  // namespace

eng::Scene* CashierView::createScene() { return game::layerScene<CashierView>(); }

bool CashierView::init() {
    if (!eng::Layer::init()) return false;
    setClassName("CashierView");

    game::setRectAds(false);
    game::listenKeys(this, [this](int code) { onKeyReleased(code); });
    const eng::Size win = eng::director()->getWinSize();
    sx = win.width / 1024;
    sy = win.height / 768;

    GameApplication::sendScreenName("CashierView");

    game::addViewScale(this);
    game::keepBannerSqueezed(this);

    setTag(100);
    isSettingTrue = false;
    isExitShow = false;

    listedKinds.clear();
    for (int k = 1; k <= ShopCatalogue::MaxItems; ++k)
        if (itemQuantity[whichLevel * 100 + k] != 0) listedKinds.push_back(k);
    rowCount = static_cast<int>(listedKinds.size());

    const char* titles[20] = {"",          "BabyShop",   "PetShop",       "NursuryShop",        "VegetablesShop",
                              "FruitShop", "SpicesShop", "IceCreamShop ", "DairyShop",          "CakeShop",
                              "ToyShop",   "JuiceShop",  "UtensilsShop",  "GirlShop",           "CycleShop",
                              "CandyShop", "BookShop",   "CupCakeShop ",  "HalloweenPropShop ", "HalloweenFoodShop "};
    for (int i = 0; i < 20; ++i) shopTitles[i] = titles[i];

    background = eng::Sprite::create("CashierBack.png");
    background->setScale(sx, sy);
    background->setPosition(512 * sx, 384 * sy);
    addChild(background);

    CreateObjects();

    auto* touches = eng::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const eng::Touches& t, eng::Event*) {
        if (!t.empty()) onTouchBegan(convertToNodeSpace(t.front()->getLocation()));
    };
    touches->onTouchesMoved = [](const eng::Touches&, eng::Event*) {};
    touches->onTouchesEnded = [](const eng::Touches&, eng::Event*) {};
    addEventListener(touches);
    scheduleUpdate();
    TouchOn();
    return true;
}

void CashierView::update(float) {}

void CashierView::ObjectPositions() {
    const float columns[2] = {260, 764};
    const float rows[6] = {552, 472, 392, 312, 232, 152};
    for (int i = 0; i < RowSlots; ++i) rowPositions[i] = {columns[i / 6], rows[i % 6]};
    checkoutPoint = {841, 75};
    checkoutPointerPoint = {924, 74};
}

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
    const std::string& title = whichLevel >= 1 && whichLevel <= 19 ? shopTitles[whichLevel] : shopTitles[0];
    titleLabel = eng::Label::createWithTTF(title, "Gotham-Black.otf", 30);
    titleLabel->setColor(kBlack);
    const eng::Size titleSize = titlePicture->getContentSize();
    titleLabel->setPosition(titleSize.width / 2, titleSize.height / 2);
    if (whichLevel == 18 || whichLevel == 19) titleLabel->setScale(0.9f);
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
    if (rowCount == 0) {
        checkoutButton->setScale(0);
        checkoutPointer->setScale(0);
    }
    const eng::Vec2 pointerAt = checkoutPointer->getPosition();
    checkoutPointer->runAction(
        eng::Repeat::create(eng::Sequence::create(eng::MoveTo::create(0.4, pointerAt + eng::Vec2{10 * sx, 0}),
                                                  eng::MoveTo::create(0.8, pointerAt)),
                            4294967295ull));

    ObjectName();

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

        rowPanels.push_back(panel);
        deleteIcons.push_back(remove);
    }
    grandTotalLabel->setString(format("GRAND TOTAL :  %d$", grandTotal));
}

void CashierView::ObjectName() {
    for (auto& n : itemNames) n.clear();
    for (int k = 1; k <= ShopCatalogue::itemCount(whichLevel) && k <= ShopCatalogue::MaxItems; ++k)
        itemNames[k] = ShopCatalogue::itemName(whichLevel, k);
}

float CashierView::rawScale(eng::Size size) {
    const float d = std::sqrt(size.width * size.width + size.height * size.height);
    return std::fabs(100.0f - d * 100.0f / 98.0f) / 100.0f;
}

float CashierView::ScaleCalculate(eng::Sprite* picture) const { return rawScale(picture->getContentSize()); }

float CashierView::pictureScale(eng::Size size) {
    // The thresholds are compared in double precision on the single-precision ratio.
    const double s = rawScale(size);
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
    if (static_cast<double>(rounded) < 0.2) rounded = 0.3f;
    return rounded;
}

void CashierView::TouchOn() { eng::director()->eventDispatcher().setEnabled(true); }

void CashierView::TouchOff() { eng::director()->eventDispatcher().setEnabled(false); }

void CashierView::press(eng::Node* button, float down, std::function<void()> then) {
    button->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2, down), eng::ScaleTo::create(0.3, 1.0f),
                                            eng::CallFunc::create(std::move(then))));
}

void CashierView::onTouchBegan(eng::Vec2 point) {
    if (isLoadingScreen || acted) return;

    if (rowCount > 0 && checkoutButton->getBoundingBox().containsPoint(point)) {
        acted = true;
        eng::audio().stopAllEffects();
        eng::audio().playEffect("pop_13.mp3");
        const int total = grandTotal;
        press(checkoutButton, 0.9f, [total] {
            TotalCheckoutAmount = total;
            game::replaceScene(game::createScene("CounterView"), 0.5f);
        });
        return;
    }

    if (addButton->getOpacity() == 255 && addButton->getBoundingBox().containsPoint(point)) {
        acted = true;
        eng::audio().stopAllEffects();
        eng::audio().playEffect("pop_13.mp3");
        const int level = whichLevel;
        press(addButton, 0.9f, [level] { openShopScene(level, 0.5f); });
        return;
    }

    for (size_t i = 0; i < deleteIcons.size(); ++i) {
        const eng::Vec2 local = rowPanels[i]->convertToNodeSpace(convertToWorldSpace(point));
        if (!deleteIcons[i]->getBoundingBox().containsPoint(local)) continue;
        const int key = whichLevel * 100 + listedKinds[i];
        // The refund is what the cart holds now; an emptied row gives nothing back.
        const int quantity = itemQuantity[key];
        if (quantity <= 0) return;
        acted = true;
        eng::audio().playEffect("pop_13.mp3");
        const int refund = itemPrice[key] * quantity;
        CurrShopTotal -= refund;
        TotalBalance += refund;
        itemQuantity[key] = 0;
        press(deleteIcons[i], 0.8f, [] { game::replaceScene(CashierView::createScene(), 0); });
        CoinLedger::save();
        return;
    }
}

void CashierView::onKeyReleased(int code) {
    if (code != eng::KeyCode::BACK) return;
    eng::audio().stopAllEffects();
    unscheduleUpdate();
    unscheduleAllCallbacks();
}
