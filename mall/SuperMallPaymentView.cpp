/*
 * Runs a till as a chain of steps held in payStep: scanning the goods, choosing cash or card,
 * paying, and taking the receipt. nextStep sets the step and schedules PlayFunction, which
 * performs its entry actions; the touch methods act according to the same payStep, and HintFunc
 * draws its hint. During scanning, update carries the goods to the scan place and then unschedules
 * itself until scanGood restarts it. The scanned goods build up mallBill, from which the notes are
 * laid out. Both ways of paying meet in endPayment, which counts the customer and opens the result
 * popup.
 */
#include "mall/SuperMallPaymentView.hpp"

#include <cmath>
#include <string>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "mall/MallCash.hpp"
#include "mall/MallScene.hpp"
#include "mall/SuperMallCompletePopup.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/Hint.hpp"
#include "shell/Particle.hpp"
#include "shell/SceneKit.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/TextToSpeechController.hpp"
#include "shell/Toolkit.hpp"
#include "shell/setting_penal.hpp"

TILLOMAT_REGISTER_SCENE(SuperMallPaymentView);

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr eng::Vec2 CardReaderPoint{560, 493};
constexpr eng::Vec2 SwipeHintEnd{561, 184};
constexpr eng::Vec2 PaidBurstPoint{543, 336};
constexpr eng::Vec2 NoteHintStart{683, 487};

std::string numbered(const std::string& prefix, int n) { return MallScene::numbered(prefix, n); }

// The goods of each mall shop on the belt: how many and the height they ride at.
struct ShopGoods {
    int count;
    float y;
};
// Indexed by shop number, so shop 3 has three goods at height 190. Entry 0 stands for an unknown
// shop and has no goods, which makes spawnScanObjects go straight to the payment choice.
constexpr std::array<ShopGoods, 6> Goods{{{0, 0}, {6, 176}, {4, 190}, {3, 190}, {7, 171}, {5, 171}}};

// Dresses carrier n of the shop with that good's pictures.
void dressGood(eng::Sprite* carrier, int shop, int n) {
    eng::Size c = carrier->getContentSize();
    eng::Vec2 mid(c.width / 2, c.height / 2);
    auto child = [](eng::Node* parent, const std::string& file, eng::Vec2 at, int z, float scale = 1) {
        eng::Sprite* s = createSprite(parent, file, scale, scale, at);
        s->setLocalZOrder(z);
        return s;
    };
    switch (shop) {
        case 1: {
            eng::Sprite* bag = child(carrier, numbered("BakeryView_Bag_", n), mid, -1);
            eng::Size b = bag->getContentSize();
            child(bag, "BakeryView_Bag_Back.png", {b.width / 2, b.height / 2}, -5);
            child(bag, numbered("BakeryView_Bread_", n), {b.width / 2, b.height - 20}, -1, n == 1 ? 0.8f : 1);
            break;
        }
        case 2: {
            eng::Sprite* front = child(carrier, "CandyPacking_Candy_Black_Close.png", mid, -1);
            eng::Size f = front->getContentSize();
            eng::Sprite* back = child(front, "CandyPacking_Candy_Black_Back.png", {f.width / 2, f.height / 2}, -5);
            // The same six points as BagSlots in SuperMallCandyPacking, so a bag at the till looks
            // like one filled there. The kinds run 2, 3, 4 and so on from i % 4 + 1, starting with
            // 1 for i = 0.
            const eng::Vec2 places[] = {{120, 36}, {100, 36}, {80, 36}, {60, 36}, {105, 65}, {65, 65}};
            for (int i = 0; i < 6; ++i) child(back, numbered("CandyPacking_Candy_", i % 4 + 1), places[i], -2);
            break;
        }
        case 3: {
            eng::Sprite* box = child(carrier, "ClothChange_Box-" + std::to_string(n) + "-Back.png",
                                     {c.width / 2, c.height / 2 - 20}, -1);
            eng::Size b = box->getContentSize();
            child(box, "ClothChange_Box-" + std::to_string(n) + "-Top.png", {b.width / 2, b.height / 2}, -1);
            break;
        }
        case 4: {
            eng::Sprite* bag = child(carrier, "ToolsView_Plastic_Bag.png", mid, -1);
            eng::Size b = bag->getContentSize();
            child(bag, "ToolsView_Tool-" + std::to_string(n) + ".png", {b.width / 2, b.height / 2}, -1);
            break;
        }
        case 5:
            child(carrier, numbered("VegetableCatch_Fruit_Pack_", n), {c.width / 2, c.height / 2 + 40}, -1);
            break;
        default:
            break;
    }
}

}  // namespace

eng::Scene* SuperMallPaymentView::createScene() { return playScene<SuperMallPaymentView>(); }

SceneSetup SuperMallPaymentView::sceneSetup() const { return MallScene::setup("SuperMallPaymentView"); }

bool SuperMallPaymentView::build() {
    // Nothing is built when this check fails; the methods below use hintLayer and settingPanel
    // without a null test of their own.
    if (!MallScene::hasSharedLayers(this)) return false;
    createSprite(this, "Mall_Counter_BG.png", 1, 1, {512, 384});
    createSprite(this, "SM_Payment_Ch.png", 1, 1, {500, 476});
    // Both bubbles stay at scale zero until the Choose step, and touchBegan accepts one only at
    // full scale.
    cashBubble = createSprite(this, "SM_Payment_Cash-Thinking-Pop-up.png", 0, 0, {650, 639});
    cardBubble = createSprite(this, "SM_Payment_Card-Thinking-option.png", 0, 0, {346, 636});
    createSprite(this, "SM_Payment_Counter.png", 1, 1, {291, 371});
    tillDisplay = createLabel(this, "Heavitas.ttf", 45, "00.00", {168, 501});
    tillDisplay->setColor(eng::Color3B::GREEN);
    createSprite(this, "Mall_Payment_Scroll-Counterd.png", 1, 1, {512, 120});
    belts = {createSprite(this, "Mall_Payment_Scroll.png", 1, 1, {512, 168.5f}),
             createSprite(this, "Mall_Payment_Scroll.png", 1, 1, {1536, 168.5f})};
    scanner = createSprite(this, "SM_Payment_Scanner.png", 1, 1, ScannerHome);
    scanner->setLocalZOrder(20);
    scanLight = createSprite(this, "SM_Payment_Red-Light.png", 1, 1, {659, 261});
    scanLight->setLocalZOrder(20);
    scanLight->setVisible(false);
    // The marker waits at FarAwayPosition whenever no good is to be turned; update brings it to
    // the good and touchMoved sends it away again.
    turningMarker = createSprite(this, "SM_Payment_product-rotation.png", 1.25f, 1.25f, FarAwayPosition);
    turningMarker->setLocalZOrder(20);
    turningMarker->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::RotateBy::create(1, 5), eng::RotateBy::create(1, -2.5f), eng::RotateBy::create(1, 5))));

    cashLayer = eng::Layer::create();
    cashLayer->setScale(0);
    addChild(cashLayer, 50);
    createSprite(cashLayer, "Mall_Counter_pop-up.png", 1, 1, {512, 384});
    drawer = createSprite(cashLayer, "Mall_Counter_Close.png", 1, 1, {388, 334});
    // A vertical scale of zero means not yet printed, and takeReceipt relies on that.
    cashReceipt = createSprite(cashLayer, "Mall_Counter_Receipt.png", 1, 0, {653, 311});
    createSprite(cashLayer, "Mall_Counter_Receipt-Machine-Cash.png", 1, 1, {666, 256});
    cashDisplay = createLabel(cashLayer, "Heavitas.ttf", 45, "00.00", {358, 446});
    cashDisplay->setColor(eng::Color3B::GREEN);

    cardLayer = eng::Layer::create();
    cardLayer->setScale(0);
    addChild(cardLayer, 50);
    createSprite(cardLayer, "Mall_pop-up-Card.png", 1, 1, {512, 384});
    cardDisplay = createLabel(cardLayer, "Heavitas.ttf", 60, "00.00", {319, 353});
    cardDisplay->setColor(eng::Color3B::GREEN);
    cardReceipt = createSprite(cardLayer, "Mall_Counter_Receipt.png", 1, 0, {700, 293});
    createSprite(cardLayer, "Mall_receipt -Machin.png", 1, 1, {724, 221});
    card = createSprite(cardLayer, "Mall_Card.png", 0, 0, {736, 469});
    createSprite(cardLayer, "Mall_Pc-top.png", 1, 1, {522, 335});

    nextStep(Scan, 0.5f);
    startBelt();
    return true;
}

void SuperMallPaymentView::onExit() {
    // However the till is left (the exit popup included), its belt must not go on sounding in the next scene.
    stopBelt();
    eng::Layer::onExit();
}

void SuperMallPaymentView::startBelt() {
    settingPanel->PlaySound(BeltSound, true);
    beltSounding = true;
}

void SuperMallPaymentView::stopBelt() {
    if (!beltSounding) return;
    // Cleared before the stop, so a second call, such as the one from onExit, does not stop an
    // effect that has already ended.
    beltSounding = false;
    eng::audio().stopEffect(static_cast<unsigned>(settingPanel->effectId));
}

// Null before the goods exist and for an unknown shop, so callers must test it. Entry 0 of
// scanItems is a null filler, which lets currentItem count from 1.
eng::Sprite* SuperMallPaymentView::currentGood() const {
    return currentItem >= 1 && currentItem <= scanCount ? scanItems[currentItem] : nullptr;
}

void SuperMallPaymentView::starBurst(eng::Vec2 at) { MallScene::starBurst(this, at); }

void SuperMallPaymentView::nextStep(int step, float delay) {
    // The step counts for touches at once, while its entry actions wait for the delay. After a tap
    // on the cash bubble, for example, payStep is already CashOut, so a tap on the card bubble no
    // longer starts a second payment. PlayFunction reads payStep when it fires, so whatever the
    // step is by then is what gets played.
    payStep = step;
    // One key a step: a step may begin the next one from inside its own entry actions.
    scheduleOnce([this](float) { PlayFunction(); }, delay, "PlayFunction" + std::to_string(step));
}

void SuperMallPaymentView::scheduleHint(float delay) {
    // A hint still waiting from the step before gives way to this step's, with its own delay.
    unschedule("HintFunc");
    scheduleOnce([this](float) { HintFunc(); }, delay, "HintFunc");
}

void SuperMallPaymentView::PlayFunction() {
    auto speak = [](const char* text) { TextToSpeechController::text_To_Speech(text, strVocalLang); };
    auto closeBubbles = [this] {
        for (eng::Sprite* b : {cashBubble, cardBubble}) {
            // Ends the endless rocking from the Choose step, so only the shrinking is left
            // running.
            b->stopAllActions();
            b->runAction(eng::ScaleTo::create(0.5, 0));
        }
    };
    switch (payStep) {
        case Scan:
            speak("Lets Scan the items");
            spawnScanObjects();
            scheduleHint(2);
            break;
        case Choose:
            speak("Select Cash or Card payment");
            for (eng::Sprite* b : {cashBubble, cardBubble}) {
                b->runAction(eng::ScaleTo::create(0.5, 1));
                // The four turns add up to zero, so the bubble rocks around its resting angle
                // without drifting.
                b->runAction(eng::RepeatForever::create(
                    eng::Sequence::create(eng::RotateBy::create(1, -5), eng::RotateBy::create(1, 5),
                                          eng::RotateBy::create(1, 5), eng::RotateBy::create(1, -5))));
            }
            scheduleHint(1);
            break;
        case CashOut:
            closeBubbles();
            setting_penal::PlaySound("MallTillomatOpen.mp3");
            drawer->setTexture("Mall_Counter_open.png");
            runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::CallFunc::create([speak] {
                                                speak("Drag and Drop cash inside the tillomat");
                                            })));
            cashDisplay->setString(std::to_string(mallBill) + ".00");
            layOutNotes();
            // The wait grows with the number of notes: with four, the hint comes after 2 seconds,
            // just as the last note starts to appear.
            scheduleHint(noteCount * 0.5f);
            break;
        case CardOut:
            closeBubbles();
            cardDisplay->setString(std::to_string(mallBill) + ".00");
            speak("Tap on the Card");
            card->runAction(eng::ScaleTo::create(1, 1));
            // Only now does the card accept a tap; during CardOut itself touches are ignored. The
            // idle test in touchBegan holds it back for the further second in which it grows.
            payStep = CardWaiting;
            scheduleHint(1);
            break;
        case CashPaid:
            speak("Tap to collect the receipt");
            drawer->setTexture("Mall_Counter_Close.png");
            // The notes belong to cashLayer and not to the drawer, so they would stay visible over
            // the closed drawer.
            for (int n = 1; n <= noteCount; ++n) cashNotes[n]->setScale(0);
            setting_penal::PlaySound("MallCardSwipe.mp3");
            // Growing and rising together make the receipt seem to come out of its slot.
            cashReceipt->runAction(eng::Spawn::create(eng::ScaleTo::create(0.5, 1), eng::MoveBy::create(0.5, {0, 50})));
            scheduleHint(1);
            break;
        case CardAtReader:
            speak("Swipe the card");
            scheduleHint(0.5f);
            break;
        case CardSwiped:
            setting_penal::PlaySound("MallCardSwipe.mp3");
            speak("Tap to collect the receipt");
            cardReceipt->runAction(eng::Spawn::create(eng::ScaleTo::create(0.5, 1), eng::MoveBy::create(0.5, {0, 50})));
            scheduleHint(1);
            break;
        case CashReceiptTaken:
        case CardReceiptTaken: {
            setting_penal::appreciationSound();
            eng::Layer* layer = payStep == CashReceiptTaken ? cashLayer : cardLayer;
            // endPayment hangs on the end of this shrinking, so the popup opens only after the
            // layer has gone.
            layer->runAction(eng::Sequence::create(eng::EaseBackIn::create(eng::ScaleTo::create(1, 0)),
                                                   eng::CallFunc::create([this] { endPayment(); })));
            scheduleHint(payStep == CashReceiptTaken ? 3 : 0.5f);
            break;
        }
        default:
            break;
    }
}

// Goods start 300 units apart with the first at x = 0 and the rest to its left; the sixth starts
// at -1500. Each begins turned by 50 to 300 degrees, so none arrives upright and each has to be
// turned by hand. A shop number outside 1 to 5 becomes 0, which keeps the lookup in Goods within
// its bounds.
void SuperMallPaymentView::spawnScanObjects() {
    int shop = selectedShopForPayment >= 1 && selectedShopForPayment <= 5 ? selectedShopForPayment : 0;
    scanCount = Goods[shop].count;
    scanItems.assign(scanCount + 1, nullptr);
    for (int n = 1; n <= scanCount; ++n) {
        eng::Sprite* carrier = createSprite(this, "SM_Payment_Bar-Code.png", 1, 1, {-300.0f * (n - 1), Goods[shop].y});
        carrier->setRotation(static_cast<float>(eng::randomInt(50, 300)));
        dressGood(carrier, shop, n);
        scanItems[n] = carrier;
    }
    currentItem = 1;
    // A till opened for no known shop has nothing to scan.
    if (scanCount == 0) {
        stopBelt();
        unscheduleUpdate();
        nextStep(Choose, 0.5f);
    }
}

// Splits mallBill into notes and lays them out 20 units apart, so the third lies at x = 673. Each
// appears half a second after the one before. The tag keeps the note's picture number, which
// payNote needs later.
void SuperMallPaymentView::layOutNotes() {
    std::vector<int> notes = MallCash::notesFor(mallBill);
    noteCount = static_cast<int>(notes.size());
    cashNotes.assign(noteCount + 1, nullptr);
    for (int n = 1; n <= noteCount; ++n) {
        int i = notes[n - 1];
        eng::Sprite* note = createSprite(cashLayer, numbered("paycash_money_", i), 0, 0, {633.0f + 20 * (n - 1), 487});
        note->setTag(i);
        note->runAction(eng::Sequence::create(eng::DelayTime::create(n * 0.5), eng::ScaleTo::create(0.5, 1)));
        cashNotes[n] = note;
    }
    // With no notes there is nothing to drop, and payNote would never be called to end the step.
    if (noteCount == 0) nextStep(CashPaid, 0.5f);
}

// Clears every hint first, so a step without a case here ends up with none. Callers use it after
// each change of step or drag, and its result depends only on payStep, dragKind and the current
// positions.
void SuperMallPaymentView::HintFunc() {
    hintLayer->HideAllMultiArrowHint();
    hintLayer->HideHandHint();
    hintLayer->HideTapHint();
    switch (payStep) {
        case CashOut:
            // While a note is in hand, an arrow marks the drawer; otherwise the whole path from
            // the notes to the drawer is shown.
            if (dragKind == Drag::Note)
                hintLayer->ArrowHint(0, DrawerTarget);
            else
                hintLayer->OneWayHint(0, NoteHintStart, DrawerTarget);
            break;
        case CashPaid:
            hintLayer->ShowTapHint(0, cashReceipt->getPosition(), 500);
            break;
        case CardWaiting:
            hintLayer->ShowTapHint(0, card->getPosition(), 500);
            break;
        case CardAtReader:
            hintLayer->OneWayHint(0, card->getPosition(), SwipeHintEnd);
            break;
        case CardSwiped:
            hintLayer->ShowTapHint(0, cardReceipt->getPosition(), 500);
            break;
        default:
            break;
    }
}

void SuperMallPaymentView::update(float dt) {
    const float step = beltSpeed * dt;
    for (int i = 0; i < 2; ++i)
        if (belts[i]->getPositionX() >= 1536) belts[i]->setPositionX(belts[1 - i]->getPositionX() - 1024);
    for (auto* b : belts) b->setPositionX(b->getPositionX() + step);
    for (int n = 1; n <= scanCount; ++n)
        if (scanItems[n]->getTag() != ScannedTag) scanItems[n]->setPositionX(scanItems[n]->getPositionX() + step);
    eng::Sprite* good = currentGood();
    // The good has arrived: with update unscheduled, the belt and the goods behind it halt too.
    // beltSounding is cleared because stopAllSound has already ended the belt's sound. The marker
    // on the good then opens the turning part of the step.
    if (good && good->getPositionX() >= ScanPlaceX) {
        settingPanel->stopAllSound();
        beltSounding = false;
        unscheduleUpdate();
        turningMarker->setPosition(good->getPosition());
        isUpright = false;
    }
}

void SuperMallPaymentView::touchBegan(eng::Vec2 p) {
    // Notes, card and receipts are children of scaled layers, so their box tests need the world
    // point converted into that layer. The goods, scanner and bubbles sit on the scene and use p
    // itself.
    const eng::Vec2 world = worldOf(p);
    auto idle = [](eng::Node* n) { return n->getNumberOfRunningActions() == 0; };
    switch (payStep) {
        case Scan: {
            eng::Sprite* good = currentGood();
            if (!good || isDragging) return;
            // An upright good is the condition for picking up the scanner, so turning always comes
            // first.
            if (!isUpright) {
                if (turningMarker->getPositionX() < 1024 && BoBx(turningMarker, p)) {
                    isDragging = true;
                    dragKind = Drag::Turning;
                    // Keeps the angle reached so far, so a good released halfway carries on from
                    // there at the next touch.
                    rotationStart = static_cast<float>(static_cast<int>(good->getRotation()) % 360);
                }
            } else if (BoBx(scanner, p) && idle(scanner)) {
                // A scanner still on its way home cannot be grabbed, because the idle test fails
                // while an action runs.
                hintLayer->HideHandHint();
                scanLight->setPosition(scanner->getPosition() - eng::Vec2(110, 52));
                scanLight->setVisible(true);
                HintFunc();
                isDragging = true;
                dragKind = Drag::Scanner;
            }
            break;
        }
        case Choose:
            for (eng::Sprite* b : {cashBubble, cardBubble}) {
                // Requiring a scale of exactly 1 shuts out bubbles that are still opening or
                // already closing.
                if (b->getScaleX() != 1.0f || !BoBx(b, p)) continue;
                bool cash = b == cashBubble;
                setting_penal::PlaySound("MallObjSelect.mp3");
                setting_penal::PlaySound("pop_up_open.mp3");
                (cash ? cashLayer : cardLayer)->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(1, 1)));
                nextStep(cash ? CashOut : CardOut, cash ? 0.5f : 1.0f);
                break;
            }
            break;
        case CashOut: {
            if (isDragging) return;
            eng::Vec2 q = cashLayer->convertToNodeSpace(world);
            // Overlapping notes: the one on top (laid out last) is picked.
            for (int n = noteCount; n >= 1; --n) {
                eng::Sprite* note = cashNotes[n];
                if (note->getTag() == PaidNoteTag || !idle(note) || !BoBx(note, q)) continue;
                hintLayer->HideHandHint();
                setting_penal::PlaySound("MallObjSelect.mp3");
                // Kept so that touchEnded can put the note back if it is let go before it reaches
                // the drawer.
                dragStart = note->getPosition();
                isDragging = true;
                dragKind = Drag::Note;
                draggedNote = n;
                HintFunc();
                break;
            }
            break;
        }
        case CardWaiting: {
            eng::Vec2 q = cardLayer->convertToNodeSpace(world);
            if (!BoBx(card, q) || !idle(card)) return;
            setting_penal::PlaySound("MallObjSelect.mp3");
            hintLayer->HideTapHint();
            card->setTexture("Mall_Card-Scan.png");
            card->runAction(
                eng::Sequence::create(eng::MoveTo::create(0.5, CardReaderPoint), eng::CallFunc::create([this] {
                                          // The step changes only when the card has arrived. Until
                                          // then payStep is still CardWaiting, and the running
                                          // move makes the idle test reject further taps.
                                          payStep = CardAtReader;
                                          PlayFunction();
                                      })));
            break;
        }
        case CardAtReader: {
            eng::Vec2 q = cardLayer->convertToNodeSpace(world);
            if (!BoBx(card, q) || !idle(card)) return;
            setting_penal::PlaySound("MallItemDropInBasket.mp3");
            isDragging = true;
            dragKind = Drag::Card;
            break;
        }
        case CashPaid:
            if (BoBx(cashReceipt, cashLayer->convertToNodeSpace(world)))
                takeReceipt(cashReceipt, {713, 458}, CashReceiptTaken);
            break;
        case CardSwiped:
            if (BoBx(cardReceipt, cardLayer->convertToNodeSpace(world)))
                takeReceipt(cardReceipt, {700, 450}, CardReceiptTaken);
            break;
        default:
            break;
    }
}

// Shared by both ways of paying; step says which one is finished. A second tap does nothing,
// because nextStep changes payStep at once and touchBegan has no case for the new step.
void SuperMallPaymentView::takeReceipt(eng::Sprite* receipt, eng::Vec2 to, int step) {
    // Only the printed receipt, once it has stopped moving.
    if (receipt->getNumberOfRunningActions() > 0 || receipt->getScaleY() == 0) return;
    setting_penal::PlaySound("MallObjSelect.mp3");
    hintLayer->HideTapHint();
    MallScene::selectionSound();
    // The receipt's position is relative to its layer, while the burst is placed on the scene.
    starBurst(receipt->getParent()->convertToWorldSpace(receipt->getPosition()));
    receipt->runAction(eng::MoveTo::create(0.5, to));
    nextStep(step, 1);
}

void SuperMallPaymentView::touchMoved(eng::Vec2 p) {
    if (!isDragging) return;
    const eng::Vec2 world = worldOf(p);
    switch (dragKind) {
        case Drag::Turning: {
            eng::Sprite* good = currentGood();
            if (!good) return;
            eng::Vec2 d = p - good->getPosition();
            float a = std::atan2(d.y, d.x) * 180 / Pi;
            // A finger straight above the good has an angle of 90 and leaves the rotation at
            // rotationStart. Starting from 200, moving round to the right gives an angle of 0 and
            // a rotation of 290, and at -70 the rotation reaches 360, which is upright.
            float rotation = 90 - a + rotationStart;
            good->setRotation(rotation);
            int whole = static_cast<int>(rotation) % 360;
            // Full turns drop out and the fraction is cut off, so 363.7 becomes 3 and counts as
            // upright.
            if (whole >= -4 && whole <= 4) {
                // Ends this drag at once, so the rest of the same touch does nothing and the
                // scanner needs a new one.
                isDragging = false;
                dragKind = Drag::None;
                MallScene::selectionSound();
                starBurst(good->getPosition());
                turningMarker->setPosition(FarAwayPosition);
                isUpright = true;
                good->runAction(
                    eng::Sequence::create(eng::RotateTo::create(0.05, 0), eng::CallFunc::create([this, good] {
                                              hintLayer->OneWayHint(0, scanner->getPosition(), good->getPosition());
                                          })));
            }
            break;
        }
        case Drag::Scanner: {
            scanner->setPosition(p);
            scanLight->setPosition(p - eng::Vec2(110, 52));
            eng::Sprite* good = currentGood();
            // The point tested lies below and to the left of the light. With the finger at 700,400
            // the light is at 590,348 and the test point at 524,248.
            if (good && BoBx(good, scanLight->getPosition() - eng::Vec2(66, 100))) scanGood();
            break;
        }
        case Drag::Note: {
            eng::Sprite* note = cashNotes[draggedNote];
            note->setPosition(cashLayer->convertToNodeSpace(world));
            // The note counts as paid as soon as its box covers the target, without waiting for
            // the finger to lift.
            if (BoBx(note, DrawerTarget)) payNote();
            break;
        }
        case Drag::Card:
            swipeCard(cardLayer->convertToNodeSpace(world));
            break;
        case Drag::None:
            break;
    }
}

// Called from touchMoved with the finger still down. Clearing the drag makes touchEnded return
// early, so the scanner goes home only through the sequence here. Each good adds 10 to 15 to the
// bill, so three goods cost between 30 and 45. One second later the good slides away, and either
// the next one is fetched or the payment choice begins.
void SuperMallPaymentView::scanGood() {
    eng::Sprite* good = currentGood();
    good->setTag(ScannedTag);
    isDragging = false;
    dragKind = Drag::None;
    setting_penal::PlaySound("MallItemScan.mp3");
    mallBill += eng::randomInt(10, 15);
    tillDisplay->setString(std::to_string(mallBill) + ".00");
    scanner->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::MoveTo::create(0.5, ScannerHome)));
    scanLight->setTexture("SM_Payment_Green-Light.png");
    scanLight->runAction(
        eng::Sequence::create(eng::DelayTime::create(1), eng::Hide::create(), eng::CallFunc::create([this, good] {
                                  MallScene::selectionSound();
                                  starBurst(good->getPosition());
                                  good->runAction(eng::MoveBy::create(1, {700, 0}));
                                  scanLight->setTexture("SM_Payment_Red-Light.png");
                                  // After the last good, currentItem stays on it and update stays
                                  // unscheduled, so the belt remains still for the rest of the
                                  // payment.
                                  if (currentItem >= scanCount) {
                                      nextStep(Choose, 0.5f);
                                      return;
                                  }
                                  // Must come before update resumes: the good just scanned is
                                  // still at the scan place, and update would take it as newly
                                  // arrived and halt the belt again.
                                  ++currentItem;
                                  scheduleUpdate();
                                  startBelt();
                              })));
}

void SuperMallPaymentView::payNote() {
    eng::Sprite* note = cashNotes[draggedNote];
    setting_penal::PlaySound("MallCashcoin.mp3");
    starBurst(PaidBurstPoint);
    // The picture number is read from the tag here, before the tag is overwritten with PaidNoteTag
    // below.
    note->setTexture(numbered("Mall_paycash_money_", note->getTag()));
    note->setPosition(MallCash::drawDrawerSpot(eng::rng()));
    note->setTag(PaidNoteTag);
    isDragging = false;
    dragKind = Drag::None;
    draggedNote = 0;
    // When the notes all carry the paid tag the step is over; until then the hint for the
    // remaining ones is drawn again. It comes after dragKind is cleared, so the full path is shown
    // and not just the arrow.
    if (CheckNodeValue(cashNotes.data(), noteCount, TagEqual, PaidNoteTag))
        nextStep(CashPaid, 0.5f);
    else
        HintFunc();
}

void SuperMallPaymentView::swipeCard(eng::Vec2 q) {
    // The card follows the finger only up and down and never rises above CardTop. Crossing
    // CardSwipeLine completes the swipe while the finger is still down; the drag is then cleared,
    // so touchEnded has nothing left to do.
    card->setPositionY(std::min(q.y, CardTop));
    if (card->getPositionY() >= CardSwipeLine) return;
    setting_penal::PlaySound("MallClothWare.mp3");
    starBurst(PaidBurstPoint);
    card->setPositionY(CardSwipeLine);
    card->runAction(eng::ScaleTo::create(0.5, 0));
    hintLayer->HideHandHint();
    isDragging = false;
    dragKind = Drag::None;
    nextStep(CardSwiped, 0.5f);
}

// Handles only drags that did not reach their goal, since a completed one has already cleared
// isDragging. A good keeps its angle and the card stays where it was left.
void SuperMallPaymentView::touchEnded(eng::Vec2) {
    if (!isDragging) return;
    switch (dragKind) {
        case Drag::Scanner:
            scanner->runAction(eng::MoveTo::create(0.5, ScannerHome));
            scanLight->setVisible(false);
            break;
        case Drag::Note:
            cashNotes[draggedNote]->setPosition(dragStart);
            draggedNote = 0;
            // Cleared before HintFunc runs, which would otherwise still see a note in hand and
            // draw the arrow.
            dragKind = Drag::None;
            isDragging = false;
            HintFunc();
            break;
        case Drag::Card:
            HintFunc();
            break;
        default:
            break;
    }
    isDragging = false;
    dragKind = Drag::None;
}

// Runs from the end of the layer's shrinking and, while an exit question is open, again every
// quarter of a second until it is answered. paymentEnded ensures that a customer is counted once.
void SuperMallPaymentView::endPayment() {
    if (paymentEnded) return;
    // An exit question asked meanwhile is answered first: hiding the panel would hide the question with it and
    // leave isExitShow set, and the scene would then ignore every touch.
    if (isExitShow) {
        if (!isScheduled("endPayment")) scheduleOnce([this](float) { endPayment(); }, 0.25f, "endPayment");
        return;
    }
    paymentEnded = true;
    settingPanel->setScale(0);
    // Counted before the popup is shown, because the popup prints this number and compares it with
    // CustomerCount to decide whether the level is complete.
    ++MallCustomersPaymentDone;
    if (auto* popup = SuperMallCompletePopup::create()) {
        addChild(popup, 100);
        popup->ShowNiceJobWithShopStatusPopup();
    }
}
