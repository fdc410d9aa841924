/*
 * Plays the till as a chain of steps for one unit after another: the scanner is dragged to the
 * price tag, the price is typed and confirmed, and the unit is dragged into the bag. build turns
 * the cart into one entry per piece, and currentUnit says which of them is being served. Touches
 * are steered by keypadEnabled, readyToBag, the two dragging flags and the opacity of scanner and
 * unit, while most steps hand over through callbacks at the end of an animation. After the last
 * unit, or at once for an empty cart, reachEnd leaves only the pay key, which opens PayBillView.
 */
#include "checkout/CounterView.hpp"

#include <cstdio>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/ExitPopoupView.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/Hint.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/ShopCatalogue.hpp"

TILLOMAT_REGISTER_SCENE(CounterView);

namespace {

constexpr const char* kFont = "Gotham-Black.otf";
// These points, like the key points below, are in design coordinates and must be multiplied by sx
// and sy when used.
constexpr eng::Vec2 kBoardHidden{-500, 108};
constexpr eng::Vec2 kBoardShown{190, 108};
// Twelve landing points in the bag's own space; later positions reuse them.
constexpr eng::Vec2 kBagSlots[12] = {{70, 65},   {108, 65},  {148, 65}, {187, 65}, {60, 112}, {118, 124},
                                     {161, 122}, {208, 123}, {92, 111}, {160, 99}, {58, 114}, {111, 79}};
// The order is the key's meaning in pressKeypad: indexes 0 to 8 type 1 to 9, index 9 types 0, and
// the last four are the function keys.
constexpr eng::Vec2 kKeyPoints[CounterView::KeyCount] = {{862, 492}, {902, 492}, {942, 492}, {862, 452}, {902, 452},
                                                         {942, 452}, {862, 410}, {902, 410}, {942, 410}, {902, 370},
                                                         {732, 388}, {792, 388}, {862, 370}, {942, 370}};

std::string format(const char* pattern, int value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

eng::Label* blackLabel(const std::string& text, const char* font, float size) {
    auto* label = eng::Label::createWithTTF(text, font, size);
    label->setColor(eng::Color3B::BLACK);
    return label;
}

}  // namespace

eng::Scene* CounterView::createScene() { return game::layerScene<CounterView>(); }

SceneSetup CounterView::sceneSetup() const {
    SceneSetup s;
    s.className = "CounterView";
    s.steps = {SetupStep::RectAds,       SetupStep::KeyListener, SetupStep::ScreenName, SetupStep::Overlay,
               SetupStep::BannerSqueeze, SetupStep::Tag,         SetupStep::ClearGates};
    s.screenName = "CounterView";
    s.gates = {GateLoading | GateExit | GateSetting, GateExit | GateSetting, GateExit | GateSetting};
    return s;
}

bool CounterView::build() {
    auto scaled = [this](const std::string& file) {
        auto* s = eng::Sprite::create(file);
        s->setScale(sx, sy);
        return s;
    };
    currentUnit = 1;

    // Either hint layer may be null, so each later use of them tests the pointer first.
    roundHintLayer = Hint::create();
    if (roundHintLayer) {
        if (roundHintLayer->hintRing) roundHintLayer->hintRing->setColor(eng::Color3B(255, 0, 0));
        addChild(roundHintLayer, MaxZOrder);
    }
    handHintLayer = Hint::create();
    if (handHintLayer) addChild(handHintLayer, MaxZOrder);

    // A level outside the price table has no cart to read.
    if (whichLevel >= 1 && whichLevel * 100 + 50 < 10000) {
        // Adds one entry per piece, in order of kind: two of kind 1 and one of kind 4 append 1, 1,
        // 4, and a quantity of 0 adds nothing.
        for (int k = 1; k <= 50; ++k)
            for (int q = 0; q < itemQuantity[whichLevel * 100 + k]; ++q) unitKinds.push_back(k);
    }
    // Units are numbered from 1 and entry 0 stands for none, so it is taken off the size. An empty
    // cart gives 0.
    unitCount = static_cast<int>(unitKinds.size()) - 1;

    auto* background = scaled("CounterView_Bg_1.png");
    background->setPosition(at(512, 384));
    addChild(background);

    exitButton = scaled("PreBtn_Red.png");
    exitButton->setPosition(at(60, 620));
    addChild(exitButton, 50);
    moreButton = scaled("more_Games.png");
    moreButton->setPosition(at(160, 620));
    addChild(moreButton, 50);
    moreButton->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.7, 0.95f), eng::ScaleTo::create(1, 1.1f), eng::DelayTime::create(0.5))));

    auto* table1 = scaled("CounterView_table_1.png");
    table1->setPosition(at(309, 262));
    addChild(table1);
    auto* table2 = scaled("CounterView_table_2.png");
    table2->setAnchorPoint({1, 0.5f});
    table2->setPosition(at(532, 260));
    addChild(table2);
    auto* table4 = scaled("CounterView_table_4.png");
    table4->setPosition(at(200, 260));
    addChild(table4);

    auto* foreground = scaled("CounterView_Bg_2.png");
    foreground->setPosition(at(512, 384));
    addChild(foreground);
    auto* machine = scaled("CounterMachine.png");
    machine->setPosition(at(828, 423));
    addChild(machine);

    const eng::Vec2 lightPoints[3] = {at(768, 461), at(768, 461), at(715, 461)};
    // Light 1 stays on. Lights 0 and 2 are shown only while scanCurrentUnit runs.
    for (int i = 0; i < 3; ++i) {
        barcodeSprites[i] = scaled(format("barcode_%d.png", i + 1));
        barcodeSprites[i]->setVisible(false);
        barcodeSprites[i]->setPosition(lightPoints[i]);
        addChild(barcodeSprites[i], 2);
    }
    barcodeSprites[1]->setVisible(true);
    // The sweep is started once and left running; scanning only shows and hides this light.
    barcodeSprites[2]->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(2, at(820, 461)), eng::MoveTo::create(2, at(715, 461)))));

    for (int i = 0; i < KeyCount; ++i) {
        keyPositions[i] = at(kKeyPoints[i].x, kKeyPoints[i].y);
        // The highlight is also the key's touch area: pressKeypad tests its bounding box even
        // while the picture is hidden. Setting its scale to 0 therefore disables the key.
        keyHighlights[i] = scaled(i == NextKey || i == LastKey ? "Counter_Click_2.png" : "Counter_Click_1.png");
        keyHighlights[i]->setVisible(false);
        keyHighlights[i]->setPosition(keyPositions[i]);
        addChild(keyHighlights[i], 2);
    }
    // The pay key has no area until every unit is bagged.
    keyHighlights[PayKey]->setScale(0);

    scanner = scaled("CounterScanner1.png");
    scanner->setPosition(at(scannerHome.x, scannerHome.y));
    addChild(scanner, 10);

    displayLabel = blackLabel("0", kFont, 20);
    displayLabel->setPosition(at(897, 582));
    addChild(displayLabel, 2);
    totalLabel = blackLabel(format("%d", baggedTotal), kFont, 20);
    totalLabel->setPosition(at(908, 289));
    addChild(totalLabel, 2);

    // All units are made now and wait at the start point; nextUnit brings them in one at a time.
    // unitPrice checks its argument against unitCount, so the count has to be set before this
    // loop.
    for (int n = 1; n <= unitCount; ++n) {
        int k = unitKinds[n];
        auto* unit = scaled(ShopCatalogue::tillPicture(whichLevel, k));
        unit->setPosition(at(unitStart.x, unitStart.y));
        addChild(unit, 2);
        auto* tag = scaled("Baby_Tag.png");
        eng::Size us = unit->getContentSize();
        tag->setPosition(us.width / 2 + 23, us.height / 2);
        // The tag is a child of the unit and the label a child of the tag, so both follow every
        // move of the unit.
        unit->addChild(tag, 2);
        auto* price = blackLabel(format("$%d", unitPrice(n)), "tt0142m.ttf", 17);
        price->setRotation(28);
        // The price stays invisible until the scan has finished and fades it in.
        price->setOpacity(0);
        eng::Size ts = tag->getContentSize();
        price->setPosition(ts.width / 2 + 3, ts.height / 2 + 5);
        tag->addChild(price, 2);
        // The three lists grow together and are read with the same unit number n.
        unitSprites.push_back(unit);
        unitTags.push_back(tag);
        unitPriceLabels.push_back(price);
    }
    if (unitCount > 0)
        unitSprites[1]->runAction(eng::EaseBackOut::create(eng::MoveTo::create(1, at(scanSpot.x, scanSpot.y))));

    bagBack = scaled("SpiceView_bag_1.png");
    bagFront = scaled("SpiceView_bag_2.png");
    for (auto* bag : {bagBack, bagFront}) {
        bag->setPosition(at(1500, 100));
        addChild(bag, 6);
        bag->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.5), eng::EaseBackOut::create(eng::MoveTo::create(0.5, at(bagHome.x, bagHome.y)))));
    }
    // The front of the bag is drawn at 20 and the back at 6. A dropped unit gets 18, so it appears
    // between them, inside the bag.
    bagFront->setLocalZOrder(20);
    // bagPoints is filled from index 1, so n is shifted before the remainder is taken: point 13
    // reuses the first slot.
    for (int n = 1; n <= BagPointCount; ++n) bagPoints[n] = kBagSlots[(n - 1) % 12];

    noteBoard = scaled("cartfull.png");
    noteBoard->setPosition(at(-500, 71));
    addChild(noteBoard, MaxZOrder);

    if (unitCount == 0) {
        // Nothing to scan: the till opens on its end, where only the pay key is left.
        scanner->setOpacity(254);
        displayLabel->setString(format("= %d$", baggedTotal));
        reachEnd();
        return true;
    }

    // The first note speaks once it has slid in, and points the child from the scanner to the unit.
    showNote(1, false);
    // The one second matches showNote's delay of 0.5 plus its slide of 0.5. This must come after
    // showNote, which stops whatever the board is running.
    noteBoard->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::CallFunc::create([this] {
                                                   eng::audio().stopAllEffects();
                                                   eng::audio().playEffect("counter_sound_1.mp3");
                                                   // A child who has already picked up the scanner
                                                   // needs no hint, and one shown now would come after
                                                   // touchBegan's call to hide it.
                                                   if (handHintLayer && !scannerPickedUp)
                                                       handHintLayer->OneWayHint(1, eng::Vec2(599 * sx, 287 * sy),
                                                                                 eng::Vec2(237 * sx, 320 * sy));
                                               })));
    return true;
}

void CounterView::showFullAds() { eng::callHost(FixedHostClassPath, "showInterstitial", "()V"); }

int CounterView::unitPrice(int n) const {
    // Numbers outside 1 to unitCount cost 0, so a call before the first or after the last unit
    // reads no table.
    if (n < 1 || n > unitCount) return 0;
    return itemPrice[whichLevel * 100 + unitKinds[n]];
}

std::string CounterView::currentPriceText() const { return format("%d", unitPrice(currentUnit)); }

eng::Vec2 CounterView::tagPointInLayer(int n, eng::Vec2 offset) const {
    // The tag's position is in the unit's space, so it goes through world space to reach the
    // layer's. The offset is added before that and is thus in the unit's space too.
    eng::Vec2 world = unitSprites[n]->convertToWorldSpace(unitTags[n]->getPosition() + offset);
    return convertToNodeSpace(world);
}

// Slides the board in from the left with the picture of the given note. Anything still queued on
// the board is dropped, including the opening note's sound and hint. Notes run from 1 to 5.
void CounterView::showNote(int note, bool playNow) {
    // Indexed by note, and the file numbers don't follow it: note 3 plays sound 4, note 4 plays
    // sound 6. Entry 0 is null, so note 0 must not be played.
    static const char* const sounds[6] = {nullptr,
                                          "counter_sound_1.mp3",
                                          "counter_sound_2.mp3",
                                          "counter_sound_4.mp3",
                                          "counter_sound_6.mp3",
                                          "counter_sound_5.mp3"};
    noteBoard->stopAllActions();
    noteBoard->setTexture(format("counter_note_%d.png", note));
    noteBoard->setPosition(kBoardHidden.x * sx, kBoardHidden.y * sy);
    noteBoard->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5),
        eng::EaseBackOut::create(eng::MoveTo::create(0.5, eng::Vec2(kBoardShown.x * sx, kBoardShown.y * sy)))));
    if (playNow) {
        eng::audio().stopAllEffects();
        eng::audio().playEffect(sounds[note]);
    }
}

void CounterView::bounce(eng::Node* button, float to) {
    button->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.2, to * sx, to * sy), eng::ScaleTo::create(0.1, sx, sy)));
}

void CounterView::openExitPopup() { PlayScene::openExitPopup(this, 101); }

void CounterView::backKey() { openExitPopup(); }

void CounterView::touchBegan(eng::Vec2 point) {
    // The scanner is tested first and wins where it overlaps something else. Opacity serves as the
    // lock: 255 is free, 254 is on its way or done with this unit.
    if (scanner->getBoundingBox().containsPoint(point) && scanner->getOpacity() == 255) {
        eng::audio().playEffect("tool_pick_up.mp3");
        if (handHintLayer) handHintLayer->HideHandHint();
        scannerPickedUp = true;
        scannerDragging = true;
        return;
    }
    if (exitButton->getBoundingBox().containsPoint(point)) {
        bounce(exitButton, 0.9f);
        openExitPopup();
        return;
    }
    if (moreButton->getBoundingBox().containsPoint(point)) {
        moreButton->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2, 0.9f * sx, 0.9f * sy),
                                                    eng::ScaleTo::create(0.1, sx, sy),
                                                    eng::CallFunc::create([] { GameApplication::ShowMore(); })));
        return;
    }
    // A unit can be picked up only after its price was confirmed, and no longer once
    // bagCurrentUnit has set its opacity to 254.
    if (hasCurrentUnit() && readyToBag) {
        eng::Sprite* unit = unitSprites[currentUnit];
        if (unit->getBoundingBox().containsPoint(point) && unit->getOpacity() == 255) {
            eng::audio().playEffect("tool_pick_up.mp3");
            // The finger takes over from a move back to the spot that may still run.
            unit->stopAllActions();
            unit->setLocalZOrder(MaxZOrder);
            unitDragging = true;
        }
    }
    // This is also reached after picking up a unit, but pressKeypad returns at once while
    // readyToBag is set, so one touch can't do both.
    pressKeypad(point);
}

void CounterView::touchMoved(eng::Vec2 point) {
    if (unitDragging && hasCurrentUnit()) unitSprites[currentUnit]->setPosition(point);
    if (scannerDragging) {
        scanner->setPosition(point);
        // The test runs on each move. scanCurrentUnit clears scannerDragging, so a drag starts one
        // scan and the later lift of the finger does nothing to the scanner.
        if (hasCurrentUnit() && scanner->getBoundingBox().containsPoint(tagPointInLayer(currentUnit, {0, 0})))
            scanCurrentUnit();
    }
}

void CounterView::touchEnded(eng::Vec2) {
    if (scannerDragging) {
        eng::audio().playEffect("put.mp3");
        // Dropped away from a tag, the scanner is locked while it glides home; the instant FadeIn
        // at the end brings it back to 255, ready for another try.
        scanner->setOpacity(254);
        scannerDragging = false;
        scanner->setTexture("CounterScanner1.png");
        scanner->runAction(eng::Sequence::create(
            eng::MoveTo::create(0.5, eng::Vec2(scannerHome.x * sx, scannerHome.y * sy)), eng::FadeIn::create(0)));
    } else if (unitDragging) {
        eng::audio().playEffect("put.mp3");
        unitDragging = false;
        if (!hasCurrentUnit()) return;
        eng::Sprite* unit = unitSprites[currentUnit];
        // Any overlap of the unit with the front of the bag counts as a hit, wherever the finger
        // is.
        if (unit->getBoundingBox().intersectsRect(bagFront->getBoundingBox())) {
            bagCurrentUnit();
        } else {
            unit->setLocalZOrder(18);
            // A miss sends the unit back to the scan spot. readyToBag stays set, so it can be
            // picked up again without typing the price anew.
            unit->runAction(eng::MoveTo::create(0.5, eng::Vec2(scanSpot.x * sx, scanSpot.y * sy)));
        }
    }
}

// The unit number is copied into the callbacks below, so the whole sequence works for the unit it
// began with.
void CounterView::scanCurrentUnit() {
    const int n = currentUnit;
    barcodeSprites[0]->setVisible(true);
    barcodeSprites[2]->setVisible(true);
    // The scanner stays locked after it has returned home, until nextUnit unlocks it; a unit can't
    // be scanned twice.
    scanner->setOpacity(254);
    scannerDragging = false;

    eng::Label* price = unitPriceLabels[n];
    eng::Sprite* scannerSprite = scanner;
    auto beep = eng::Sequence::create(
        eng::CallFunc::create([] {
            eng::audio().stopAllEffects();
            eng::audio().playEffect("counter_sound_scanner.mp3");
        }),
        eng::Animate::create(eng::Animation::create({"CounterScanner2.png", "CounterScanner1.png"}, 0.3f)));
    scanner->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.5, tagPointInLayer(n, {0, -50})), eng::Repeat::create(beep, 4),
        eng::CallFunc::create([price, scannerSprite] {
            price->runAction(eng::FadeIn::create(0.5));
            scannerSprite->setTexture("CounterScanner1.png");
        }),
        eng::MoveTo::create(0.5, eng::Vec2(scannerHome.x * sx, scannerHome.y * sy)), eng::CallFunc::create([this, n] {
            barcodeSprites[0]->setVisible(false);
            barcodeSprites[2]->setVisible(false);
            // Note 2 is shown while more units follow and note 3 for the last one, the same split
            // that decides between the next and the last key in confirm.
            showNote(n < unitCount ? 2 : 3);
            // The keys open for this unit's price only now, whatever happened before.
            readyToBag = false;
            keypadEnabled = true;
        })));
}

void CounterView::pressKeypad(eng::Vec2 point) {
    // The keys work from the end of a scan until the right confirmation, and again for the pay key
    // at the end. reachEnd has to clear readyToBag, or this line would block paying.
    if (!keypadEnabled || readyToBag) return;
    for (int i = 0; i < KeyCount; ++i) {
        if (!keyHighlights[i]->getBoundingBox().containsPoint(point)) continue;
        eng::audio().stopAllEffects();
        eng::audio().playEffect("counter_sound_clickbtn.mp3");
        keyHighlights[i]->runAction(
            eng::Sequence::create(eng::Show::create(), eng::DelayTime::create(0.1), eng::Hide::create()));
        // The digit is one more than the index, so index 4 types 5.
        if (i <= 8) {
            pressDigit(i + 1);
        } else if (i == 9) {
            pressDigit(0);
        } else if (i == NextKey || i == LastKey) {
            confirm(i == LastKey);
        } else if (i == PayKey) {
            leave([this] {
                if (roundHintLayer) roundHintLayer->HideRoundHint();
                keypadEnabled = false;
                game::replaceScene("PayBillView", 0.5f);
            });
        } else {
            // The remaining function key clears the typed amount.
            priceText = "0";
            displayLabel->setString(priceText);
        }
        return;
    }
}

void CounterView::pressDigit(int digit) {
    // Eight digits are the limit; further presses change nothing until the amount is cleared.
    if (priceText.size() >= 8) return;
    // The first digit replaces the lone 0, so 1 and then 2 give "12" and not "012". That matters
    // because the amount is compared with the price as text.
    if (priceText == "0")
        priceText = std::to_string(digit);
    else
        priceText += std::to_string(digit);
    displayLabel->setString(priceText);
    // For a price of 12, the 1 ends here and the 2 goes on to the hint. A match only points out
    // the key to press; confirm still makes its own check.
    if (!hasCurrentUnit() || priceText != currentPriceText()) return;
    if (wrongNoteShown) {
        wrongNoteShown = false;
        noteBoard->stopAllActions();
        noteBoard->runAction(
            eng::EaseBackOut::create(eng::MoveTo::create(0.5, eng::Vec2(kBoardHidden.x * sx, kBoardHidden.y * sy))));
    }
    if (roundHintLayer)
        roundHintLayer->ShowRoundHint(0.5f, currentUnit < unitCount ? keyPositions[NextKey] : keyPositions[LastKey]);
}

void CounterView::confirm(bool lastKey) {
    // With three units, the next key is right for units 1 and 2 and the last key only for unit 3.
    // The wrong key is refused even if the amount is right.
    bool rightKey = lastKey ? currentUnit == unitCount : currentUnit < unitCount;
    if (!hasCurrentUnit() || !rightKey || priceText != currentPriceText()) {
        wrongConfirmation();
        return;
    }
    eng::audio().stopAllEffects();
    eng::audio().playEffect("counter_sound_3.mp3");
    if (roundHintLayer) roundHintLayer->HideRoundHint();
    // From here touchBegan lets the unit be dragged.
    readyToBag = true;
    // The keys stay shut until the next unit has been scanned.
    keypadEnabled = false;
    unitSprites[currentUnit]->runAction(
        eng::EaseBackIn::create(eng::MoveTo::create(0.5, eng::Vec2(bagWaitSpot.x * sx, bagWaitSpot.y * sy))));
}

void CounterView::wrongConfirmation() {
    // Remembers that the error note is up, so pressDigit can slide it away once the right amount
    // is typed. The keys stay open for another try.
    wrongNoteShown = true;
    priceText = "0";
    displayLabel->setString(priceText);
    // The red marker stays on the key that is right for this unit.
    showNote(4);
}

void CounterView::bagCurrentUnit() {
    const int n = currentUnit;
    // The amount typed for confirm is still there, because the keys have been shut since. It is
    // cleared in nextUnit, after the unit has landed.
    if (priceText != currentPriceText()) return;
    eng::audio().stopAllEffects();
    eng::audio().playEffect("counter_sound_itemcart.mp3");
    baggedTotal += unitPrice(n);
    totalLabel->setString(format("%d", baggedTotal));

    eng::Sprite* unit = unitSprites[n];
    unit->setLocalZOrder(18);
    // Stops a second pick-up while the unit jumps, so its price can't be added twice.
    unit->setOpacity(254);
    // The points are in the bag's space and are converted through world space to the layer's. The
    // remainder keeps the index between 1 and BagPointCount, so later units share landing points.
    eng::Vec2 landing = convertToNodeSpace(bagBack->convertToWorldSpace(bagPoints[(n - 1) % BagPointCount + 1]));
    // For the last unit readyToBag stays set until reachEnd clears it after the jump; the keys are
    // still shut during that time.
    const bool last = n == unitCount;
    if (last) {
        displayLabel->setString(format("= %d$", baggedTotal));
        if (roundHintLayer) roundHintLayer->HideRoundHint();
    } else {
        readyToBag = false;
    }
    unit->runAction(eng::Sequence::create(eng::JumpTo::create(1, landing, 150, 1), eng::ScaleTo::create(0.2, 0.7f),
                                          eng::CallFunc::create([this, last] {
                                              if (last)
                                                  reachEnd();
                                              else
                                                  nextUnit();
                                          })));
}

void CounterView::nextUnit() {
    priceText = "0";
    displayLabel->setString(priceText);
    // The number moves on only here, after the jump, so everything up to the landing still refers
    // to the bagged unit.
    currentUnit += 1;
    eng::audio().stopAllEffects();
    eng::audio().playEffect("counter_sound_itemCome.mp3");
    if (!hasCurrentUnit()) return;
    eng::Sprite* unit = unitSprites[currentUnit];
    unit->setPosition(unitStart.x * sx, unitStart.y * sy);
    unit->runAction(eng::Sequence::create(
        eng::EaseBackOut::create(eng::MoveTo::create(1, eng::Vec2(scanSpot.x * sx, scanSpot.y * sy))),
        eng::CallFunc::create([this, unit] {
            // The scanner is unlocked only when the unit has arrived, so a unit still sliding in
            // can't be scanned. The keys stay shut until that scan ends.
            scanner->setOpacity(255);
            unit->setOpacity(255);
            keypadEnabled = false;
            showNote(1);
        })));
}

void CounterView::reachEnd() {
    // One past the last unit, so unitPrice gives 0 from now on.
    currentUnit = unitCount + 1;
    readyToBag = false;
    // All keys lose their touch area first and the pay key then gets its own back; the other order
    // would remove that one too.
    for (auto* key : keyHighlights) key->setScale(0);
    keyHighlights[PayKey]->setScale(sx, sy);
    keypadEnabled = true;
    if (roundHintLayer) {
        roundHintLayer->HideRoundHint();
        roundHintLayer->ShowRoundHint(0.5f, keyPositions[PayKey]);
    }
    // Replaces whatever note is on the board with the closing one.
    showNote(5);
}
