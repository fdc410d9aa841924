/*
 * Runs a tap shop in two phases that hinge on the scale of stallTarget. build() makes everything
 * at once but leaves the flavours at scale 0 and the page buttons off screen. A tap on the stall
 * starts openStall(), which two seconds later calls showFirstPage(). Once the stall is open,
 * touchBegan() sends taps to turnPage() or tapFlavour(); a page turn only rescales flavours that
 * already exist.
 */
#include "shops/IceCreamView.hpp"

#include "engine/Action.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(IceCreamView);

IceCreamView::IceCreamView() : TapShop(makeProfile()) {}

eng::Scene* IceCreamView::createScene() { return playScene<IceCreamView>(); }

TapShopProfile IceCreamView::makeProfile() {
    TapShopProfile p;
    p.level = 7;
    p.className = "IceCreamView";
    p.screenName = "IceCreamView";
    ShelfPlan& s = p.shelf;
    s.kindCount = 32;
    s.itemPattern = "IceCream_object%d_%d.png";
    // Both pages use the same sixteen places.
    const float topX[8] = {133, 248, 360, 472, 575, 682, 786, 899};
    const float lowX[8] = {128, 234, 335, 437, 540, 672, 785, 885};
    // Slot 0 stays blank so that kinds start at 1; each page adds its upper eight, then its lower
    // eight. Kind 27 is 16 + 8 + 3, thus the third low place on page two: {335, 230}.
    s.itemPositions.assign(1, {});
    for (int page = 0; page < 2; ++page) {
        for (float x : topX) s.itemPositions.push_back({{}, {x, 468}});
        for (float x : lowX) s.itemPositions.push_back({{}, {x, 230}});
    }
    // Each tag rides on its flavour; its place is set from the flavour's width once built.
    s.tag.picture = "IceCream_Tag.png";
    s.tag.ridesOnUnit = true;
    p.markPicture = "IceCreamChoose.png";
    p.markScale = 1;
    p.markZ = 10;
    p.markDelay = 0.3f;
    p.pressScale = 0.9f;

    ShopFurniture& f = p.furniture;
    f.moreGamesSpot = eng::Vec2{160, 620};
    f.checkoutHome = {837, 50};
    f.pointerHome = {918, 52};
    f.bannerStay = 5;
    f.vocalDieMax = 3;
    f.vocalThreshold = 1;
    f.vocalPattern = "Icecreamshop_start_vocal_%d.mp3";
    return p;
}

bool IceCreamView::build() {
    background = addScaled("IceCream_Bg.png", {512, 384}, 0);
    stall = addScaled("IceCream_Stall_1.png", {512, 384}, 0);
    vendorEyes = addScaled("IceCream_VendorEye.png", {410, 427}, 0);
    vendorEyes->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Hide::create(), eng::DelayTime::create(1), eng::Show::create(), eng::DelayTime::create(0.2))));
    // This sprite lies behind the art and serves as the tap area of the stall. Its x scale is also
    // what stallOpen() reads, so setting it to 0 means the stall is open.
    stallTarget = addScaled("dot.png", {345, 278}, -5);
    stallTarget->setScale(1.3f * sx, 1.3f * sy);
    buildBalance();
    handHint = addScaled("hand1.png", {0, 0}, MaxZOrder + 5);
    handHint->setVisible(false);
    buildCheckout();

    buildGoods();
    for (int k = 1; k <= kindCount(); ++k) {
        eng::Sprite* flavour = shelf.unit(k, 1);
        // The tag lives in the flavour's own space, so the unscaled content width centres it: a
        // flavour 120 wide gives {60, 30}.
        if (eng::Sprite* tag = shelf.priceTags[k]; tag && flavour->getOpacity() == 255) {
            tag->setPosition(flavour->getContentSize().width / 2, 30);
            tag->setScale(0);
        }
        // The counter shows nothing until the stall opens.
        flavour->setScale(0);
    }
    nextPageButton = addScaled("IceCream_Next.png", {0, PageButtonY}, 45);
    nextPageButton->setPositionX(1200);
    prevPageButton = addScaled("IceCream_Prev.png", {0, PageButtonY}, 45);
    prevPageButton->setPositionX(-176);
    prevPageButton->setOpacity(150);
    // The hand presses in place over the stall.
    const eng::Vec2 stallPoint = stallTarget->getPosition();
    handHint->setVisible(true);
    // The move to the same point changes nothing on screen and serves as a one-second hold between
    // press and release.
    handHint->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Place::create(stallPoint), eng::ScaleTo::create(0.2, sx - 0.2f, sy - 0.2f),
        eng::MoveTo::create(1, stallPoint), eng::ScaleTo::create(0.2, sx, sy), eng::DelayTime::create(0.3))));

    buildBanner();
    // A cart that already holds goods gets its checkout now; otherwise sold() brings it in.
    if (cartCount > 0) slideCheckoutIn();
    startVocal();
    idleVocalsAgain();
    return true;
}

void IceCreamView::touchBegan(eng::Vec2 point) {
    quietVocals();
    if (stallTarget->getBoundingBox().containsPoint(point)) openStall();
    // openStall() sets the scale to 0 at once, so the touch that opens the stall passes this test
    // too.
    if (stallOpen()) {
        // Opacity 255 marks the button that can be used; a dimmed one lets the touch fall through
        // to the tests below.
        if (nextPageButton->getBoundingBox().containsPoint(point) && nextPageButton->getOpacity() == 255)
            turnPage(true);
        else if (prevPageButton->getBoundingBox().containsPoint(point) && prevPageButton->getOpacity() == 255)
            turnPage(false);
        else if (const int kind = kindAt(point))
            tapFlavour(kind);
    }
    checkoutTapped(point);
}

void IceCreamView::openStall() {
    handHint->stopAllActions();
    handHint->setVisible(false);
    stall->setTexture("IceCream_Stall_2.png");
    // The stall opens once.
    stallTarget->setScale(0);
    // Scaling to 0 keeps the eyes unseen, whereas Hide would be undone by the Show in their
    // endless blink.
    for (eng::Sprite* s : {stall, vendorEyes})
        s->runAction(eng::Sequence::create(eng::DelayTime::create(2), eng::ScaleTo::create(0, 0.0f)));
    background->runAction(
        eng::Sequence::create(eng::DelayTime::create(2), eng::CallFunc::create([this] { showFirstPage(); })));
}

void IceCreamView::showFirstPage() {
    background->setTexture("IceCream_Bg_1.png");
    nextPageButton->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.2),
                              eng::EaseBackOut::create(eng::MoveTo::create(0.5, {1024 - 40 * sx, PageButtonY}))));
    prevPageButton->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.2), eng::EaseBackOut::create(eng::MoveTo::create(0.5, {40 * sx, PageButtonY}))));
    for (int i = 1; i <= PageSize; ++i) {
        scaleFlavour(i, 1, 0, 0.2f);
        scaleFlavour(i + PageSize, 0, 0, 0.2f);
    }
}

void IceCreamView::turnPage(bool toSecond) {
    eng::Sprite* used = toSecond ? nextPageButton : prevPageButton;
    eng::Sprite* other = toSecond ? prevPageButton : nextPageButton;
    used->setOpacity(150);
    other->setOpacity(255);
    press(used, 0.8f);
    const int leaving = toSecond ? 0 : PageSize;
    const int coming = toSecond ? PageSize : 0;
    // The pages share their places, so the coming flavours wait 0.5 seconds while the leaving ones
    // shrink. On the way to page two, kinds 1 to 16 go and 17 to 32 come.
    for (int i = 1; i <= PageSize; ++i) {
        scaleFlavour(leaving + i, 0, 0, 0.5f);
        scaleFlavour(coming + i, 1, 0.5f, 0.5f);
    }
}

void IceCreamView::scaleFlavour(int kind, float factor, float delay, float time) {
    auto run = [&](eng::Node* n, eng::Vec2 full) {
        if (!n) return;
        n->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                           eng::ScaleTo::create(time, factor * full.x, factor * full.y)));
    };
    // Only the flavour takes the design factors, since the tag inherits them. With sx at 0.9 a tag
    // of scale 1 shows at 0.9; applying sx again would give 0.81.
    run(shelf.unit(kind, 1), {sx, sy});
    // The tag rides on the scaled flavour.
    run(shelf.priceTags[kind], {1, 1});
}

// The && chain stops at the first failure, so sell() is reached only with room and money, and the
// press follows only a sale. cartCount is read again afterwards, so a sale that brings it to 12
// shows the full-cart notice in the same tap.
void IceCreamView::tapFlavour(int kind) {
    // The room in the cart is checked before the price.
    if (cartCount < 12 && affords(kind) && sell(kind)) press(shelf.unit(kind, 1), profile().pressScale);
    if (cartCount == 12) showCartFull();
}
