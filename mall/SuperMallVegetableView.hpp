#pragma once
// The vegetables task: popped bubbles drop their fruit towards a moving basket that wants one kind at a time.

#include <array>

#include "engine/Label.hpp"
#include "mall/MallTaskFrame.hpp"

class SuperMallVegetableView : public MallTaskFrame {
public:
    static eng::Scene* createScene();
    SuperMallVegetableView();
    void update(float dt) override;

    void SpawnObjects();

    static constexpr int BubbleCount = 14;
    static constexpr int SlotCount = 5;
    static constexpr int Popped = 500;
    static constexpr int FruitTag = 100;  // a fruit's tag is 100 + its kind
    static constexpr eng::Vec2 BasketPanelPoint{59, 398};
    static eng::Vec2 bubblePoint(int i) { return {241.0f + 90 * (i % 7), i < 7 ? 534.0f : 444.0f}; }

    int basketsLeft = 5;
    int wantedFruit = 0;
    int basketScore = 0;
    int basketGoal = 0, basketStep = 0;
    int basketSlotIndex = 0;
    int caughtFruit = 0;
    bool isBasketActive = false;
    bool isWrongFruitWaiting = false;
    std::array<eng::Sprite*, BubbleCount> fruitBubbles{};
    std::array<eng::Sprite*, BubbleCount> bubbleFruits{};
    std::array<eng::Sprite*, SlotCount + 1> basketSlots{};  // 1..5
    eng::Label* scoreLabel = nullptr;
    eng::Label* basketsLeftLabel = nullptr;
    eng::Sprite* thinkingBubble = nullptr;
    eng::Sprite* wantedPicture = nullptr;
    eng::Sprite* sidePanel = nullptr;
    eng::Sprite* dustbin = nullptr;
    eng::Sprite* dustbinFront = nullptr;
    eng::Sprite* basketFront = nullptr;
    eng::Sprite* basketBack = nullptr;

protected:
    void buildTask() override;
    void startPlay() override;
    void playTouchBegan(eng::Vec2 p) override;
    const MallFaces& faces() const override;

private:
    int drawKind() const;
    void pauseBaskets();
    void resumeBaskets();
    // Puts fruit i back into its bubble with a new kind; the bubble may be popped again.
    void refill(int i, float seconds, bool easeIn);
    void catchFruit(int i);
    void basketFull();
    void throwAway();
};
