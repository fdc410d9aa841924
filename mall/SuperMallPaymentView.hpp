/*
 * Holds the state of a till scene whose progress is one number, payStep, starting at Scan and
 * later splitting into cash and card steps. Touch handlers and the private step methods share that
 * state, with dragKind telling what the finger is moving. Goods and notes are kept in lists
 * counted from 1. The node pointers start null, so none may be used before it has been set.
 */
#pragma once
// The mall till: the served customer's goods are turned upright and scanned, then paid by cash or card.

#include <array>
#include <vector>

#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"

class SuperMallPaymentView : public PlayScene {
public:
    static eng::Scene* createScene();
    SceneSetup sceneSetup() const override;
    bool build() override;
    void update(float dt) override;
    void onExit() override;
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;

    void PlayFunction();
    void spawnScanObjects();
    void HintFunc();

    // payStep values.
    static constexpr int Scan = 1, Choose = 2, CashOut = 3, CardOut = 4, CashPaid = 5, CardWaiting = 6,
                         CardAtReader = 7, CardSwiped = 8, CashReceiptTaken = 90, CardReceiptTaken = 100;
    static constexpr int ScannedTag = 100;
    static constexpr int PaidNoteTag = 990;
    static constexpr eng::Vec2 ScannerHome{924, 325};
    static constexpr eng::Vec2 DrawerTarget{408, 217};
    static constexpr float ScanPlaceX = 557;
    static constexpr float CardTop = 493, CardSwipeLine = 184;
    static constexpr const char* BeltSound = "ConveyorBeltMove.mp3";

    // The step values are not consecutive: 8 is followed by 90 and 100, so adding 1 to payStep
    // does not always give a valid step.
    int payStep = Scan;
    int mallBill = 0;
    float beltSpeed = 200;
    // Needs scanCount + 1 entries: three goods use indices 1 to 3 in a vector of size 4.
    std::vector<eng::Sprite*> scanItems;  // 1..scanCount; entry 0 unused
    int scanCount = 0;
    // Starts at 0, the unused entry, so it names no good until it is raised to at least 1.
    int currentItem = 0;
    bool isUpright = false;
    bool isDragging = false;
    float rotationStart = 0;
    std::vector<eng::Sprite*> cashNotes;  // 1..noteCount; entry 0 unused
    int noteCount = 0;
    int draggedNote = 0;
    eng::Vec2 dragStart;

    eng::Layer* cashLayer = nullptr;
    eng::Layer* cardLayer = nullptr;
    eng::Sprite* cashBubble = nullptr;
    eng::Sprite* cardBubble = nullptr;
    eng::Label* tillDisplay = nullptr;
    std::array<eng::Sprite*, 2> belts{};
    eng::Sprite* scanner = nullptr;
    eng::Sprite* scanLight = nullptr;
    eng::Sprite* turningMarker = nullptr;
    eng::Sprite* drawer = nullptr;
    eng::Sprite* cashReceipt = nullptr;
    eng::Label* cashDisplay = nullptr;
    eng::Label* cardDisplay = nullptr;
    eng::Sprite* cardReceipt = nullptr;
    eng::Sprite* card = nullptr;
    // Whether the belt's looping sound is playing.
    bool beltSounding = false;

private:
    void nextStep(int step, float delay);
    void scheduleHint(float delay);
    void startBelt();
    void stopBelt();
    void layOutNotes();
    void turnGood(eng::Vec2 p);
    void scanGood();
    void payNote();
    void swipeCard(eng::Vec2 p);
    void takeReceipt(eng::Sprite* receipt, eng::Vec2 to, int step);
    void endPayment();
    void starBurst(eng::Vec2 at);
    eng::Sprite* currentGood() const;
    bool paymentEnded = false;
    // What the drag under way moves.
    enum class Drag { None, Turning, Scanner, Note, Card };
    // A single value, so only one kind of object can be under drag at a time.
    Drag dragKind = Drag::None;
};
