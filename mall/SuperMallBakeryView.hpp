#pragma once
// The bakery task: breads ride two belts, paper bags a third; each bread goes into the bag of its kind.

#include <array>

#include "engine/Label.hpp"
#include "mall/MallTaskFrame.hpp"

class SuperMallBakeryView : public MallTaskFrame {
public:
    static eng::Scene* createScene();
    SuperMallBakeryView();
    void update(float dt) override;

    void SpawnObjects();
    void SpawnBag();

    // Bag tags besides their kind 1..6.
    static constexpr int Filled = 100;
    static constexpr int Scanned = 999;
    static constexpr float BreadSplitY = 396;

    float bakeryBeltSpeed = 125;
    int bagTarget = 20;
    int bagsDone = 0;
    eng::Label* progressLabel = nullptr;
    std::array<eng::Sprite*, 2> topBelt{}, middleBelt{}, bottomBelt{};
    eng::Sprite* scanner = nullptr;
    eng::Sprite* lastScannedBag = nullptr;
    eng::Sprite* draggedBread = nullptr;
    bool isDragging = false;

protected:
    void buildTask() override;
    void startPlay() override;
    void playTouchBegan(eng::Vec2 p) override;
    void playTouchMoved(eng::Vec2 p) override;
    void playTouchEnded(eng::Vec2 p) override;

private:
    void scanBag(eng::Sprite* bag);
};
