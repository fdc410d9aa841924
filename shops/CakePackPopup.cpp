/*
 * Runs the cake shop's packing popup, in which a box is set out, closed and sent off cake by cake
 * until a checkout panel slides in. build() comes first and creates everything hidden at scale 0;
 * open() leads to opened(), buttonsTouch() takes the two taps of a round, boxMove() changes cakes
 * and end() brings in the panel. A button's opacity is its state: at 255 it accepts a tap, at 254
 * it looks the same but does not. The shop's packIndex, 1 for the first cake and 0 before any was
 * sent, is compared with cartCount to find the end.
 */
#include "shops/CakePackPopup.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/GameState.hpp"
#include "shops/CakeShop.hpp"

namespace {

// Design points, used by build() to place the box parts and by boxMove() to bring them back after
// a flight.
const eng::Vec2 kBoxHomes[3] = {{502, 342}, {503, 344}, {504, 511}};
const eng::Vec2 kDoneButtons[3] = {{235, 352}, {512, 480}, {789, 352}};
constexpr eng::Vec2 kOffRight{1000, 0};

}  // namespace

// One scale for actions that size both axes alike: factors of 2 and 1.5 give 1.75.
float CakePackPopup::average() const { return (shop_->sx + shop_->sy) / 2; }

void CakePackPopup::build(CakeShop& shop) {
    // Kept as a plain pointer and used by the other methods, so the shop has to outlive the popup.
    shop_ = &shop;
    packLayer = eng::Layer::create();
    packLayer->setScale(0);
    shop.addChild(packLayer, MaxZOrder + 101);
    shop.addScaled("CakeShop_PackBg.png", {512, 384}, 0, packLayer);
    shop.addScaled("CakeShop_PackPop.png", {512, 384}, 0, packLayer);
    boxButton = shop.addScaled("CakeShop_PackBtn1.png", {175, 540}, 0, packLayer);
    boxButton->setOpacity(254);
    sendButton = shop.addScaled("CakeShop_PackBtn2.png", {856, 539}, 0, packLayer);
    sendButton->setOpacity(254);
    for (int n = 0; n < 5; ++n) {
        // Depth 2 lies between box part 0 at 0 and parts 1 and 2 at 3, so the cake appears inside
        // the box.
        zoomCakes[n] = shop.addScaled(fillPattern("CakeShop_objectZoom_%d.png", n + 1), WaitingPoint, 2, packLayer);
    }
    // Turns the count from 1 into a slot from 0: packIndex 0 and 1 both give slot 0, and 3 gives
    // slot 2. A packIndex of 6 gives 5, past the last close-up, and no cake is placed.
    const int first = shop.packIndex == 0 ? 0 : shop.packIndex - 1;
    if (first < 5) zoomCakes[first]->setPosition(shop.at(PackingPoint));
    for (int i = 0; i < 3; ++i) {
        boxParts[i] =
            shop.addScaled(fillPattern("CakeShop_Box_%d.png", i + 1), kBoxHomes[i], i == 0 ? 0 : 3, packLayer);
        boxParts[i]->setVisible(false);
    }

    packDoneLayer = eng::Layer::create();
    packDoneLayer->setScale(0);
    // Waits one design width to the left, from where end() slides it to 0.
    packDoneLayer->setPosition(-1024, 0);
    shop.addChild(packDoneLayer, MaxZOrder + 102);
    for (int i = 0; i < 3; ++i)
        doneButtons[i] =
            shop.addScaled(fillPattern("CakeShop_Com_Btn_%d.png", i + 1), kDoneButtons[i], 0, packDoneLayer);
    // Only the middle button stays visible, as the checkout.
    doneButtons[0]->setScale(0);
    doneButtons[2]->setScale(0);
    doneButtons[1]->setTexture("playarea_checkout_1.png");
}

// Never ends by itself; callers stop the button's actions and set its scale again, since the stop
// can come at any size.
void CakePackPopup::pulse(eng::Sprite* button) {
    const float a = average();
    button->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5, 0.8f * a), eng::ScaleTo::create(0.5, a))));
}

void CakePackPopup::open() {
    CakeShop& s = *shop_;
    boxButton->setOpacity(255);
    // The close-ups of this visit's cakes take their pictures; cakes kept from before count as packed.
    for (int pos = s.packIndex == 0 ? 0 : s.packIndex - 1; pos < 5; ++pos)
        if (s.selectedKinds[pos] > 0)
            zoomCakes[pos]->setTexture(fillPattern("CakeShop_objectZoom_%d.png", s.selectedKinds[pos]));
    // The popup appears only after this half-second bounce, through opened().
    s.packButton->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2, 0.9f * s.sx, 0.9f * s.sy),
                                                  eng::ScaleTo::create(0.3, s.sx, s.sy),
                                                  eng::CallFunc::create([this] { opened(); })));
}

void CakePackPopup::opened() {
    CakeShop& s = *shop_;
    s.packButton->setScale(0);
    packLayer->runAction(eng::ScaleTo::create(0.3, 1));
    isLayerCakePack = true;
    // With three cakes in the cart, close-ups 0 to 2 show and 3 and 4 stay at scale 0.
    for (int n = 0; n < 5; ++n) zoomCakes[n]->setScale(s.cartCount > n ? average() : 0);
    pulse(boxButton);
    // A packIndex beyond the cart means every cake is packed already, as with 2 cakes and a
    // packIndex of 3, so the checkout panel comes at once.
    if (s.cartCount < s.packIndex) end();
}

void CakePackPopup::buttonsTouch(eng::Vec2 point) {
    CakeShop& s = *shop_;
    // The point goes from the shop's space through world space into the popup's, where the
    // buttons' boxes are measured.
    const eng::Vec2 p = packLayer->convertToNodeSpace(s.worldOf(point));
    if (boxButton->getBoundingBox().containsPoint(p) && boxButton->getOpacity() == 255) {
        // Disarms this button before arming the other, so each round takes one tap on the box and
        // then one on send.
        boxButton->setOpacity(254);
        boxButton->stopAllActions();
        boxButton->setScale(average());
        sendButton->setOpacity(255);
        pulse(sendButton);
        boxParts[0]->setVisible(true);
        boxParts[1]->setVisible(true);
    } else if (sendButton->getBoundingBox().containsPoint(p) && sendButton->getOpacity() == 255) {
        // The first send turns "not started" into cake 1, which boxMove() relies on to find the
        // cake that leaves.
        if (s.packIndex == 0) s.packIndex = 1;
        s.BoxMoveFunc();
    }
}

void CakePackPopup::boxMove() {
    CakeShop& s = *shop_;
    sendButton->setOpacity(254);
    sendButton->stopAllActions();
    sendButton->setScale(average());
    boxParts[2]->setVisible(true);

    // Read before packIndex moves on below: packIndex 1 sends off slot 0.
    const int leaving = s.packIndex - 1;
    if (leaving >= 0 && leaving < 5)
        zoomCakes[leaving]->runAction(eng::EaseBackIn::create(eng::MoveBy::create(1, kOffRight)));
    for (int i = 0; i < 3; ++i) {
        eng::ActionInterval* fly = eng::EaseBackIn::create(eng::MoveBy::create(1, kOffRight));
        // All three flights last 1 s, so the callback of part 0 alone resets the whole box. It
        // stops the parts before placing them, so no flight still running can carry them on.
        if (i == 0) {
            boxParts[i]->runAction(eng::Sequence::create(fly, eng::CallFunc::create([this] {
                                                             for (int j = 0; j < 3; ++j) {
                                                                 boxParts[j]->setVisible(false);
                                                                 boxParts[j]->stopAllActions();
                                                                 boxParts[j]->setPosition(shop_->at(kBoxHomes[j]));
                                                             }
                                                         })));
        } else {
            boxParts[i]->runAction(fly);
        }
    }

    if (s.packIndex <= s.cartCount) {
        const int old = s.packIndex;
        s.packIndex += 1;
        // The next cake's slot equals the old packIndex: 1 brings in slot 1, while 5 would reach
        // past the five close-ups.
        if (old <= 4) {
            zoomCakes[s.packIndex - 1]->runAction(
                eng::Sequence::create(eng::EaseBackIn::create(eng::MoveTo::create(1, s.at(PackingPoint))),
                                      eng::CallFunc::create([this] { boxButton->setOpacity(255); })));
        }
        // The pulse starts at once, but a tap counts only when the next cake has arrived and its
        // callback sets the opacity to 255.
        pulse(boxButton);
    }
    // With 3 cakes, the third send raises packIndex to 4 and the packing ends.
    if (s.packIndex > s.cartCount) end();
}

void CakePackPopup::end() {
    boxButton->stopAllActions();
    // Scale 0 takes both buttons out of sight and shrinks their touch areas to nothing.
    boxButton->setScale(0);
    sendButton->stopAllActions();
    sendButton->setScale(0);
    packDoneLayer->setScale(1);
    // The pause of 1 s matches the flight of the last box, so the panel slides in after it has
    // left.
    packDoneLayer->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::MoveTo::create(1, {0, 0})));
}

void CakePackPopup::checkoutTouch(eng::Vec2 point) {
    CakeShop& s = *shop_;
    const eng::Vec2 p = packDoneLayer->convertToNodeSpace(s.worldOf(point));
    for (int i = 0; i < 3; ++i) {
        if (!doneButtons[i]->getBoundingBox().containsPoint(p)) continue;
        // The side buttons only bounce; the checkout hangs on the middle one.
        if (i != 1) {
            doneButtons[i]->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2, 0.8f * s.sx, 0.8f * s.sy),
                                                            eng::ScaleTo::create(0.1, s.sx, s.sy)));
            continue;
        }
        // The checkout's own bounce is the way to the receipt's.
        s.checkoutFrom(doneButtons[i]);
    }
}
