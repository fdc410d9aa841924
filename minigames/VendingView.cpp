/*
 * Takes a purchase through choosing, paying, boxing the candies and a result popup. isPaying and
 * isPaid mark the stage and only ever turn from false to true; touchBegan() reads them to decide
 * what a touch may hit. candiesLeft holds the number chosen and, once paid, the number not yet
 * boxed. Each accepted coin lowers amountDue, and at 0 releasePurchase() brings out the candies. A
 * drag is picked in touchBegan(), follows touchMoved() and is settled in touchEnded() by
 * dropCandy() or dropCoin().
 */
#include "minigames/VendingView.hpp"

#include <cstdio>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/Hint.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"

TILLOMAT_REGISTER_SCENE(VendingView);

namespace {

constexpr eng::Vec2 CandyDrops[3] = {{}, {523, 191}, {669, 150}};
// Indexed by CountButton, so the order must follow that enum.
constexpr eng::Vec2 CountButtonPoints[4] = {{317, 488}, {411, 488}, {317, 346}, {411, 346}};
constexpr eng::Vec2 CandyBoxPoint{884, 100};
constexpr eng::Vec2 BoxMouth{834, 150};
constexpr eng::Vec2 PayLabelPoint{363, 287};
// Where an accepted coin enters each slot (x), and its dip behind the slot picture.
constexpr float SlotEntryX[3] = {0, 521, 665};
// A coin is taken 18 above the slot picture, which is at y 287, and then dropped to 30 below it.
constexpr float SlotAboveY = 305, SlotInsideY = 257;

std::string numbered(const char* pattern, int n) {
    char text[96];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

// A tap or a pick lands on a node: a box scaled to nothing holds no point.
bool hits(const eng::Node* node, eng::Vec2 p) {
    if (!node) return false;
    const eng::Rect box = node->getBoundingBox();
    return box.size.width > 0 && box.size.height > 0 && box.containsPoint(p);
}

// Bounding boxes are in the parent's coordinates, so both nodes need the same parent; coins,
// candies, slots and box front are all direct children of this layer.
bool meet(const eng::Node* a, const eng::Node* b) { return a->getBoundingBox().intersectsRect(b->getBoundingBox()); }

eng::Action* bounce(float down, float downSeconds, float upSeconds) {
    return eng::Sequence::create(eng::ScaleTo::create(downSeconds, down), eng::ScaleTo::create(upSeconds, 1.0f));
}

}  // namespace

VendingView* VendingView::create() { return eng::createLayer<VendingView>(); }

eng::Scene* VendingView::createScene() { return playScene<VendingView>(); }

SceneSetup VendingView::sceneSetup() const {
    SceneSetup s;
    s.className = "VendingView";
    s.screenName = "VendingView";
    s.steps = menuSteps();
    s.steps.insert(s.steps.end(), {SetupStep::ControlLayer, SetupStep::ClearGates, SetupStep::Hint});
    s.controlZ = 100;
    s.hintZ = MaxZOrder;
    s.gates = {GateExit, GateExit, GateExit};
    return s;
}

void VendingView::prepare() { isFromVendingView = true; }

bool VendingView::build() {
    // The ring uses the hint layer of the base scene, which must exist before build() runs, or the
    // scene fails here.
    ringHint = hintLayer;
    handHint = Hint::create();
    if (!ringHint || !handHint) return false;
    addChild(handHint, MaxZOrder);

    addScaled("VendingView_Bg.png", {512, 384}, 0);
    const eng::Vec2 trays[3] = {{}, {523, 193}, {670, 192}};
    for (int t = 1; t <= 2; ++t) addScaled("VendingBox_1.png", trays[t], 0);
    // The candies, added later at z 0, lie between the tray backs and these fronts at 3.
    for (int t = 1; t <= 2; ++t) trayFronts[t] = addScaled("VendingBox_2.png", trays[t], 3);
    for (int kind = 1; kind <= 2; ++kind) {
        for (int i = 1; i <= MaxCandies; ++i) {
            candies[kind][i] = addScaled(numbered("Vending_Candy_%d.png", kind), CandyDrops[kind], 0);
            // All twenty candies exist from the start, but at scale 0 hits() never finds them;
            // releasePurchase() scales up those that were bought.
            candies[kind][i]->setScale(0);
        }
    }
    addScaled("Vending_Machine_1.png", {512, 384}, 4);
    for (int c = 1; c <= 3; ++c) coins[c] = addScaled(numbered("Vending_Coin_%d.png", c), CoinHomes[c], 4);
    for (int s = 1; s <= 2; ++s) coinSlots[s] = addScaled("VendingBox_coinboxtop.png", SlotPoints[s], 5);
    for (int b = UpperMinus; b <= LowerPlus; ++b) {
        const int sign = (b == UpperMinus || b == LowerMinus) ? 1 : 2;
        countButtons[b] = addScaled(numbered("Vending_sign_%d.png", sign), CountButtonPoints[b], 4);
    }
    const eng::Vec2 labelPoints[3] = {{}, {363, 347}, {363, 489}};
    for (int kind = 2; kind >= 1; --kind) {
        countLabels[kind] = eng::Label::createWithTTF("0", "Gotham-Black.otf", 15);
        countLabels[kind]->setColor({255, 255, 255});
        countLabels[kind]->setPosition(at(labelPoints[kind]));
        addChild(countLabels[kind], 4);
    }
    payLabel = eng::Label::createWithTTF("", "Gotham-Black.otf", 20);
    payLabel->setColor({255, 255, 255});
    payLabel->setPosition(at(PayLabelPoint));
    // The Done button covers the label until it is tapped; hidden till then, so the button shows its own word.
    payLabel->setVisible(false);
    addChild(payLabel, 4);
    doneButton = addScaled("Vending_Done.png", {366, 287}, 4);
    // One sprite plays whichever coin is dragged, with its texture changed at each pick; the three
    // coins at home never move.
    draggedCoinSprite = addScaled("dot.png", {0, 0}, 0);
    draggedCoinSprite->setPosition(FarAwayPosition);
    addScaled("Vending_CandyBox_1.png", CandyBoxPoint, 4);
    candyBoxFront = addScaled("Vending_CandyBox_2.png", CandyBoxPoint, 10);

    ringHint->ShowRoundHint(0.5f, at(CountButtonPoints[UpperPlus]));
    buildResultPopup();
    playVoiceLater("tap-on-the-plus-button.mp3", 0.5f);
    return true;
}

void VendingView::buildResultPopup() {
    resultPopup = eng::Layer::create();
    resultPopup->setScale(0);
    addChild(resultPopup, 99);
    addScaled("LevelComplete_Popup_Vending.png", {512, 384}, 0, resultPopup);
    eng::Label* thanks = createLabelWithDimension(resultPopup, "GothamMedium_0.ttf", 40,
                                                  "Thanks for Buying Candies from our Vending Machine! Visit Again.",
                                                  {650, 150}, 1, 1, at(512, 440));
    thanks->setColor({77, 77, 77});
    replayButton = addScaled("Vending_Replay.png", {512, 240}, 0, resultPopup);
    levelButton = addScaled("Vending_Level.png", {0, 240}, 0, resultPopup);
    // The side buttons stand two widths of the Level button from the middle: a width of 100 gives
    // x 312 and 712. That width is known only once the button exists, hence its first place at x
    // 0.
    const float w = levelButton->getContentSize().width;
    levelButton->setPosition(at(512 - 2 * w, 240));
    moreAppsButton = addScaled("Vending_MoreApps.png", {512 + 2 * w, 240}, 0, resultPopup);
}

bool VendingView::resultShown() const { return resultPopup->getScale() == 1.0f; }

eng::Rect VendingView::countButtonSquare(int button) const {
    const eng::Vec2 p = countButtons[button]->getPosition();
    const float w = countButtons[button]->getContentSize().width;
    return {p.x - 1.25f * w, p.y - 1.25f * w, 62, 62};
}

void VendingView::touchBegan(eng::Vec2 p) {
    if (resultShown()) {
        // The buttons are children of the popup, so the point must be in its space before hits()
        // compares boxes.
        const eng::Vec2 q = resultPopup->convertToNodeSpace(worldOf(p));
        eng::Sprite* buttons[3] = {replayButton, levelButton, moreAppsButton};
        for (int b = 0; b < 3; ++b) {
            if (!hits(buttons[b], q)) continue;
            buttons[b]->runAction(bounce(0.9f, 0.2f, 0.2f));
            levelCompleteRedirect(b + 1);
            return;
        }
        return;
    }

    // At least one candy chosen means amountDue is at least 1 when paying starts. pressDone() sets
    // isPaying, which also shuts the count buttons below for this same touch.
    if (hits(doneButton, p) && candiesLeft >= 1 && !isPaying) pressDone();

    // A candy dropped off the box stays selected and moves on with the next drag, unless this one picks another.
    bool picked = false;
    // Candies of one kind lie on one point, so the lowest index not yet boxed is taken first;
    // between kinds at equal index, kind 1 wins.
    for (int i = 1; i <= MaxCandies && isPaid && !picked; ++i) {
        for (int kind = 1; kind <= 2 && !picked; ++kind) {
            eng::Sprite* candy = candies[kind][i];
            if (!hits(candy, p) || candy->getOpacity() != 255) continue;
            picked = true;
            handHint->HideHandHint();
            isDraggingCandy = true;
            draggedCandyKind = kind;
            draggedCandyIndex = i;
            candy->setLocalZOrder(MaxZOrder);
        }
    }

    if (isPaying && !isPaid) {
        for (int c = 1; c <= 3; ++c) {
            if (!hits(coins[c], p)) continue;
            isDraggingCoin = true;
            handHint->HideHandHint();
            draggedCoin = c;
            // A coin still flying into a slot is already counted: the new drag cuts its flight short.
            draggedCoinSprite->stopAllActions();
            draggedCoinSprite->setOpacity(255);
            // The coin appears under the finger with the first move; a touch that ends without one
            // drops it from this parking place.
            draggedCoinSprite->setPosition(FarAwayPosition);
            draggedCoinSprite->setLocalZOrder(MaxZOrder);
            draggedCoinSprite->setTexture(numbered("Vending_Coin_%d.png", c));
            break;
        }
    }

    // Counts are frozen once Done is pressed: a change would work out amountDue afresh and forget
    // the coins already taken.
    for (int b = UpperMinus; b <= LowerPlus; ++b)
        if (countButtonSquare(b).containsPoint(p) && !isPaying) pressCountButton(b);
}

void VendingView::pressDone() {
    // An endless pulse may be running and would work against the shrink to 0. After 0.7 s the
    // button is gone and the label beneath shows the amount from the last count change.
    doneButton->stopAllActions();
    isPaying = true;
    payLabel->setVisible(true);
    doneButton->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2, 0.9f), eng::ScaleTo::create(0.1, 1.0f),
                                                eng::ScaleTo::create(0.4, 0.0f)));
    handHint->OneWayHint(0.5f, at(CoinHomes[2]), at(SlotPoints[1]));
    playVoice("drag-and-drop-total-coins-into.mp3");
}

void VendingView::pressCountButton(int b) {
    ringHint->HideRoundHint();
    countButtons[b]->runAction(bounce(0.8f, 0.2f, 0.1f));
    eng::audio().playEffect("counter_sound_clickbtn.mp3", false, 1, 0, 1);

    const int kind = (b == UpperMinus || b == UpperPlus) ? 2 : 1;
    int& count = kind == 2 ? candy2Count : candy1Count;
    const bool plus = b == UpperPlus || b == LowerPlus;
    if (plus) {
        // The limit covers both kinds together, so 6 and 4 is full. It also keeps the indexes in
        // releasePurchase() within 1 to 10.
        if (candiesLeft >= MaxCandies) {
            playVoice("oops-you-can-add-maximum.mp3");
            return;
        }
        ++count;
    } else {
        if (count < 1) return;
        if (b == UpperMinus && doneButton->getNumberOfRunningActions() == 0)
            doneButton->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::ScaleTo::create(0.3, 1.2f), eng::ScaleTo::create(0.1, 1.0f))));
        --count;
    }
    candiesLeft = candy1Count + candy2Count;
    // For example, 3 of kind 2 and 1 of kind 1 make 4 candies and 2 * 3 + 1 * 1 = 7 to pay.
    amountDue = CandyPrice[2] * candy2Count + CandyPrice[1] * candy1Count;
    payLabel->setString(numbered("PAY : %d$", amountDue));
    countLabels[kind]->setString(std::to_string(count));
}

eng::Sprite* VendingView::draggedCandy() const {
    // Both numbers start at 0, so there is no candy before the first pick.
    if (draggedCandyKind < 1 || draggedCandyKind > 2 || draggedCandyIndex < 1 || draggedCandyIndex > MaxCandies)
        return nullptr;
    return candies[draggedCandyKind][draggedCandyIndex];
}

void VendingView::touchMoved(eng::Vec2 p) {
    if (resultShown()) return;
    if (isDraggingCoin)
        draggedCoinSprite->setPosition(p);
    else if (isDraggingCandy)
        if (eng::Sprite* candy = draggedCandy()) candy->setPosition(p);
}

void VendingView::touchEnded(eng::Vec2) {
    if (resultShown()) return;
    if (isDraggingCandy) dropCandy();
    if (isDraggingCoin) dropCoin();
}

void VendingView::dropCandy() {
    eng::Sprite* candy = draggedCandy();
    if (!candy || !meet(candy, candyBoxFront)) return;
    --candiesLeft;
    isDraggingCandy = false;
    // 8 lies between the machine at 4 and the box front at 10, so the candy drops in behind the
    // front.
    candy->setLocalZOrder(8);
    // Opacity 254 marks a boxed candy: it is never picked, nor counted, again.
    candy->setOpacity(254);
    candy->runAction(eng::Sequence::create(eng::MoveTo::create(0.3, at(BoxMouth)),
                                           eng::JumpTo::create(0.5, at(BoxPlaces[draggedCandyIndex]), 100, 1)));
    if (candiesLeft != 0) return;
    praiseVocal = eng::randomInt(4, 7);
    playVoiceLater(numbered("Random_vocal_%d.mp3", praiseVocal), 0.1f);
    // The last candy needs 0.8 s to land; the wait of 1 s lets it settle before the popup grows.
    resultPopup->runAction(eng::Sequence::create(eng::DelayTime::create(1.0), eng::ScaleTo::create(0.5, 1.0f)));
}

void VendingView::dropCoin() {
    isDraggingCoin = false;
    const int v = CoinWorth[draggedCoin];
    const int slot = meet(draggedCoinSprite, coinSlots[1]) ? 1 : meet(draggedCoinSprite, coinSlots[2]) ? 2 : 0;
    if (slot == 0) {
        flyCoinHome(false);
    } else {
        // Slot 1 holds every touch until its coin has landed or flown back.
        if (slot == 1) TouchOff();
        draggedCoinSprite->setOpacity(253);
        // A coin worth more than what is due flies home, so amountDue never falls below 0: with 7
        // due, a 5 leaves 2, another 5 is returned, and a 2 ends it.
        if (amountDue >= v) {
            amountDue -= v;
            acceptCoin(SlotEntryX[slot]);
        } else {
            flyCoinHome(true);
        }
    }
    // The candies are released while the last coin is still in flight. isPaid then bars further
    // coins, so this happens once.
    if (amountDue == 0 && !isPaid) releasePurchase();
}

// amountDue must be lowered before the call, as the label is written from it. Halfway the coin
// goes to z 4, beneath the slot pictures at 5, so it seems to fall inside.
void VendingView::acceptCoin(float slotX) {
    payLabel->setString(numbered("PAY : %d$", amountDue));
    draggedCoinSprite->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.5, at(slotX, SlotAboveY)),
        eng::CallFunc::create([this] { draggedCoinSprite->setLocalZOrder(4); }),
        eng::JumpTo::create(0.5, at(slotX, SlotInsideY), 50, 1), eng::CallFunc::create([this] { parkCoin(true); })));
}

void VendingView::flyCoinHome(bool touchesOn) {
    draggedCoinSprite->runAction(
        eng::Sequence::create(eng::MoveTo::create(0.5, at(CoinHomes[draggedCoin])),
                              eng::CallFunc::create([this, touchesOn] { parkCoin(touchesOn); })));
}

void VendingView::parkCoin(bool touchesOn) {
    draggedCoinSprite->setOpacity(0);
    draggedCoinSprite->setPosition(FarAwayPosition);
    draggedCoinSprite->setOpacity(255);
    // This undoes the TouchOff() of dropCoin(), so every drop on slot 1 has to end here with
    // touchesOn true.
    if (touchesOn) TouchOn();
}

void VendingView::releasePurchase() {
    for (int i = 1; i <= candy1Count; ++i) candies[1][i]->setScale(sx, sy);
    for (int i = 1; i <= candy2Count; ++i) candies[2][i]->setScale(sx, sy);
    const eng::Vec2 from = candy2Count > 0 ? CandyDrops[2] : CandyDrops[1];
    handHint->OneWayHint(0.5f, at(from), at(CandyBoxPoint));
    isPaid = true;
    eng::audio().stopEffect(static_cast<unsigned>(AudioID));
    playVoiceLater("drag-and-drop-candies-into-the.mp3", 1.0f);
    // The fronts slide up over 2 s and uncover the candies; sy turns the layout distance of 100
    // into a screen distance.
    for (int t = 1; t <= 2; ++t) trayFronts[t]->runAction(eng::MoveBy::create(2.0, {0, 100 * sy}));
}

void VendingView::backKey() { PlayScene::openExitPopup(this, 101); }

void VendingView::levelCompleteRedirect(int button) {
    switch (button) {
        case 1:
            leaveTo("VendingView", 0.5f);
            break;
        case 2:
            leaveTo("ChooseLevelScreen", 0.5f);
            break;
        case 3:
            GameApplication::ShowMore();
            break;
        default:
            break;
    }
}

void VendingView::playVoice(const std::string& file) {
    eng::audio().stopEffect(static_cast<unsigned>(AudioID));
    AudioID = static_cast<int>(eng::audio().playEffect(file, false, 1, 0, 1));
}

void VendingView::playVoiceLater(const std::string& file, float delay) {
    // The file name is captured by value, since the caller's string may be a temporary that is
    // gone when the delay ends.
    runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([file] { playVoice(file); })));
}
