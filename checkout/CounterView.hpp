/*
 * Holds the state of a scene that works through the cart one unit at a time, with currentUnit as
 * the position in it, starting at 1. The unit vectors run in parallel under that same position,
 * each beginning with one filler entry so that no offset is needed. Touches come in through the
 * overridden handlers, and the drag and bagging flags keep the state between them.
 */
#pragma once
// The till counter: every unit of the cart is scanned, its price typed and confirmed, and it is bagged.

#include <string>
#include <vector>

#include "engine/Label.hpp"
#include "engine/Ref.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"

// Only pointers to this type are held below, so naming it is enough and its header need not be
// included here.
class Hint;

class CounterView : public PlayScene {
public:
    static eng::Scene* createScene();
    SceneSetup sceneSetup() const override;
    bool build() override;
    void touchBegan(eng::Vec2 point) override;
    void touchMoved(eng::Vec2 point) override;
    void touchEnded(eng::Vec2 point) override;
    void backKey() override;

    void showFullAds();

    // Key indices run from 0 to 13 with no filler entry, unlike the unit vectors; 10 to 13 are the
    // named keys below.
    static constexpr int KeyCount = 14;
    static constexpr int NextKey = 10;
    static constexpr int LastKey = 11;
    static constexpr int PayKey = 12;
    static constexpr int ClearKey = 13;
    static constexpr int BagPointCount = 24;

    static constexpr eng::Vec2 scannerHome{589, 297};
    static constexpr eng::Vec2 unitStart{-227, 320};
    static constexpr eng::Vec2 scanSpot{227, 320};
    static constexpr eng::Vec2 bagHome{800, 100};
    // Where a confirmed unit waits to be bagged.
    static constexpr eng::Vec2 bagWaitSpot{347, 320};

    // Item numbers of the units at positions 1..unitCount (index 0 unused).
    std::vector<int> unitKinds{0};
    int unitCount = 0;
    int currentUnit = 1;
    std::vector<eng::Sprite*> unitSprites{nullptr};
    std::vector<eng::Sprite*> unitTags{nullptr};
    std::vector<eng::Label*> unitPriceLabels{nullptr};

    eng::Sprite* scanner = nullptr;
    eng::Sprite* barcodeSprites[3] = {};
    eng::Sprite* bagBack = nullptr;
    eng::Sprite* bagFront = nullptr;
    eng::Vec2 bagPoints[BagPointCount + 1];
    eng::Sprite* noteBoard = nullptr;
    bool wrongNoteShown = false;

    eng::Label* displayLabel = nullptr;
    std::string priceText;
    eng::Sprite* keyHighlights[KeyCount] = {};
    eng::Vec2 keyPositions[KeyCount];
    bool keypadEnabled = false;

    eng::Label* totalLabel = nullptr;
    int baggedTotal = 0;

    bool scannerDragging = false;
    bool unitDragging = false;
    bool readyToBag = false;

    Hint* roundHintLayer = nullptr;
    Hint* handHintLayer = nullptr;
    eng::Sprite* exitButton = nullptr;
    eng::Sprite* moreButton = nullptr;

private:
    void pressKeypad(eng::Vec2 point);
    void pressDigit(int digit);
    void confirm(bool lastKey);
    void wrongConfirmation();
    void openExitPopup();
    void bounce(eng::Node* button, float to);

    void scanCurrentUnit();
    void bagCurrentUnit();
    void nextUnit();
    void reachEnd();
    void showNote(int note, bool playNow = true);

    int unitPrice(int n) const;
    std::string currentPriceText() const;
    // False for an empty cart, where unitCount 0 lies below currentUnit 1, and once currentUnit
    // has passed the last unit: with three units, 3 passes and 4 does not. Check it before using
    // currentUnit as an index.
    bool hasCurrentUnit() const { return currentUnit >= 1 && currentUnit <= unitCount; }
    eng::Vec2 tagPointInLayer(int n, eng::Vec2 offset) const;

    // The hand hint is for a child who has not found the scanner yet.
    bool scannerPickedUp = false;
};
