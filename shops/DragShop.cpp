#include "shops/DragShop.hpp"

#include <cstdio>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/setting_penal.hpp"

namespace {

constexpr float kCheckoutParkX = 1500;
constexpr eng::Vec2 kBannerRest{-500, 71};
constexpr float kOffStageX = -500;

std::string format(const std::string& pattern, int a, int b = 0) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern.c_str(), a, b);
    return buf;
}

std::string coins(const char* pattern, int value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

}  // namespace

DragShop::DragShop(ShopProfile profile) : profile_(std::move(profile)) {}

int DragShop::itemKey(int kind) const { return whichLevel * 100 + kind; }

SceneSetup DragShop::sceneSetup() const {
    SceneSetup s;
    s.className = profile_.className;
    // The Halloween shops add no overlay and leave the modal gates as they find them.
    s.steps = {SetupStep::RectAds, SetupStep::KeyListener};
    if (profile_.addOverlay) s.steps.push_back(SetupStep::Overlay);
    s.steps.insert(s.steps.end(),
                   {SetupStep::ScreenName, SetupStep::BannerSqueeze, SetupStep::Tag, SetupStep::ControlLayer});
    if (profile_.clearGatesAtSetup) s.steps.push_back(SetupStep::ClearGates);
    s.screenName = profile_.screenName;
    s.moreGamesSpot = profile_.moreGamesSpot;
    s.gates = profile_.gates;
    return s;
}

void DragShop::prepare() {
    whichLevel = profile_.level;
    kindCount = profile_.kindCount;
}

bool DragShop::build() {
    if (!settingPanel) return false;
    for (const auto& p : profile_.pictures) addScaled(p.file, p.position, p.z);

    getObjectPostion();

    arrowHint = scaledSprite("arrow1.png", {0, 0});
    arrowHint->setVisible(false);
    addChild(arrowHint, MaxZOrder + 5);
    handHint = scaledSprite("hand1.png", {0, 0});
    handHint->setVisible(false);
    addChild(handHint, MaxZOrder + 5);

    checkoutButton = scaledSprite("playarea_checkout_1.png", checkoutHome);
    checkoutButton->setVisible(false);
    addChild(checkoutButton, MaxZOrder + 10);
    checkoutButton->setPositionX(kCheckoutParkX);
    checkoutPointer = scaledSprite("playarea_checkout_2.png", pointerHome);
    checkoutPointer->setVisible(false);
    addChild(checkoutPointer, MaxZOrder + 10);
    const eng::Vec2 pointerAt = at(pointerHome);
    checkoutPointer->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveTo::create(0.4, pointerAt + eng::Vec2{10, 0}), eng::MoveTo::create(0.8, pointerAt))));

    CreateObjects();

    // Units kept in the cart from an earlier visit count against the capacity.
    cartCount = 0;
    for (int k = 1; k <= kindCount; ++k) cartCount += itemQuantity[itemKey(k)];
    if (cartCount > 0) slideCheckoutIn();

    cartFullBanner = eng::Sprite::create(profile_.bannerPicture);
    cartFullBanner->setScale(sx, sy);
    cartFullBanner->setPosition(kBannerRest);
    addChild(cartFullBanner, MaxZOrder);

    balanceTag = addScaled("currbaltag.png", profile_.balancePoint, MaxZOrder + 5);
    balanceLabel = eng::Label::createWithTTF(coins("%d$", TotalBalance), "tt0142m.ttf", 30);
    const eng::Size tagSize = balanceTag->getContentSize();
    balanceLabel->setPosition(tagSize.width / 2, tagSize.height / 2);
    balanceTag->addChild(balanceLabel, MaxZOrder + 5);
    settingPanel->setBalanceLabel(balanceLabel);

    whichaudio = eng::randomInt(1, profile_.vocalDieMax);
    const int die = whichaudio;
    scheduleOnce(
        [this, die](float) {
            if (die <= profile_.vocalThreshold && !profile_.vocalPattern.empty())
                AudioID = static_cast<int>(eng::audio().playEffect(format(profile_.vocalPattern, die)));
        },
        1.0f, "StartVocal");

    settingPanel->scheduleIdleVocals();
    return true;
}

void DragShop::getObjectPostion() {
    copiesPerKind.assign(kindCount + 1, 1);
    for (int k = 1; k <= kindCount && k < static_cast<int>(profile_.copiesPerKind.size()); ++k)
        copiesPerKind[k] = profile_.copiesPerKind[k];
    itemPositions = profile_.itemPositions;
    itemPositions.resize(kindCount + 1);
    for (int k = 1; k <= kindCount; ++k) itemPositions[k].resize(copiesPerKind[k] + 1);
    tagPositions = profile_.tagPositions;
    tagPositions.resize(kindCount + 1);
    bagPositions[1] = profile_.bagPositions[1];
    bagPositions[2] = profile_.bagPositions[2];
    slotPositions = profile_.slotPositions;
    checkoutHome = profile_.checkoutHome;
    pointerHome = profile_.pointerHome;
}

void DragShop::CreateObjects() {
    items.assign(kindCount + 1, {});
    for (int k = 1; k <= kindCount; ++k) {
        items[k].assign(copiesPerKind[k] + 1, nullptr);
        for (int j = 1; j <= copiesPerKind[k]; ++j) {
            auto* unit = scaledSprite(format(profile_.itemPattern, k, j), itemPositions[k][j]);
            addChild(unit, 0);
            items[k][j] = unit;
        }
    }
    for (const auto& z : profile_.itemZ)
        if (z.kind >= 1 && z.kind <= kindCount)
            for (int j = 1; j <= copiesPerKind[z.kind]; ++j) items[z.kind][j]->setLocalZOrder(z.z);

    priceTags.assign(kindCount + 1, nullptr);
    priceLabels.assign(kindCount + 1, nullptr);
    for (int k = 1; k <= kindCount; ++k) {
        auto* tag = scaledSprite(profile_.tagPicture, tagPositions[k]);
        addChild(tag, 5);
        auto* label =
            eng::Label::createWithTTF(coins("$%d", itemPrice[itemKey(k)]), profile_.tagFont, profile_.tagFontSize);
        label->setColor(profile_.tagColor);
        eng::Vec2 offset;
        for (const auto& style : profile_.tagStyles) {
            if (style.kind != k) continue;
            tag->setTexture(style.picture);
            offset = style.labelOffset;
            label->setRotation(style.labelRotation);
            label->setColor(style.labelColor);
        }
        const eng::Size ts = tag->getContentSize();
        label->setPosition(ts.width / 2 + offset.x, ts.height / 2 + offset.y);
        tag->addChild(label, 6);
        priceTags[k] = tag;
        priceLabels[k] = label;
    }

    auto takeAway = [](eng::Node* n) {
        n->setScale(0);
        n->setOpacity(0);
        n->setPosition(FarAwayPosition);
    };
    for (int k = 1; k <= kindCount; ++k) {
        const int q = itemQuantity[itemKey(k)];
        if (q <= 0) continue;
        for (int j = 1; j <= q && j <= copiesPerKind[k]; ++j) takeAway(items[k][j]);
        takeAway(priceTags[k]);
        takeAway(priceLabels[k]);
    }

    for (int b = 1; b <= 2; ++b) {
        const eng::Vec2 home{bagPositions[b].x * sx, bagPositions[b].y * sy};
        auto* bag = scaledSprite(format(profile_.bagPattern, b), {0, bagPositions[b].y});
        bag->setPositionX(kOffStageX);
        addChild(bag, 6);
        bag->runAction(eng::Sequence::create(eng::DelayTime::create(0.5),
                                             eng::EaseBackOut::create(eng::MoveTo::create(0.5, home))));
        bags[b] = bag;
    }
    bags[2]->setLocalZOrder(20);

    cartSlots.assign(slotPositions.empty() ? 0 : 13, nullptr);
    for (int i = 1; i < static_cast<int>(cartSlots.size()) && i < static_cast<int>(slotPositions.size()); ++i) {
        auto* slot = eng::Sprite::create(format(profile_.itemPattern, 1, 1));
        slot->setScale(0.7f * sx, 0.7f * sy);
        slot->setPosition(slotPositions[i].x * sx, slotPositions[i].y * sy);
        slot->setVisible(false);
        bags[1]->addChild(slot, 6);
        cartSlots[i] = slot;
    }

    const eng::Vec2 rest{(bagPositions[1].x + profile_.dropTargetRise.x) * sx,
                         (bagPositions[1].y + profile_.dropTargetRise.y) * sy};
    dropTarget = scaledSprite("dot.png", {0, bagPositions[1].y});
    dropTarget->setPositionX(kOffStageX);
    addChild(dropTarget, -10);
    dropTarget->runAction(eng::Sequence::create(eng::DelayTime::create(0.5),
                                                eng::EaseBackOut::create(eng::MoveTo::create(0.5, rest)),
                                                eng::CallFunc::create([this] {
                                                    const int r = eng::randomInt(1, kindCount);
                                                    if (handHintDone) return;
                                                    const eng::Vec2 start = itemPositions[r][1];
                                                    ShowHand(dropTarget->getPosition(), {start.x * sx, start.y * sy});
                                                })));
}

void DragShop::ShowArrow(eng::Vec2 p) {
    arrowHint->setVisible(true);
    arrowHint->stopAllActions();
    arrowHint->setPosition(profile_.arrowPoint.x * sx, profile_.arrowPoint.y * sy);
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

void DragShop::slideCheckoutIn() {
    checkoutButton->runAction(eng::Sequence::create(
        eng::EaseBackOut::create(eng::MoveTo::create(1, {checkoutHome.x * sx, checkoutHome.y * sy})),
        eng::CallFunc::create([this] {
            checkoutButton->setVisible(true);
            checkoutPointer->setVisible(true);
        })));
}

void DragShop::touchBegan(eng::Vec2 point) {
    settingPanel->unscheduleIdleVocals();
    eng::audio().stopEffect(static_cast<unsigned>(AudioID));

    if (checkoutButton->getBoundingBox().containsPoint(point)) {
        // From this tap on the cart is frozen for the receipt on its way: the shop is inert during the bounce.
        leave([this] {
            eng::audio().playEffect("pop_13.mp3");
            checkoutButton->runAction(
                eng::Sequence::create(eng::ScaleTo::create(0.2, 0.9f), eng::ScaleTo::create(0.3, 1.0f),
                                      eng::CallFunc::create([] { game::replaceScene("CashierView", 0.5f); })));
        });
        return;
    }

    for (int k = 1; k <= kindCount; ++k) {
        for (int j = 1; j <= copiesPerKind[k]; ++j) {
            eng::Sprite* unit = items[k][j];
            if (unit->getOpacity() != 255 || !unit->getBoundingBox().containsPoint(point)) continue;
            eng::audio().playEffect("tool_pick_up.mp3");
            CurrZorder = unit->getLocalZOrder();
            unit->setLocalZOrder(MaxZOrder);
            selectedKind = k;
            selectedCopy = j;
            isDragging = true;
            handHintDone = true;
            HideHand();
            ShowArrow({profile_.arrowBobPoint.x * sx, profile_.arrowBobPoint.y * sy});
            return;
        }
    }
}

void DragShop::touchMoved(eng::Vec2 point) {
    if (!isDragging) return;
    items[selectedKind][selectedCopy]->setPosition(point + profile_.dragOffset);
}

void DragShop::touchEnded(eng::Vec2) {
    if (isDragging) {
        eng::Sprite* unit = items[selectedKind][selectedCopy];
        const int kind = selectedKind, copy = selectedCopy;
        eng::audio().playEffect("put.mp3");
        isDragging = false;
        HideArrow();
        const bool overBag = unit->getBoundingBox().intersectsRect(dropTarget->getBoundingBox());
        if (overBag && cartCount < profile_.capacity) {
            if (!CoinLedger::purchase(itemKey(kind))) {
                settingPanel->InSufficientCoinShow();
                sendHome(unit, kind, copy, profile_.pickableBeforeFlightWhenPoor);
            } else {
                cartCount += 1;
                slideCheckoutIn();
                balanceLabel->setString(coins("%d$", TotalBalance));
                settingPanel->CommonRandomVocal();
                buy(unit, kind);
            }
        } else if (cartCount >= profile_.capacity) {
            showCartFull();
            AudioID = static_cast<int>(eng::audio().playEffect("oops-cart-is-full.mp3"));
            sendHome(unit, kind, copy, profile_.pickableBeforeFlightWhenRefused);
        } else {
            sendHome(unit, kind, copy, profile_.pickableBeforeFlightWhenRefused);
        }
    }
    settingPanel->scheduleIdleVocals();
}

void DragShop::showCartFull() {
    cartFullBanner->stopAllActions();
    cartFullBanner->runAction(eng::Sequence::create(
        eng::EaseBackOut::create(eng::MoveTo::create(0.5, profile_.bannerSlidePoint)),
        eng::DelayTime::create(profile_.bannerStay), eng::EaseBackIn::create(eng::MoveTo::create(0.3, kBannerRest))));
}

void DragShop::sendHome(eng::Sprite* unit, int kind, int copy, bool pickableAtOnce) {
    unit->setOpacity(pickableAtOnce ? 255 : 254);
    const eng::Vec2 home{itemPositions[kind][copy].x * sx, itemPositions[kind][copy].y * sy};
    const int oldZ = CurrZorder;
    unit->runAction(eng::Sequence::create(eng::MoveTo::create(0.3, home),
                                          eng::CallFuncN::create([oldZ](eng::Node* n) { n->setLocalZOrder(oldZ); }),
                                          eng::FadeIn::create(0)));
}

void DragShop::buy(eng::Sprite* unit, int kind) {
    unit->setOpacity(254);
    const int slot = cartCount;
    const ShopProfile& p = profile_;
    const eng::Vec2 mouth{p.mouthPoint.x * sx, p.mouthPoint.y * sy};
    const eng::Vec2 landing{p.landingPoint.x * sx, p.landingPoint.y * sy};
    unit->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.3, mouth),
        eng::Spawn::create(eng::JumpTo::create(0.5, landing, p.jumpHeight, 1), eng::ScaleTo::create(0.8, 0.2f)),
        eng::ScaleTo::create(0, 0.0f), eng::CallFunc::create([this, slot, kind] {
            if (slot < 1 || slot >= static_cast<int>(cartSlots.size()) || !cartSlots[slot]) return;
            cartSlots[slot]->setTexture(format(profile_.itemPattern, kind, 1));
            cartSlots[slot]->setVisible(true);
        })));
    const int inBagZ = p.inBagZ;
    const bool fade = p.fadeInBag;
    unit->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.5), eng::CallFuncN::create([inBagZ, fade](eng::Node* n) {
                                  n->setLocalZOrder(inBagZ);
                                  if (fade) n->runAction(eng::FadeOut::create(0.1));
                              })));
}

void DragShop::backKey() {
    eng::audio().stopAllEffects();
    unscheduleUpdate();
    unscheduleAllCallbacks();
}
