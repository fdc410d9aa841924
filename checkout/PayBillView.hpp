/*
 * Keeps both ways of paying in one scene class that share the bill, the hints and the done layer,
 * while the card and the cash each have their own panel and drag flag. The card way moves through
 * the keypadMode values from NoCard to PinEntry, AmountEntry and Paid; the cash way has no mode
 * and simply lowers amountDue to zero.
 */
#pragma once
// The payment: the bill is paid by card (PIN and amount) or by exact cash notes, then the visit ends.

#include <functional>
#include <string>

#include "engine/Label.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"

class PayBillView : public PlayScene {
public:
    static eng::Scene* createScene();
    SceneSetup sceneSetup() const override;
    void prepare() override;
    bool build() override;
    void touchBegan(eng::Vec2 point) override;
    void touchMoved(eng::Vec2 point) override;
    void touchEnded(eng::Vec2 point) override;
    void backKey() override;

    void CreateCardPay();
    void CreateCashPay();
    void ShowHand(eng::Vec2 target, eng::Vec2 start);
    void HideHand();
    void ShowArrow(eng::Vec2 point);
    void HideArrow();
    void showFullAds();
    void getNotes() {}

    // keypadMode values.
    static constexpr int PinEntry = 0;
    // The numbers are labels, not the order of play: the scene starts in NoCard, which is 3.
    static constexpr int AmountEntry = 1;
    static constexpr int Paid = 2;
    static constexpr int NoCard = 3;
    static constexpr int CardKeyCount = 12;
    // Sizes the note arrays, which have one entry more because notes are numbered from 1. Another
    // note needs a value, a table point, a slot point and a picture as well.
    static constexpr int NoteCount = 8;

    // Cash notes reduce this as they are accepted; the card way leaves it unchanged and compares
    // the typed amount with it.
    int amountDue = 0;
    int keypadMode = NoCard;
    // What the display shows during entry: asterisks for a PIN, digits for an amount. typedCount
    // must match its length.
    std::string typedText;
    int typedCount = 0;
    bool cardDragging = false;
    bool noteDragging = false;
    // Number of the note last picked up, from 1 to NoteCount; dropNote uses it to find the value
    // and the slot.
    int selectedNote = 1;

    eng::Sprite* selectPanel = nullptr;
    eng::Sprite* cardOption = nullptr;
    eng::Sprite* cashOption = nullptr;
    eng::Sprite* choiceMark = nullptr;
    eng::Sprite* handHint = nullptr;
    eng::Sprite* roundHint = nullptr;
    eng::Sprite* cardSlotTarget = nullptr;
    eng::Layer* doneLayer = nullptr;
    eng::Sprite* doneButtons[5] = {};  // 1..4

    // The card way.
    eng::Sprite* cardPanel = nullptr;
    eng::Sprite* cardSprite = nullptr;
    eng::Sprite* machineBack = nullptr;
    eng::Sprite* machineFront = nullptr;
    eng::Sprite* receiptPaper = nullptr;
    eng::Vec2 keyPositions[CardKeyCount + 1];
    eng::Sprite* keyHighlights[CardKeyCount + 1] = {};
    eng::Label* cardTotalLabel = nullptr;
    eng::Label* promptLabel = nullptr;
    eng::Label* displayLabel = nullptr;

    // The cash way.
    eng::Sprite* cashPanel = nullptr;
    eng::Sprite* cashDrawer = nullptr;
    eng::Sprite* cashTable = nullptr;
    // Value by note number, with a filler at 0: note 3 is worth 10.
    int noteValues[NoteCount + 1] = {0, 1, 5, 10, 20, 50, 100, 200, 500};
    eng::Vec2 notePositions[NoteCount + 1];
    eng::Vec2 drawerSlotPositions[NoteCount + 1];
    eng::Sprite* tableNotes[NoteCount + 1] = {};
    eng::Sprite* drawerSlots[NoteCount + 1] = {};
    eng::Sprite* dragNote = nullptr;
    eng::Sprite* cashTotalBack = nullptr;
    eng::Label* cashTotalLabel = nullptr;

private:
    void chooseWay(eng::Vec2 point);
    void pressDoneButton(int button);
    void showDoneLayer();
    void pulseRoundHint();
    eng::Sprite* scaledSprite(const std::string& file) const;
    // The burst and fanfare that greet a paid bill, by card or by cash.
    void celebratePayment();

    void cardPanelComesIn();
    // Returns true only if the touch started a drag.
    bool pickCard(eng::Vec2 point);
    void dropCard();
    void pressCardKeypad(eng::Vec2 point);
    void pressCardDigit(int digit);
    void pressEnter();
    void refuseEntry(const char* answer, const char* prompt);
    // result runs before touches are turned on again, after runs once they are.
    void runProcessing(const char* sound, std::function<void()> result, std::function<void()> after);

    void cashPanelComesIn();
    bool pickNote(eng::Vec2 point);
    void dropNote();
};
