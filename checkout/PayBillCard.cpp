// The card way of the payment: the card goes into the machine, then a PIN and the amount are typed.

#include <string>

#include "checkout/PayBillView.hpp"
#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/GameState.hpp"

namespace {

constexpr eng::Vec2 kCardHome{599, 316};
constexpr eng::Vec2 kCardSlot{288, 127};
constexpr eng::Vec2 kDisplayPoint{222, 401};
constexpr eng::Vec2 kProcessingPoint{158, 409};
// Indexed by key number, with a filler at 0: keys 1 to 9 are the digits they name, 10 types a
// zero, 11 clears and 12 enters. The points are unscaled and relative to the card panel;
// CreateCardPay multiplies them by sx and sy.
constexpr eng::Vec2 kCardKeyPoints[PayBillView::CardKeyCount + 1] = {
    {0, 0},     {141, 326}, {224, 326}, {310, 326}, {141, 268}, {224, 268}, {310, 268},
    {141, 212}, {224, 212}, {310, 212}, {225, 154}, {224, 98},  {310, 98}};
constexpr int kClearKey = 11;
constexpr int kEnterKey = 12;
const eng::Color3B kInk{47, 47, 47};

eng::Action* call(std::function<void()> fn) { return eng::CallFunc::create(std::move(fn)); }

// Switches event dispatch for the whole director, not just for this scene, so each path that turns
// it off must also reach a call that turns it on again.
void setTouches(bool on) { eng::director()->eventDispatcher().setEnabled(on); }

}  // namespace

// Builds the whole card panel once, while it is parked to the right of the screen. It reads
// amountDue for the total label, so the amount must already be set.
void PayBillView::CreateCardPay() {
    auto at = [this](eng::Vec2 p) { return eng::Vec2(p.x * sx, p.y * sy); };

    cardPanel = scaledSprite("Paycardpanel.png");
    cardPanel->setPosition(1555, 384);
    addChild(cardPanel);

    cardSprite = scaledSprite("paycard.png");
    cardSprite->setPosition(at(kCardHome));
    cardPanel->addChild(cardSprite);
    machineBack = scaledSprite("paycard_machine_1.png");
    cardPanel->addChild(machineBack);
    machineFront = scaledSprite("paycard_machine_2.png");
    cardPanel->addChild(machineFront);
    machineBack->setPosition(at({230, 320}));
    machineFront->setPosition(at({230, 320}));
    // The front half of the machine lies above order 0, so a card put back to 0 slides in behind
    // it and looks inserted.
    machineFront->setLocalZOrder(2);

    auto* heading = scaledSprite("Paycardpanel_Text.png");
    heading->setPosition(at({600, 550}));
    cardPanel->addChild(heading);
    receiptPaper = scaledSprite("payreciept.png");
    receiptPaper->setPosition(at({227, 367}));
    cardPanel->addChild(receiptPaper);

    // The highlights stay hidden until pressed, but their boxes also serve as the touch areas of
    // the keys, so moving or resizing one changes where its key reacts.
    for (int i = 1; i <= CardKeyCount; ++i) {
        keyPositions[i] = at(kCardKeyPoints[i]);
        keyHighlights[i] = scaledSprite("CardPay_ButtonShadow.png");
        keyHighlights[i]->setPosition(keyPositions[i]);
        keyHighlights[i]->setVisible(false);
        cardPanel->addChild(keyHighlights[i], 2);
    }

    cardTotalLabel =
        eng::Label::createWithTTF("TOTAL PAY : " + std::to_string(amountDue) + "$", "Gotham-Black.otf", 30);
    cardTotalLabel->setColor(kInk);
    cardTotalLabel->setPosition(at({590, 125}));
    cardPanel->addChild(cardTotalLabel);
    promptLabel = eng::Label::createWithTTF("Insert Card", "tt0144m_.ttf", 18);
    promptLabel->setColor(kInk);
    promptLabel->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    promptLabel->setPosition(at({221, 469}));
    cardPanel->addChild(promptLabel, 10);
    displayLabel = eng::Label::createWithTTF("", "Gotham-Black.otf", 20);
    displayLabel->setColor(kInk);
    displayLabel->setPosition(at(kDisplayPoint));
    cardPanel->addChild(displayLabel, 10);
}

// Slides the panel to the centre and, half a second after it settles, shows the hand dragging from
// the card to the slot. Typing has no effect yet, because keypadMode is still NoCard.
void PayBillView::cardPanelComesIn() {
    cardPanel->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::MoveTo::create(0.5, eng::Vec2(512, 384))),
                                               eng::DelayTime::create(0.5), call([this] {
                                                   ShowHand(eng::Vec2(kCardSlot.x * sx, kCardSlot.y * sy),
                                                            cardSprite->getPosition());
                                                   eng::audio().playEffect("insertcard.mp3");
                                               })));
}

bool PayBillView::pickCard(eng::Vec2 world) {
    eng::Vec2 p = cardPanel->convertToNodeSpace(world);
    // Full opacity is the sign that the card is free. dropCard lowers it to 254, which the eye
    // can't tell from 255, so the card can't be grabbed while it flies home or after it has been
    // inserted.
    if (!cardSprite->getBoundingBox().containsPoint(p) || cardSprite->getOpacity() != 255) return false;
    HideHand();
    eng::audio().playEffect("tool_pick_up.mp3");
    cardSprite->setTexture("payinsertcard.png");
    // Lifted above the machine front while it follows the finger; dropCard lowers it again once it
    // is below the slot.
    cardSprite->setLocalZOrder(MaxZOrder);
    cardDragging = true;
    return true;
}

// Ends the drag in one of two ways: over the slot target the card is inserted and PIN entry opens,
// anywhere else it flies home and can be picked up again.
void PayBillView::dropCard() {
    eng::audio().playEffect("put.mp3");
    cardDragging = false;
    // Locks the card against pickCard. Only the fly-home path below undoes this, so an inserted
    // card stays locked.
    cardSprite->setOpacity(254);
    if (cardSprite->getBoundingBox().intersectsRect(cardSlotTarget->getBoundingBox())) {
        HideHand();
        eng::Sprite* card = cardSprite;
        // The card first moves to the bottom of the panel, drops to order 0 there, and only then
        // rises into the machine. Lowering the order earlier would make it jump behind the machine
        // front while still in view. The keypad opens last, 0.5 + 1 + 0.5 + 2 = 4 seconds after
        // the drop, so digits pressed before the PIN prompt has been up for two seconds are
        // ignored.
        cardSprite->runAction(eng::Sequence::create(
            eng::MoveTo::create(0.5, eng::Vec2(225 * sx, 0)), call([card] { card->setLocalZOrder(0); }),
            eng::DelayTime::create(1), eng::MoveTo::create(0.5, eng::Vec2(225 * sx, 101 * sy)), call([this] {
                promptLabel->runAction(eng::Repeat::create(
                    eng::Sequence::create(eng::ScaleTo::create(0.5, 0.8f), eng::ScaleTo::create(0.5, 1.0f)), 5));
                eng::audio().playEffect("enterpin.mp3");
                promptLabel->setString("Enter 4 Digit Pin");
            }),
            eng::DelayTime::create(2), call([this] { keypadMode = PinEntry; })));
        return;
    }
    ShowHand(eng::Vec2(kCardSlot.x * sx, kCardSlot.y * sy), cardSprite->getPosition());
    eng::Sprite* card = cardSprite;
    // The order matters: the zero-length fade restores opacity 255 and so frees the card for
    // pickCard, which must not happen before it is home with its first picture back.
    cardSprite->runAction(eng::Sequence::create(eng::MoveTo::create(0.5, eng::Vec2(kCardHome.x * sx, kCardHome.y * sy)),
                                                call([card] { card->setTexture("paycard.png"); }),
                                                eng::FadeIn::create(0)));
}

// Finds the key under the touch, flashes it for 0.2 seconds and acts on it. The flash appears in
// every mode; whether a digit counts is decided in pressCardDigit.
void PayBillView::pressCardKeypad(eng::Vec2 world) {
    eng::Vec2 p = cardPanel->convertToNodeSpace(world);
    for (int key = 1; key <= CardKeyCount; ++key) {
        if (!keyHighlights[key]->getBoundingBox().containsPoint(p)) continue;
        keyHighlights[key]->runAction(
            eng::Sequence::create(eng::Show::create(), eng::DelayTime::create(0.2), eng::Hide::create()));
        if (key <= 10) {
            pressCardDigit(key == 10 ? 0 : key);
        } else if (key == kClearKey) {
            eng::audio().playEffect("pop_13.mp3");
            HideArrow();
            displayLabel->setString("");
            // The count, the text and the display describe one entry and must be reset together,
            // or the next digit would be added to the old text or be refused by the old count.
            typedCount = 0;
            typedText.clear();
        } else if (key == kEnterKey) {
            pressEnter();
        }
        return;
    }
}

// Adds one digit to the current entry. In NoCard and Paid neither branch applies, so the press
// changes nothing.
void PayBillView::pressCardDigit(int digit) {
    // The count is tested before it grows, so an amount can reach eight digits.
    if (keypadMode == AmountEntry && typedCount <= 7) {
        eng::audio().playEffect("pop_13.mp3");
        typedCount += 1;
        typedText += std::to_string(digit);
        displayLabel->setString(typedText);
    } else if (keypadMode == PinEntry && typedCount <= 4) {
        eng::audio().playEffect("pop_13.mp3");
        typedCount += 1;
        // Only an asterisk is kept, never the digit, so later steps can judge the PIN by its
        // length alone.
        typedText += "*";
        displayLabel->setString(typedText);
        if (typedCount == 4) pulseRoundHint();
    }
    // Pulses the hint once the typed text equals the bill: with 45 due, 4 does nothing and the
    // following 5 makes "45" match. During PIN entry the display holds asterisks and can't match a
    // number.
    if (displayLabel->getString() == std::to_string(amountDue)) pulseRoundHint();
}

// Judges the entry by mode: a PIN needs exactly four characters and leads to AmountEntry, an
// amount must equal the bill and leads to Paid. A wrong entry is cleared and the mode stays, so
// the child can try again.
void PayBillView::pressEnter() {
    HideArrow();
    if (keypadMode == PinEntry) {
        if (displayLabel->getStringLength() == 4) {
            eng::audio().playEffect("pop_13.mp3");
            promptLabel->setString("");
            // Touches go off before the processing text starts, so no key can alter the entry
            // meanwhile; runProcessing turns them on again.
            setTouches(false);
            runProcessing(
                "checkpin.mp3",
                [this] {
                    promptLabel->setString("Enter Amount");
                    displayLabel->setString("");
                    typedCount = 0;
                    typedText.clear();
                    // The mode changes only after the PIN has been cleared, and while touches are
                    // still off, so the amount starts from an empty entry.
                    keypadMode = AmountEntry;
                },
                [] { eng::audio().playEffect("enteramount.mp3"); });
        } else {
            eng::audio().playEffect("checkpin.mp3");
            eng::audio().playEffect("pop_13.mp3");
            refuseEntry("TryAgain ", "Enter 4 Digit Pin");
        }
    } else if (keypadMode == AmountEntry) {
        // Compares text, not numbers, so with 45 due an entry of "045" is refused.
        if (displayLabel->getString() == std::to_string(amountDue)) {
            promptLabel->setString("");
            eng::audio().playEffect("pop_13.mp3");
            setTouches(false);
            runProcessing(
                "processing.mp3",
                [this] {
                    promptLabel->setString("Payment\nSuccessfully !");
                    displayLabel->setString("Done");
                    typedCount = 0;
                    typedText.clear();
                    // With Paid set, neither digits nor Enter do anything, so the bill can't be
                    // paid twice on the keypad once touches return.
                    keypadMode = Paid;
                },
                [this] {
                    celebratePayment();
                    cardTotalLabel->setString("Payment Done !");
                    // The receipt goes up, across and down in three moves of 0.8 seconds, then
                    // rests for 2, so the done layer opens 4.4 seconds after the payment is
                    // confirmed.
                    receiptPaper->runAction(
                        eng::Sequence::create(eng::MoveTo::create(0.8, eng::Vec2(227 * sx, 626 * sy)),
                                              eng::MoveTo::create(0.8, eng::Vec2(592 * sx, 626 * sy)),
                                              eng::MoveTo::create(0.8, eng::Vec2(592 * sx, 367 * sy)),
                                              eng::DelayTime::create(2), call([this] { showDoneLayer(); })));
                });
        } else {
            eng::audio().playEffect("pop_13.mp3");
            eng::audio().playEffect("wrongamount.mp3");
            refuseEntry("Invalid Amount!", "Enter Amount");
        }
    }
}

// Shows the answer in the display for half a second, then restores the prompt and an empty entry.
// Touches stay off meanwhile, since a digit typed in that time would be wiped by the reset.
void PayBillView::refuseEntry(const char* answer, const char* prompt) {
    setTouches(false);
    displayLabel->setString(answer);
    // Copied into a string because the callback runs after this call has returned.
    std::string promptText = prompt;
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5), call([this, promptText] {
                                        promptLabel->setString(promptText);
                                        displayLabel->setString("");
                                        typedCount = 0;
                                        typedText.clear();
                                        setTouches(true);
                                    })));
}

// Plays the sound and animates the dots on the display for 4 rounds of 3 steps of 0.5 seconds, 6
// seconds in all. It then runs result while touches are still off and after once they are on, so
// state changes belong in result and sounds or celebrations in after. The caller must have turned
// touches off.
void PayBillView::runProcessing(const char* sound, std::function<void()> result, std::function<void()> after) {
    std::string soundFile = sound;
    eng::Label* label = displayLabel;
    auto text = [label](const char* t) { return call([label, t] { label->setString(t); }); };
    displayLabel->runAction(eng::Sequence::create(
        call([this, label, soundFile] {
            // Anchored at its left edge so that the word stays still while dots are added; a
            // centred label would shift with each one. The centre anchor and position come back
            // after result.
            label->setAnchorPoint({0, 0.5f});
            label->setPosition(kProcessingPoint.x * sx, kProcessingPoint.y * sy);
            eng::audio().playEffect(soundFile);
        }),
        eng::Repeat::create(
            eng::Sequence::create(text("Processing."), eng::DelayTime::create(0.5), text("Processing.."),
                                  eng::DelayTime::create(0.5), text("Processing..."), eng::DelayTime::create(0.5)),
            4),
        call(std::move(result)), call([this, label, after] {
            label->setAnchorPoint({0.5f, 0.5f});
            label->setPosition(kDisplayPoint.x * sx, kDisplayPoint.y * sy);
            setTouches(true);
            after();
        })));
}
