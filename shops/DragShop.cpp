#include "shops/DragShop.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameState.hpp"
#include "shell/setting_penal.hpp"

namespace {
constexpr float kOffStageX = -500;
}  // namespace

DragShop::DragShop(ShopProfile profile) : ShopScene(profile.furniture), profile_(std::move(profile)) {}

SceneSetup DragShop::sceneSetup() const {
    const ShopProfile& p = profile_;
    return shopSetup(p.className, p.screenName, p.steps, p.clearedGates, p.gates);
}

void DragShop::prepare() { whichLevel = profile_.level; }

bool DragShop::build() {
    for (const auto& p : profile_.pictures) addScaled(p.file, p.position, p.z);
    if (profile_.furniture.balanceUnderHints) buildBalance();
    buildHints();
    buildCheckout();
    CreateObjects();
    countCart();
    buildBanner();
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
        bag->setPositionX(kOffStageX);
        bag->runAction(eng::Sequence::create(eng::DelayTime::create(0.5),
                                             eng::EaseBackOut::create(eng::MoveTo::create(0.5, home))));
        bags[b] = bag;
    }
    // The front of the bag covers what lies in it.
    bags[2]->setLocalZOrder(profile_.frontBagZ);

    const auto& slots = profile_.slotPositions;
    cartSlots.assign(slots.empty() ? 0 : 13, nullptr);
    for (int i = 1; i < static_cast<int>(cartSlots.size()) && i < static_cast<int>(slots.size()); ++i) {
        auto* slot = eng::Sprite::create(shelf.picture(1, 1));
        slot->setScale(0.7f * sx, 0.7f * sy);
        slot->setPosition(at(slots[i]));
        slot->setVisible(false);
        bags[1]->addChild(slot, profile_.slotZ);
        cartSlots[i] = slot;
    }

    const eng::Vec2 rest = at(profile_.bagPositions[1] + profile_.dropTargetRise);
    dropTarget = addScaled("dot.png", profile_.bagPositions[1], profile_.dropTargetZ);
    dropTarget->setPositionX(kOffStageX);
    dropTarget->runAction(eng::Sequence::create(eng::DelayTime::create(0.5),
                                                eng::EaseBackOut::create(eng::MoveTo::create(0.5, rest)),
                                                eng::CallFunc::create([this] {
                                                    // The die is cast even when the hint is no longer wanted, so later
                                                    // draws stay the same.
                                                    const int r = eng::randomInt(1, kindCount());
                                                    if (!handHintDone)
                                                        ShowHand(dropTarget->getPosition(), shelf.homeIn(this, r, 1));
                                                })));
}

eng::Vec2 DragShop::arrowPlace(eng::Vec2 designPoint) const {
    eng::Vec2 p = at(designPoint);
    if (profile_.arrowFromBag) p.x = bags[1]->getPositionX() + designPoint.x * sx;
    return p;
}

void DragShop::ShowArrow(eng::Vec2 p) {
    arrowHint->setVisible(true);
    arrowHint->stopAllActions();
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
    handHint->stopAllActions();
    handHint->setPosition(start);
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
    if (checkoutTapped(point)) return;
    pick(point);
}

void DragShop::touchMoved(eng::Vec2 point) {
    if (isDragging) carry(point);
}

void DragShop::touchEnded(eng::Vec2) {
    if (isDragging) drop();
    idleVocalsAgain();
}

void DragShop::backKey() {
    if (!profile_.backKeyStopsSounds) return;
    eng::audio().stopAllEffects();
    unscheduleUpdate();
    unscheduleAllCallbacks();
}

bool DragShop::pick(eng::Vec2 point) {
    const Shelf::Unit picked = shelf.pickAt(this, point);
    if (!picked) return false;
    eng::Sprite* unit = shelf.unit(picked);
    eng::audio().playEffect(profile_.pickSound);
    CurrZorder = unit->getLocalZOrder();
    unit->setLocalZOrder(profile_.dragZ);
    selectedKind = picked.kind;
    selectedCopy = picked.copy;
    isDragging = true;
    handHintDone = true;
    HideHand();
    ShowArrow(arrowPlace(profile_.arrowBobPoint));
    return true;
}

eng::Vec2 DragShop::inUnitSpace(const eng::Sprite* unit, eng::Vec2 layerPoint) const {
    const eng::Node* space = unit->getParent();
    return space == this ? layerPoint : space->convertToNodeSpace(convertToWorldSpace(layerPoint));
}

void DragShop::carry(eng::Vec2 point) {
    eng::Sprite* unit = shelf.unit(selectedKind, selectedCopy);
    unit->setPosition(inUnitSpace(unit, point + profile_.dragOffset));
}

bool DragShop::overCart(eng::Sprite* unit) const {
    const eng::Rect box = unit->getBoundingBox();
    const eng::Node* space = unit->getParent();
    if (space == this) return box.intersectsRect(dropTarget->getBoundingBox());
    // The boxes are compared in the layer's space wherever the shelf hangs.
    const eng::Vec2 a = convertToNodeSpace(space->convertToWorldSpace({box.getMinX(), box.getMinY()}));
    const eng::Vec2 b = convertToNodeSpace(space->convertToWorldSpace({box.getMaxX(), box.getMaxY()}));
    const eng::Rect inLayer{a.x, a.y, b.x - a.x, b.y - a.y};
    return inLayer.intersectsRect(dropTarget->getBoundingBox());
}

void DragShop::playPut(int times) {
    for (int i = 0; i < times; ++i) eng::audio().playEffect(profile_.puts.file);
}

void DragShop::drop() {
    const Shelf::Unit u{selectedKind, selectedCopy};
    isDragging = false;
    HideArrow();
    const ShopPutSounds& puts = profile_.puts;
    if (overCart(shelf.unit(u)) && cartCount < profile_.capacity) {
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
    if (!CoinLedger::purchase(itemKey(u.kind))) return sendHome(u, Refusal::Poor);
    cartCount += 1;
    slideCheckoutIn();
    showBalance();
    if (settingPanel) settingPanel->CommonRandomVocal();

    eng::Sprite* unit = shelf.unit(u);
    unit->setOpacity(254);
    const int slot = cartCount;
    const ShopProfile& p = profile_;
    unit->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.3, inUnitSpace(unit, at(p.mouthPoint))),
        eng::Spawn::create(eng::JumpTo::create(0.5, inUnitSpace(unit, at(p.landingPoint)), p.jumpHeight, 1),
                           eng::ScaleTo::create(0.8, 0.2f)),
        eng::ScaleTo::create(0, 0.0f), eng::CallFunc::create([this, u, slot] { landedInBag(u, slot); })));
    const int inBagZ = p.inBagZ;
    const bool fade = p.fadeInBag;
    unit->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.5), eng::CallFuncN::create([inBagZ, fade](eng::Node* n) {
                                  n->setLocalZOrder(inBagZ);
                                  if (fade) n->runAction(eng::FadeOut::create(0.1));
                              })));
}

void DragShop::landedInBag(Shelf::Unit u, int slot) {
    if (slot < 1 || slot >= static_cast<int>(cartSlots.size()) || !cartSlots[slot]) return;
    const std::string& pattern = profile_.slotPattern;
    cartSlots[slot]->setTexture(pattern.empty() ? shelf.picture(u.kind, 1) : fillPattern(pattern, u.kind));
    cartSlots[slot]->setVisible(true);
}

void DragShop::sendHome(Shelf::Unit u, Refusal why) {
    const bool atOnce = why == Refusal::Poor ? profile_.pickableAtOnceWhenPoor : profile_.pickableAtOnceWhenRefused;
    eng::Sprite* unit = shelf.unit(u);
    unit->setOpacity(atOnce ? 255 : 254);
    const int oldZ = CurrZorder;
    unit->runAction(eng::Sequence::create(eng::MoveTo::create(0.3, shelf.home(u.kind, u.copy)),
                                          eng::CallFuncN::create([oldZ](eng::Node* n) { n->setLocalZOrder(oldZ); }),
                                          eng::FadeIn::create(0),
                                          eng::CallFunc::create([this, u, why] { landedHome(u, why); })));
}

void DragShop::landedHome(Shelf::Unit u, Refusal why) {
    if (profile_.handRestartsAfterDrop && why == Refusal::OffBag)
        ShowHand(dropTarget->getPosition(), shelf.homeIn(this, u.kind, 1));
}
