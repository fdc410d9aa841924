#pragma once
// The vending machine: the child picks how many of two candies to buy, pays the exact amount with play coins and
// drags every candy that drops into the box. The coins are the scene's own: no wallet, pay-out or cart is touched.

#include <string>

#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"

class Hint;

class VendingView : public PlayScene {
public:
    static constexpr int MaxCandies = 10;
    // Candy kind 1 costs 1 coin, kind 2 costs 2; coin n (1..3) is worth 1, 2 and 5.
    static constexpr int CandyPrice[3] = {0, 1, 2};
    static constexpr int CoinWorth[4] = {0, 1, 2, 5};
    static constexpr eng::Vec2 CoinHomes[4] = {{}, {319, 217}, {380, 217}, {439, 217}};
    static constexpr eng::Vec2 SlotPoints[3] = {{}, {524, 287}, {668, 287}};
    static constexpr eng::Vec2 BoxPlaces[MaxCandies + 1] = {{},         {831, 143}, {874, 139}, {915, 139},
                                                            {922, 165}, {896, 173}, {856, 172}, {861, 144},
                                                            {890, 137}, {862, 101}, {902, 94}};
    // The count buttons, in the order they are tested: upper minus, upper plus, lower minus, lower plus.
    enum CountButton { UpperMinus = 0, UpperPlus, LowerMinus, LowerPlus };

    static VendingView* create();
    static eng::Scene* createScene();

    SceneSetup sceneSetup() const override;
    void prepare() override;
    bool build() override;
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;
    void backKey() override;

    // 1 a new vending machine, 2 the activity chooser, 3 the more-games page.
    void levelCompleteRedirect(int button);
    // The result popup is up for its buttons (scale exactly 1).
    bool resultShown() const;
    // The hit square of a count button: 62 x 62 from (x - 1.25 w, y - 1.25 w).
    eng::Rect countButtonSquare(int button) const;

    int candy2Count = 0;
    int candy1Count = 0;
    int candiesLeft = 0;
    int amountDue = 0;
    bool isPaying = false;
    bool isPaid = false;
    bool isDraggingCandy = false;
    int draggedCandyKind = 0;
    int draggedCandyIndex = 0;
    bool isDraggingCoin = false;
    int draggedCoin = 0;
    int praiseVocal = 0;

    Hint* ringHint = nullptr;
    Hint* handHint = nullptr;
    eng::Sprite* trayFronts[3] = {};
    eng::Sprite* candies[3][MaxCandies + 1] = {};  // [kind][index]
    eng::Sprite* coins[4] = {};
    eng::Sprite* coinSlots[3] = {};
    eng::Sprite* countButtons[4] = {};
    eng::Label* countLabels[3] = {};  // [kind]: 2 upper row, 1 lower row
    eng::Label* payLabel = nullptr;
    eng::Sprite* doneButton = nullptr;
    eng::Sprite* draggedCoinSprite = nullptr;
    eng::Sprite* candyBoxFront = nullptr;
    eng::Layer* resultPopup = nullptr;
    eng::Sprite* replayButton = nullptr;
    eng::Sprite* levelButton = nullptr;
    eng::Sprite* moreAppsButton = nullptr;

private:
    void buildResultPopup();
    void pressDone();
    void pressCountButton(int button);
    void dropCandy();
    void dropCoin();
    void acceptCoin(float slotX);
    // The dragged coin flies back to its place, then is parked; touches come back on when asked.
    void flyCoinHome(bool touchesOn);
    void parkCoin(bool touchesOn);
    void releasePurchase();
    eng::Sprite* draggedCandy() const;
    // A voice clip: the one before it stops, so the machine never talks over itself.
    static void playVoice(const std::string& file);
    void playVoiceLater(const std::string& file, float delay);
};
