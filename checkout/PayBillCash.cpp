// The cash way of the payment: notes dragged into their own drawer slots until exactly the bill is paid.

#include <string>

#include "checkout/PayBillView.hpp"
#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/GameState.hpp"

namespace {

// Both tables use the note number as index, with a filler at 0, and must keep the order of
// noteValues: note 4 lies at {892, 434}, belongs in the slot at {410, 363} and is worth 20.
constexpr eng::Vec2 kNotePoints[PayBillView::NoteCount + 1] = {
    {0, 0}, {706, 540}, {892, 540}, {706, 434}, {892, 434}, {706, 331}, {892, 331}, {706, 219}, {892, 219}};
constexpr eng::Vec2 kSlotPoints[PayBillView::NoteCount + 1] = {
    {0, 0}, {195, 490}, {410, 490}, {195, 363}, {410, 363}, {195, 239}, {410, 239}, {195, 114}, {410, 114}};

std::string notePicture(int note) { return "paycash_money_" + std::to_string(note) + ".png"; }

}  // namespace

// Builds the cash panel off-screen, with the table notes, a faint slot for each in the drawer, and
// one spare sprite that stands in for whichever note is dragged. The scaled positions are worked
// out first because both the sprites and dropNote use them.
void PayBillView::CreateCashPay() {
    for (int i = 1; i <= NoteCount; ++i) {
        notePositions[i] = eng::Vec2(kNotePoints[i].x * sx, kNotePoints[i].y * sy);
        drawerSlotPositions[i] = eng::Vec2(kSlotPoints[i].x * sx, kSlotPoints[i].y * sy);
    }

    cashPanel = scaledSprite("Cash_Bg.png");
    cashPanel->setPosition(1555, 384);
    addChild(cashPanel);

    cashDrawer = scaledSprite("CashDrawer.png");
    cashDrawer->setPosition(763 * sx, 335 * sy);
    cashPanel->addChild(cashDrawer);
    // Opened while the panel still waits off-screen.
    cashDrawer->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.5), eng::MoveTo::create(1, eng::Vec2(349 * sx, 335 * sy))));
    cashTable = scaledSprite("CashTable.png");
    cashTable->setPosition(795 * sx, 389 * sy);
    cashPanel->addChild(cashTable);

    // The single note that moves. The table notes stay where they are, so the same value can be
    // paid more than once; the picture is swapped in pickNote.
    dragNote = scaledSprite(notePicture(1));
    dragNote->setPosition(FarAwayPosition);
    cashPanel->addChild(dragNote);

    for (int i = 1; i <= NoteCount; ++i) {
        tableNotes[i] = scaledSprite(notePicture(i));
        tableNotes[i]->setPosition(notePositions[i]);
        cashPanel->addChild(tableNotes[i]);
        drawerSlots[i] = eng::Sprite::create(notePicture(i));
        drawerSlots[i]->setScale(0.8f * sx, 0.8f * sy);
        // Faint until a note of this value has been accepted; dropNote then sets it to 255.
        drawerSlots[i]->setOpacity(100);
        drawerSlots[i]->setPosition(drawerSlotPositions[i]);
        cashDrawer->addChild(drawerSlots[i]);
    }

    cashTotalBack = scaledSprite("cashTotalBack.png");
    cashTotalBack->setPosition(795, 78);
    cashPanel->addChild(cashTotalBack);
    cashTotalLabel =
        eng::Label::createWithTTF("TOTAL PAY : " + std::to_string(amountDue) + "$", "Gotham-Black.otf", 30);
    cashTotalLabel->setPosition(795 * sx, 78 * sy);
    cashPanel->addChild(cashTotalLabel);
}

// Brings the panel to the centre, then has the hand demonstrate a drag with note 4 and its slot.
void PayBillView::cashPanelComesIn() {
    cashPanel->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::MoveTo::create(0.5, eng::Vec2(512, 384))),
                                               eng::DelayTime::create(0.5), eng::CallFunc::create([this] {
                                                   ShowHand(drawerSlots[4]->getPosition(),
                                                            tableNotes[4]->getPosition());
                                                   eng::audio().playEffect("dragNotes.mp3");
                                               })));
}

// Starts a drag when the touch lies on a table note, and tells whether it did. The first match
// wins, so overlapping notes would go to the lower number.
bool PayBillView::pickNote(eng::Vec2 world) {
    eng::Vec2 p = cashPanel->convertToNodeSpace(world);
    for (int i = 1; i <= NoteCount; ++i) {
        if (!tableNotes[i]->getBoundingBox().containsPoint(p)) continue;
        HideHand();
        eng::audio().playEffect("tool_pick_up.mp3");
        eng::audio().playEffect("pop_13.mp3");
        selectedNote = i;
        // A note still flying back is let go: the new one follows the finger once it moves.
        dragNote->stopAllActions();
        dragNote->setPosition(FarAwayPosition);
        dragNote->setRotation(0);
        dragNote->setLocalZOrder(MaxZOrder);
        dragNote->setTexture(notePicture(i));
        noteDragging = true;
        return true;
    }
    return false;
}

void PayBillView::dropNote() {
    eng::audio().playEffect("put.mp3");
    const int note = selectedNote;
    // Only the slot with the same number is tested, so a note dropped on another value's slot is
    // not accepted.
    bool onOwnSlot = dragNote->getBoundingBox().intersectsRect(drawerSlots[note]->getBoundingBox());
    if (onOwnSlot) {
        int value = noteValues[note];
        // A note larger than the rest of the bill is refused, so amountDue never drops below zero
        // and no change is due. With 45 to pay, two 20s leave 5, a third 20 is turned away, and a
        // 5 brings it to 0.
        if (amountDue >= value) {
            drawerSlots[note]->setOpacity(255);
            dragNote->setPosition(FarAwayPosition);
            // Clearing the flag here also marks the note as accepted; if it is still set further
            // down, the note flies back to the table.
            noteDragging = false;
            amountDue -= value;
            cashTotalLabel->setString("TOTAL PAY  : " + std::to_string(amountDue) + "$");
        }
        if (amountDue == 0) {
            HideHand();
            cashTotalLabel->setString("Payment Done !");
            doneLayer->runAction(
                eng::Sequence::create(eng::DelayTime::create(0.5), eng::CallFunc::create([this] { showDoneLayer(); })));
            drawerSlots[note]->setOpacity(255);
            celebratePayment();
            dragNote->setScale(0);
        }
    }
    if (noteDragging) {
        noteDragging = false;
        // Returns to its place on the table and then vanishes to the far position, which leaves
        // the fixed table note in view as if it had been put back.
        dragNote->runAction(
            eng::Sequence::create(eng::MoveTo::create(0.5, notePositions[note]), eng::Place::create(FarAwayPosition)));
    }
}
