/*
 * Runs a drag shop from its ShopProfile: a touch picks a unit, the unit or a carried picture
 * standing for it follows the finger, and the release buys it or sends it home. pick() sets
 * selectedKind, selectedCopy and pickedZ, which carry() and drop() rely on. Opacity doubles as
 * state: 255 means ready, 254 looks the same but marks something taken or in flight. Landings and
 * returns finish in action callbacks, which therefore hold their own copies of the unit, slot and
 * z.
 */
#include "shops/DragShop.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameState.hpp"
#include "shell/setting_penal.hpp"

namespace {
// The bag and the drop target start from this x, which is not scaled by the design factor.
constexpr float kOffStageX = -500;
}  // namespace

// The base is initialised before the member, so the furniture is read before the profile is moved
// from.
DragShop::DragShop(ShopProfile profile) : ShopScene(profile.furniture), profile_(std::move(profile)) {}

SceneSetup DragShop::sceneSetup() const {
    const ShopProfile& p = profile_;
    return shopSetup(p.className, p.screenName, p.steps, p.clearedGates, p.gates);
}

void DragShop::prepare() { whichLevel = profile_.level; }

bool DragShop::build() {
    // Comes first because shelfParent() and shelfScale() give different answers once the panel
    // exists.
    if (profile_.showroomReach > 0) buildShowroom();
    const eng::Vec2 scale = shelfScale();
    for (const auto& p : profile_.pictures) {
        auto* picture = eng::Sprite::create(p.file);
        picture->setScale(scale.x, scale.y);
        picture->setPosition(p.position.x * scale.x, p.position.y * scale.y);
        shelfParent()->addChild(picture, p.z);
    }
    if (profile_.furniture.balanceUnderHints) buildBalance();
    // Hints and checkout have to exist before the goods and the cart count: countCart() may slide
    // the checkout in, and the arriving drop target shows the hand.
    buildHints();
    buildCheckout();
    CreateObjects();
    countCart();
    buildBanner();
    if (!profile_.carried.pattern.empty()) buildProxy();
    if (!profile_.furniture.balanceUnderHints) buildBalance();
    startVocal();
    idleVocalsAgain();
    return true;
}

void DragShop::buildHints() {
    arrowHint = addScaled("arrow1.png", {0, 0}, profile_.hintZ);
    arrowHint->setVisible(false);
    handHint = addScaled("hand1.png", {0, 0}, profile_.hintZ);
    handHint->setVisible(false);
}

void DragShop::buildShowroom() {
    showroomPanel = eng::Node::create();
    showroomPanel->setScale(sx, sy);
    showroomPanel->setPosition(-1000, 0);
    showroomPanel->runAction(eng::MoveTo::create(0, {0, 0}));
    addChild(showroomPanel, 0);
    // The strip's limit is in layer units: a reach of 1000 with sx at 0.5 lets the panel go from 0
    // to -500.
    showroom = ScrollStrip(showroomPanel, -profile_.showroomReach * sx, ScrollStrip::Reach::WholeDrag, nullptr);
}

eng::Node* DragShop::shelfParent() { return showroomPanel ? showroomPanel : this; }

// The panel already carries sx and sy, so its children use 1; scaling them too would apply the
// factor twice. With sx at 0.5, a picture at 512 appears at 256 either way.
eng::Vec2 DragShop::shelfScale() const { return showroomPanel ? eng::Vec2{1, 1} : eng::Vec2{sx, sy}; }

void DragShop::buildProxy() {
    const CarriedPicture& c = profile_.carried;
    dragProxy = eng::Sprite::create("dot.png");
    // firstScale lasts until the first purchase has landed; parkProxy() then sets the plain design
    // scale.
    dragProxy->setScale(c.firstScale.x * sx, c.firstScale.y * sy);
    dragProxy->setPosition(c.parkedAt);
    addChild(dragProxy, c.z);
}

// Without a carried pattern there is no proxy, and each kind is dragged as its own sprite.
bool DragShop::carries(int kind) const { return dragProxy && profile_.carried.covers(kind); }

void DragShop::countCart() {
    // Units kept in the cart from an earlier visit count against the capacity.
    cartCount = cartOfLevel(profile_.level, kindCount());
    if (cartCount > 0) slideCheckoutIn();
}

void DragShop::CreateObjects() {
    shelf.build(profile_.shelf, profile_.level, shelfParent(), shelfScale());

    for (int b = 1; b <= 2; ++b) {
        const eng::Vec2 home = at(profile_.bagPositions[b]);
        auto* bag = addScaled(fillPattern(profile_.bagPattern, b), profile_.bagPositions[b], profile_.bagZ);
        // Only x is moved off stage, so the bag slides in level at its final height.
        bag->setPositionX(kOffStageX);
        bag->runAction(eng::Sequence::create(eng::DelayTime::create(0.5),
                                             eng::EaseBackOut::create(eng::MoveTo::create(0.5, home))));
        bags[b] = bag;
    }
    // The front of the bag covers what lies in it.
    bags[2]->setLocalZOrder(profile_.frontBagZ);

    const auto& slots = profile_.slotPositions;
    // Index 0 stays unused, which leaves slots 1 to 12. A shorter position list leaves null
    // entries, which landedInBag() passes over.
    cartSlots.assign(slots.empty() ? 0 : 13, nullptr);
    for (int i = 1; i < static_cast<int>(cartSlots.size()) && i < static_cast<int>(slots.size()); ++i) {
        auto* slot = eng::Sprite::create(shelf.picture(1, 1));
        slot->setScale(0.7f * sx, 0.7f * sy);
        slot->setPosition(at(slots[i]));
        slot->setVisible(false);
        // As children of the bag the slots slide in with it; landedInBag() gives each its real
        // picture.
        bags[1]->addChild(slot, profile_.slotZ);
        cartSlots[i] = slot;
    }

    // The target makes the same one-second entrance as the bag, half waiting and half moving, so
    // the hand hint starts only when there is a place to point at.
    const eng::Vec2 rest = at(profile_.bagPositions[1] + profile_.dropTargetRise);
    dropTarget = addScaled("dot.png", profile_.bagPositions[1], profile_.dropTargetZ);
    dropTarget->setPositionX(kOffStageX);
    dropTarget->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5), eng::EaseBackOut::create(eng::MoveTo::create(0.5, rest)),
        eng::CallFunc::create([this] {
            // The die is cast even when the hint is no longer wanted, so later
            // draws stay the same (a shop with a fixed start casts none).
            const int r = profile_.handFromKind > 0 ? profile_.handFromKind : eng::randomInt(1, kindCount());
            // A unit picked up before the bag has arrived has already set handHintDone, and the
            // hint is then skipped.
            if (!handHintDone) ShowHand(dropTarget->getPosition(), shelf.homeIn(this, r, 1));
        })));
}

eng::Vec2 DragShop::arrowPlace(eng::Vec2 designPoint) const {
    eng::Vec2 p = at(designPoint);
    // The bag's current x is read, so the arrow follows wherever the bag stands at this moment; y
    // stays a plain design height.
    if (profile_.arrowFromBag) p.x = bags[1]->getPositionX() + designPoint.x * sx;
    return p;
}

void DragShop::ShowArrow(eng::Vec2 p) {
    arrowHint->setVisible(true);
    arrowHint->stopAllActions();
    // The arrow starts at arrowPoint, and its first move takes it to the bobbing place p, which is
    // already in layer units.
    arrowHint->setPosition(arrowPlace(profile_.arrowPoint));
    arrowHint->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(0.5, {p.x, p.y - 20}), eng::MoveTo::create(0.5, {p.x, p.y + 20}))));
}

void DragShop::HideArrow() {
    arrowHint->stopAllActions();
    arrowHint->setVisible(false);
}

void DragShop::ShowHand(eng::Vec2 target, eng::Vec2 start) {
    handHint->setVisible(true);
    // The loop below repeats forever, so an earlier one has to be stopped or both would pull at
    // the hand.
    handHint->stopAllActions();
    handHint->setPosition(start);
    // One round takes 1.7 seconds: 0.2 to shrink as if pressing, 1 to travel, 0.2 to grow back and
    // 0.3 to rest before Place jumps to the start again.
    handHint->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Place::create(start), eng::ScaleTo::create(0.2, sx - 0.2f, sy - 0.2f), eng::MoveTo::create(1, target),
        eng::ScaleTo::create(0.2, sx, sy), eng::DelayTime::create(0.3))));
}

void DragShop::HideHand() {
    handHint->stopAllActions();
    handHint->setVisible(false);
}

// Touches.

void DragShop::touchBegan(eng::Vec2 point) {
    quietVocals();
    // A scrolling showroom answers the checkout button when the touch ends, as a tap.
    if (showroomPanel) {
        // Noted even when the touch goes on to pick a unit, since touchEnded() measures a tap from
        // this start.
        showroom.began(point);
        showroomTouch = true;
    } else if (checkoutTapped(point))
        return;
    pick(point);
}

void DragShop::touchMoved(eng::Vec2 point) {
    // A carried unit and the scroll exclude each other, so the showroom stands still during a
    // drag.
    if (isDragging)
        carry(point);
    else if (showroomTouch)
        showroom.moved(point);
}

void DragShop::touchEnded(eng::Vec2 point) {
    if (isDragging) drop();
    // After a drag too: a touch that ends near where it began on the button is a tap on it. A touch whose start
    // a popup held neither scrolls nor taps, having no start of its own to measure from.
    if (showroomTouch && showroom.isTap(point)) checkoutTapped(point);
    showroomTouch = false;
    idleVocalsAgain();
}

void DragShop::backKey() {
    if (!profile_.backKeyStopsSounds) return;
    eng::audio().stopAllEffects();
    unscheduleUpdate();
    unscheduleAllCallbacks();
}

bool DragShop::pick(eng::Vec2 point) {
    // A second finger takes nothing while one unit is carried, which would be left stranded (a book's copy gone
    // from the shelf for the visit).
    if (isDragging) return false;
    // A dimmed carried picture is still on its way: nothing is picked until it rests.
    if (dragProxy && dragProxy->getOpacity() != 255) return false;
    const Shelf::Unit picked = shelf.pickAt(this, point);
    if (!picked) return false;
    eng::Sprite* unit = shelf.unit(picked);
    eng::audio().playEffect(profile_.pickSound);
    const CarriedPicture& c = profile_.carried;
    const bool carried = carries(picked.kind);
    // Taken before the unit is raised to dragZ, as this is the z it gets back when it is sent
    // home.
    pickedZ = unit->getLocalZOrder();
    if (!carried || c.raisesUnit) {
        if (profile_.notesCurrZorder) CurrZorder = pickedZ;
        unit->setLocalZOrder(profile_.dragZ);
    }
    if (carried) {
        // The picture stays where it is parked until the finger first moves.
        dragProxy->setTexture(fillPattern(c.pattern, picked.kind));
        dragProxy->setLocalZOrder(c.carriedZ);
        // From here until the picture is parked or refused, the opacity test at the top turns away
        // another pick.
        if (c.dims == CarriedPicture::Dims::FromPick) dragProxy->setOpacity(254);
        if (c.takesUnit) {
            // Scale 0 makes the copy seem to have left the shelf in the hand; sendProxyBack()
            // restores it if the sale fails.
            unit->setScale(0);
            unit->setOpacity(254);
        }
    }
    selectedKind = picked.kind;
    selectedCopy = picked.copy;
    isDragging = true;
    handHintDone = true;
    HideHand();
    ShowArrow(arrowPlace(profile_.arrowBobPoint));
    return true;
}

// Turns a layer point into the space of the unit's parent. With the panel at x -300 and scale 1,
// layer x 200 becomes panel x 500; without this a unit in a scrolled showroom would run away from
// the finger.
eng::Vec2 DragShop::inUnitSpace(const eng::Sprite* unit, eng::Vec2 layerPoint) const {
    const eng::Node* space = unit->getParent();
    return space == this ? layerPoint : space->convertToNodeSpace(convertToWorldSpace(layerPoint));
}

void DragShop::carry(eng::Vec2 point) {
    eng::Sprite* unit = carried();
    // The offset is added in layer units, before the conversion.
    unit->setPosition(inUnitSpace(unit, point + profile_.dragOffset));
}

eng::Sprite* DragShop::carried() const {
    return carries(selectedKind) ? dragProxy : shelf.unit(selectedKind, selectedCopy);
}

bool DragShop::overCart(eng::Sprite* unit) const {
    const eng::Rect box = unit->getBoundingBox();
    const eng::Rect target = (profile_.dropsOnBag ? bags[1] : dropTarget)->getBoundingBox();
    const eng::Node* space = unit->getParent();
    if (space == this) return box.intersectsRect(target);
    // The boxes are compared in the layer's space wherever the shelf hangs.
    const eng::Vec2 a = convertToNodeSpace(space->convertToWorldSpace({box.getMinX(), box.getMinY()}));
    // Two opposite corners are enough to rebuild the box because the panel is moved and scaled but
    // not turned.
    const eng::Vec2 b = convertToNodeSpace(space->convertToWorldSpace({box.getMaxX(), box.getMaxY()}));
    const eng::Rect inLayer{a.x, a.y, b.x - a.x, b.y - a.y};
    return inLayer.intersectsRect(target);
}

void DragShop::playPut(int times) {
    // A count of 0 keeps that outcome silent.
    for (int i = 0; i < times; ++i) eng::audio().playEffect(profile_.puts.file);
}

void DragShop::drop() {
    const Shelf::Unit u{selectedKind, selectedCopy};
    // Only the flag is cleared; selectedKind and selectedCopy still name the unit that carried()
    // looks up below.
    isDragging = false;
    HideArrow();
    const ShopPutSounds& puts = profile_.puts;
    if (overCart(carried()) && cartCount < profile_.capacity) {
        // A balance equal to the price is enough: 10 coins buy a unit that costs 10.
        if (TotalBalance < CoinLedger::price(itemKey(u.kind))) {
            playPut(puts.poor);
            if (settingPanel) settingPanel->InSufficientCoinShow();
            sendHome(u, Refusal::Poor);
        } else {
            playPut(puts.purchase);
            purchase(u);
        }
    } else if (cartCount >= profile_.capacity) {
        // With a full cart a unit let go anywhere shows the banner.
        playPut(puts.cartFull);
        showCartFull();
        sendHome(u, Refusal::CartFull);
    } else {
        playPut(puts.offBag);
        sendHome(u, Refusal::OffBag);
    }
}

void DragShop::purchase(Shelf::Unit u) {
    // The ledger has the final say; if it refuses, the count and the checkout stay as they were
    // and the unit goes home as for missing coins.
    if (!CoinLedger::purchase(itemKey(u.kind))) return sendHome(u, Refusal::Poor);
    cartCount += 1;
    slideCheckoutIn();
    showBalance();
    if (settingPanel) settingPanel->CommonRandomVocal();

    // The count after the sale is the slot: with three units kept from before, the first purchase
    // lands in slot 4. The callbacks copy it, so a later purchase cannot shift it.
    const int slot = cartCount;
    if (carries(u.kind)) return proxyIntoBag(u, slot);
    eng::Sprite* unit = shelf.unit(u);
    unit->setOpacity(254);
    const ShopProfile& p = profile_;
    // Nothing answers until the unit has landed.
    if (p.touchesOffInFlight) TouchOff();
    // The flight lasts 1.1 seconds: 0.3 to the bag's mouth, then 0.8 for the spawn, whose
    // shrinking outlasts the 0.5 second jump. Only then is the slot filled.
    unit->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.3, inUnitSpace(unit, at(p.mouthPoint))),
        eng::Spawn::create(eng::JumpTo::create(0.5, inUnitSpace(unit, at(p.landingPoint)), p.jumpHeight, 1),
                           eng::ScaleTo::create(0.8, 0.2f)),
        eng::ScaleTo::create(0, 0.0f), eng::CallFunc::create([this, u, slot] {
            if (profile_.touchesOffInFlight) TouchOn();
            landedInBag(u, slot);
        })));
    // Runs beside the flight and changes z at 0.5 seconds, 0.2 into the jump, so the unit starts
    // above and sinks behind.
    const int inBagZ = p.inBagZ;
    const bool fade = p.fadeInBag;
    unit->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.5), eng::CallFuncN::create([inBagZ, fade](eng::Node* n) {
                                  n->setLocalZOrder(inBagZ);
                                  if (fade) n->runAction(eng::FadeOut::create(0.1));
                              })));
}

void DragShop::proxyIntoBag(Shelf::Unit u, int slot) {
    const CarriedPicture& c = profile_.carried;
    const ShopProfile& p = profile_;
    // Pictures dimmed only in flight get 254 here, which blocks the next pick until parkProxy()
    // sets 255.
    if (c.dims != CarriedPicture::Dims::Never) dragProxy->setOpacity(254);
    if (c.takesUnit) {
        // The copy the picture stood for is gone from the shelf for the visit.
        eng::Sprite* unit = shelf.unit(u);
        unit->setOpacity(254);
        unit->runAction(eng::Sequence::create(eng::DelayTime::create(c.inBagDelay), eng::FadeOut::create(0.1)));
    }
    dragProxy->runAction(
        eng::Sequence::create(eng::MoveTo::create(0.3, at(p.mouthPoint)),
                              eng::Spawn::create(eng::JumpTo::create(0.5, at(p.landingPoint), p.jumpHeight, 1),
                                                 eng::ScaleTo::create(0.8, 0.2f)),
                              eng::ScaleTo::create(0, 0.0f), eng::CallFunc::create([this, u, slot] {
                                  landedInBag(u, slot);
                                  parkProxy();
                              })));
    const int inBagZ = c.inBagZ;
    dragProxy->runAction(
        eng::Sequence::create(eng::DelayTime::create(c.inBagDelay),
                              eng::CallFuncN::create([inBagZ](eng::Node* n) { n->setLocalZOrder(inBagZ); })));
}

void DragShop::parkProxy() {
    dragProxy->setPosition(FarAwayPosition);
    // The landing left the scale at 0, so without this the next carried picture would be
    // invisible.
    dragProxy->setScale(sx, sy);
    dragProxy->setOpacity(255);
}

void DragShop::sendProxyBack(Shelf::Unit u, Refusal why) {
    const CarriedPicture& c = profile_.carried;
    // Let go off the bag or on a full cart it is ready again at once; refused for coins, once it is back.
    if (why != Refusal::Poor) dragProxy->setOpacity(255);
    const bool overUnit = why == Refusal::Poor     ? c.overUnitWhenPoor
                          : why == Refusal::OffBag ? c.overUnitWhenOffBag
                                                   : c.overUnitWhenCartFull;
    const eng::Vec2 to = overUnit ? shelf.homeIn(this, u.kind, u.copy) : FarAwayPosition;
    // Copied because another pick may overwrite pickedZ before the callback runs.
    const int oldZ = pickedZ;
    dragProxy->runAction(eng::Sequence::create(eng::MoveTo::create(0.3, to), eng::CallFunc::create([this, u, oldZ] {
                                                   if (profile_.carried.takesUnit) {
                                                       eng::Sprite* unit = shelf.unit(u);
                                                       const eng::Vec2 scale = shelfScale();
                                                       unit->setLocalZOrder(oldZ);
                                                       unit->setScale(scale.x, scale.y);
                                                       unit->setOpacity(255);
                                                   }
                                                   dragProxy->setPosition(FarAwayPosition);
                                                   dragProxy->setOpacity(255);
                                               })));
    // The unit itself did not move, so its trip ends where it stands; its use is the steps at the
    // end, which give back z and opacity.
    if (why == Refusal::Poor && c.unitTripsHomeWhenPoor) sendUnitHome(u, why);
}

void DragShop::landedInBag(Shelf::Unit u, int slot) {
    // Shops without slots, and slots past the last position, leave here: the purchase counts but
    // shows nothing in the bag.
    if (slot < 1 || slot >= static_cast<int>(cartSlots.size()) || !cartSlots[slot]) return;
    if (carries(u.kind)) {
        cartSlots[slot]->setTexture(fillPattern(profile_.carried.pattern, u.kind));
        cartSlots[slot]->setVisible(true);
        return;
    }
    const std::string& pattern = profile_.slotPattern;
    // Without a pattern of its own, the slot shows the shelf picture of the kind's first copy.
    cartSlots[slot]->setTexture(pattern.empty() ? shelf.picture(u.kind, 1) : fillPattern(pattern, u.kind));
    cartSlots[slot]->setVisible(true);
}

void DragShop::sendHome(Shelf::Unit u, Refusal why) {
    if (carries(u.kind)) return sendProxyBack(u, why);
    sendUnitHome(u, why);
}

void DragShop::sendUnitHome(Shelf::Unit u, Refusal why) {
    const bool atOnce = why == Refusal::Poor ? profile_.pickableAtOnceWhenPoor : profile_.pickableAtOnceWhenRefused;
    eng::Sprite* unit = shelf.unit(u);
    // At 255 the unit may be picked again during its 0.3 second flight; at 254 a shelf that looks
    // at opacity waits for the landing.
    unit->setOpacity(atOnce ? 255 : 254);
    const int oldZ = pickedZ;
    // home() is in the shelf's own space, as the unit is its child, while the proxy needs
    // homeIn(). The old z returns only after the flight, so the unit passes over its neighbours,
    // and the zero-length fade sets 255.
    unit->runAction(eng::Sequence::create(eng::MoveTo::create(0.3, shelf.home(u.kind, u.copy)),
                                          eng::CallFuncN::create([oldZ](eng::Node* n) { n->setLocalZOrder(oldZ); }),
                                          eng::FadeIn::create(0),
                                          eng::CallFunc::create([this, u, why] { landedHome(u, why); })));
}

void DragShop::landedHome(Shelf::Unit u, Refusal why) {
    // The hand starts from the kind's first copy, whichever copy was dropped.
    if (profile_.handRestartsAfterDrop && why == Refusal::OffBag)
        ShowHand(dropTarget->getPosition(), shelf.homeIn(this, u.kind, 1));
}
