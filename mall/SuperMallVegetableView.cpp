/*
 * Runs a mall mini game in which the player pops bubbles so that their fruit drops into a basket
 * moving from side to side. Tapping the side panel starts a basket through SpawnObjects(), which
 * sets the wanted kind and goal and refills all bubbles. From then on playTouchBegan() lets fruit
 * fall and update() tests each one against the basket, handing hits to catchFruit(). A wrong fruit
 * stops the basket until the dustbin is tapped; five right ones fill it, and the last full basket
 * ends the task. The flags isBasketActive and isWrongFruitWaiting decide which taps and catches
 * count.
 */
#include "mall/SuperMallVegetableView.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/Hint.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"
#include "shell/setting_penal.hpp"

TILLOMAT_REGISTER_SCENE(SuperMallVegetableView);

namespace {
const MallTaskProfile Profile{"SuperMallVegetableView",
                              "VegetableCatch_hint-Pop-up.png",
                              "Collect Fruit which customer want",
                              {500, 90},
                              {530, 510}};
// Places inside the basket, indexed by slot number from 1; entry 0 is a filler.
constexpr std::array<eng::Vec2, 6> SlotPoints{{{0, 0}, {133, 61}, {99, 61}, {67, 61}, {115, 82}, {78, 84}}};
constexpr eng::Vec2 DustbinHintPoint{76, 112};
// Marks the small bounce after a right catch, so basketFull() can stop it without ending the
// endless side-to-side movement on the same sprites.
constexpr int BounceTag = 7;

std::string fruitPicture(int kind) { return "VegetableCatch_Fruit_" + std::to_string(kind) + ".png"; }
}  // namespace

eng::Scene* SuperMallVegetableView::createScene() { return playScene<SuperMallVegetableView>(); }

SuperMallVegetableView::SuperMallVegetableView() : MallTaskFrame(Profile) {}

const MallFaces& SuperMallVegetableView::faces() const {
    static const MallFaces f{"VegetableCatch_char.png",
                             "VegetableCatch_char.png",
                             "VegetableCatch_char_Angry.png",
                             {{876, 160}, {852, 221}, {882, 317}, {991, 330}, {1007, 233}, {987, 156}},
                             2,
                             1.0f,
                             {{{856, 286}, -30, {-100, 100}}, {{943, 328}, 0, {0, 100}}},
                             0,
                             false};
    return f;
}

void SuperMallVegetableView::buildTask() {
    createSprite(this, "VegetableCatch_bg.png", 1, 1, {512, 384});
    scoreLabel = createLabelWithDimension(this, "tt0144m_.ttf", 50, "SCORE/SCORE", {200, 50}, 1, 1, {513, 642});
    createSprite(this, "VegetableCatch_conveyor_belt_1.png", 1, 1, {502, 135});
    // Each wheel draws its speed in degrees per second once and keeps it. The outer two turn the
    // opposite way to the middle one.
    const std::pair<eng::Vec2, std::pair<int, int>> wheels[] = {
        {{350, 3}, {-70, -50}}, {{512, 3}, {50, 70}}, {{674, 2}, {-70, -50}}};
    for (const auto& [at, range] : wheels) {
        eng::Sprite* wheel = createSprite(this, "VegetableCatch_wheel.png", 1, 1, at);
        wheel->runAction(eng::RepeatForever::create(
            eng::RotateBy::create(1, static_cast<float>(eng::randomInt(range.first, range.second)))));
    }
    addCustomer("VegetableCatch_char.png", {938, 22}, "VegetableCatch_char-Eye-Blink.png");
    thinkingBubble = createSprite(this, "VegetableCatch_thinking-popup.png", 0, 0, {936, 330});
    setNodeAnchorPoint(thinkingBubble, NodeAnchorBottomCenter);
    wantedPicture = createSprite(thinkingBubble, fruitPicture(1), 1, 1, {91.5f, 141});
    sidePanel = createSprite(this, "VegetableCatch_side-panel.png", 1, 1, {69, 350});
    createSprite(this, "VegetableCatch_basketPanal.png", 1, 1, BasketPanelPoint);
    basketsLeftLabel = createLabel(this, "Poppins-Bold.ttf", 50, std::to_string(basketsLeft) + "x", {59, 300});
    basketsLeftLabel->setColor(eng::Color3B::BLACK);
    // The dustbin and the basket are each split in two, with the front half at order 5, so that
    // things placed between the halves look as if they were inside.
    dustbin = createSprite(this, "VegetableCatch_dustbin.png", 1, 1, {73, 76});
    dustbinFront = createSprite(this, "VegetableCatch_dustbin-front.png", 1, 1, {73, 76});
    dustbinFront->setLocalZOrder(5);
    basketFront = createSprite(this, "VegetableCatch_basket-front.png", 0, 0, {248, 153});
    basketFront->setLocalZOrder(5);
    basketBack = createSprite(this, "VegetableCatch_basket-back.png", 0, 0, {248, 153});
    // Slots are children of basketBack, so caught fruit moves and scales with the basket. The loop
    // starts at 1 and basketSlots[0] stays null.
    for (int s = 1; s <= SlotCount; ++s) basketSlots[s] = createSprite(basketBack, "", 1, 1, SlotPoints[s]);
    // Two rows of seven: bubble 9 is column 2 of the lower row, at (241 + 180, 444). All are at
    // scale zero until SpawnObjects() refills them.
    for (int i = 0; i < BubbleCount; ++i) {
        fruitBubbles[i] = createSprite(this, "VegetableCatch_bg-white-panel.png", 0, 0, bubblePoint(i));
        bubbleFruits[i] = createSprite(this, fruitPicture(1), 0, 0, bubblePoint(i));
        bubbleFruits[i]->setTag(FruitTag + 1);
    }
    // Both halves get the same endless movement and are paused at once, so they stay aligned. This
    // is the one place that starts the movement; later code must pause and resume it rather than
    // stop all actions.
    for (eng::Sprite* b : {basketFront, basketBack}) {
        b->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveTo::create(3, {759, 153}), eng::MoveTo::create(3, {248, 152}))));
        b->pause();
    }
}

void SuperMallVegetableView::startPlay() { hintLayer->ShowTapHint(0, BasketPanelPoint, 500); }

int SuperMallVegetableView::drawKind() const {
    // One draw in three is forced to the wanted kind, and the rest may hit it by chance. With both
    // bounds inclusive that gives 1/3 + 2/3 × 1/5 = 7/15 of the bubbles.
    int k = eng::randomInt(1, 5);
    if (eng::randomInt(0, 2) == 0) k = wantedFruit;
    return k;
}

void SuperMallVegetableView::pauseBaskets() {
    basketFront->pause();
    basketBack->pause();
}

void SuperMallVegetableView::resumeBaskets() {
    for (eng::Sprite* b : {basketFront, basketBack}) {
        // Resuming comes first because the sprites may still be paused from buildTask() or
        // pauseBaskets(). The scaling brings a hidden basket back to full size.
        b->resume();
        b->runAction(eng::ScaleTo::create(0.5, 1));
    }
}

void SuperMallVegetableView::SpawnObjects() {
    --basketsLeft;
    // Has to rise before the refill at the end, because drawKind() favours wantedFruit. It goes
    // from 1 for the first basket to 5 for the fifth.
    ++wantedFruit;
    basketScore = 0;
    basketsLeftLabel->setString(std::to_string(basketsLeft) + "x");
    int f = eng::randomInt(5, 8);
    basketSlotIndex = 0;
    // The goal is always five steps, whatever f is: with f = 6 each fruit gives 60 and the basket
    // is full at 300. That matches SlotCount and lets catchFruit() compare for equality.
    basketStep = 10 * f;
    basketGoal = 50 * f;
    // A wrong fruit belongs to the basket it fell into.
    isWrongFruitWaiting = false;
    const int kind = wantedFruit;
    eng::Sprite* picture = wantedPicture;
    // Ends the shrinking begun by basketFull() if it is still under way, so two scalings don't
    // compete for the bubble.
    thinkingBubble->stopAllActions();
    thinkingBubble->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.5, 0),
                              eng::CallFunc::create([picture, kind] { picture->setTexture(fruitPicture(kind)); }),
                              eng::ScaleTo::create(0.5, 1)));
    for (int s = 1; s <= SlotCount; ++s) basketSlots[s]->setScale(0);
    // Every fruit goes back into its bubble, falling ones included, so no bubble stays popped.
    for (int i = 0; i < BubbleCount; ++i) refill(i, 0.5f, false);
}

void SuperMallVegetableView::refill(int i, float seconds, bool easeIn) {
    int k = drawKind();
    eng::Sprite* bubble = fruitBubbles[i];
    eng::Sprite* fruit = bubbleFruits[i];
    // The fall is a relative move, so left running it would pull the fruit down again from its new
    // place.
    bubble->stopAllActions();
    fruit->stopAllActions();
    fruit->setLocalZOrder(1);
    bubble->setScale(0);
    fruit->setScale(0);
    fruit->setTexture(fruitPicture(k));
    fruit->setTag(FruitTag + k);
    // Replaces Popped with 100 + kind, which makes the bubble tappable again. Kinds 1 to 5 give
    // 101 to 105, well clear of Popped at 500.
    bubble->setTag(FruitTag + k);
    fruit->setPosition(bubble->getPosition());
    for (eng::Sprite* s : {bubble, fruit}) {
        eng::ActionInterval* grow = eng::ScaleTo::create(seconds, 0.8f);
        s->runAction(easeIn ? static_cast<eng::Action*>(eng::EaseBackOut::create(grow)) : grow);
    }
}

void SuperMallVegetableView::playTouchBegan(eng::Vec2 p) {
    // Between baskets the side panel is the one thing that reacts; this tap starts the first
    // basket and each later one.
    if (!isBasketActive) {
        if (!BoBx(sidePanel, p)) return;
        hintLayer->HideTapHint();
        setting_penal::TapSoundtouch();
        isBasketActive = true;
        // SpawnObjects() sets the kind and goal in the same call, so no frame sees an active
        // basket with the values of the previous one.
        resumeBaskets();
        SpawnObjects();
        return;
    }
    // While a wrong fruit lies in the basket no bubble can be popped.
    if (isWrongFruitWaiting) {
        if (BoBx(dustbin, p)) throwAway();
        return;
    }
    for (int i = 0; i < BubbleCount; ++i) {
        eng::Sprite* bubble = fruitBubbles[i];
        if (bubble->getTag() == Popped || !BoBx(bubble, p)) continue;
        setting_penal::PlaySound("fruit_crush_3.mp3");
        eng::Sprite* fruit = bubbleFruits[i];
        fruit->setLocalZOrder(10);
        fruit->stopAllActions();
        bubble->runAction(eng::ScaleTo::create(0.25, 0));
        bubble->setTag(Popped);
        // Falls 768 in two seconds. From the upper row that ends at 534 - 768 = -234 and from the
        // lower at -324, both below the -50 at which update() refills a missed fruit.
        fruit->runAction(eng::MoveBy::create(2, {0, -768}));
    }
}

void SuperMallVegetableView::throwAway() {
    // The same slot expression as in catchFruit(). basketSlotIndex was not advanced for the wrong
    // fruit, so this finds it again, and the next right fruit reuses the slot.
    eng::Sprite* slot = basketSlots[std::min(basketSlotIndex + 1, SlotCount)];
    slot->setScale(0);
    // The slot's position is relative to the moving basket, so it goes through world space to
    // become a position in this layer.
    eng::Vec2 from = basketBack->convertToWorldSpace(slot->getPosition());
    eng::Sprite* thrown = createSprite(this, fruitPicture(caughtFruit), 1, 1, convertToNodeSpace(from));
    thrown->setLocalZOrder(25);
    thrown->runAction(
        eng::Sequence::create(eng::JumpTo::create(0.5, dustbin->getPosition() + eng::Vec2(0, 55), 100, 1),
                              eng::CallFunc::create([] { setting_penal::PlaySound("MallCardSwipe.mp3"); }),
                              eng::ScaleTo::create(0.25, 0), eng::RemoveSelf::create()));
    for (eng::Sprite* d : {dustbin, dustbinFront})
        d->runAction(eng::Sequence::create(eng::DelayTime::create(0.5), eng::ScaleTo::create(0.5, 0.9f),
                                           eng::ScaleTo::create(0.5, 1)));
    hintLayer->HideTapHint();
    ChangeExpression(0);
    isWrongFruitWaiting = false;
    resumeBaskets();
}

void SuperMallVegetableView::update(float) {
    scoreLabel->setString(std::to_string(basketScore) + "/" + std::to_string(basketGoal));
    customerIdle(true);
    for (int i = 0; i < BubbleCount; ++i) {
        // Refilling comes before the checks below, so fruit already falling returns to its bubble
        // even while the basket is stopped or inactive. The checks are made anew for each fruit
        // because a catch can change the flags in the middle of the loop.
        if (bubbleFruits[i]->getPositionY() < -50) refill(i, 0.25f, true);
        // While a wrong fruit waits for the dustbin the stopped basket takes nothing more.
        if (!isBasketActive || isWrongFruitWaiting || isTaskEnded()) continue;
        eng::Vec2 at = bubbleFruits[i]->getPosition();
        // The fruit must be inside the basket's box and also below its position of about y 153, so
        // it sinks in before it counts. Fruit still in its bubble, at 444 or higher, can't match.
        if (BoBx(basketBack, at) && basketBack->getPositionY() > at.y) {
            catchFruit(i);
            if (isTaskEnded()) return;
        }
    }
}

void SuperMallVegetableView::catchFruit(int i) {
    eng::Sprite* fruit = bubbleFruits[i];
    // Kept in a member because throwAway() needs the kind later, when this fruit has already been
    // given a new one.
    caughtFruit = fruit->getTag() - FruitTag;
    // Out of the basket and below the refill line: the next frame puts it back into its bubble.
    fruit->stopAllActions();
    fruit->setPosition(1, -500);
    if (caughtFruit == wantedFruit) {
        setting_penal::PlaySound("MallItemDropInBasket.mp3");
        for (eng::Sprite* b : {basketBack, basketFront})
            b->runAction(eng::Sequence::create(eng::ScaleTo::create(0.25, 0.9f), eng::ScaleTo::create(0.25, 1)))
                ->setTag(BounceTag);
        basketSlotIndex = std::min(basketSlotIndex + 1, SlotCount);
        basketSlots[basketSlotIndex]->setTexture(fruitPicture(wantedFruit));
        basketSlots[basketSlotIndex]->setScale(1);
        basketScore += basketStep;
        ChangeExpression(1);
        // Comes after the bounce was started, which is why basketFull() has to stop it.
        if (basketScore == basketGoal) basketFull();
        return;
    }
    eng::Sprite* slot = basketSlots[std::min(basketSlotIndex + 1, SlotCount)];
    slot->setTexture(fruitPicture(caughtFruit));
    slot->setScale(1);
    setting_penal::PlaySound("Mall_wrong_item1.mp3");
    isWrongFruitWaiting = true;
    hintLayer->ShowTapHint(0, DustbinHintPoint, 50);
    ChangeExpression(2);
    pauseBaskets();
}

void SuperMallVegetableView::basketFull() {
    setting_penal::appreciationSound();
    pauseBaskets();
    for (eng::Sprite* b : {basketBack, basketFront}) {
        // A bounce still under way would scale the hidden basket back up.
        b->stopActionByTag(BounceTag);
        b->setScale(0);
    }
    thinkingBubble->runAction(eng::ScaleTo::create(0.25, 0));
    selectionSound();
    starBurst({512, 384});
    isBasketActive = false;
    // The count drops when a basket starts, not when it is filled, so zero here means that the
    // fifth basket is full.
    if (basketsLeft == 0) {
        finishTask();
        return;
    }
    hintLayer->ShowTapHint(0, BasketPanelPoint, 500);
}
