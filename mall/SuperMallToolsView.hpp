#pragma once
// The tools task: three belts carry tools and a tap on the tool the customer wants wraps it.

#include <array>

#include "engine/Label.hpp"
#include "mall/MallTaskFrame.hpp"

class SuperMallToolsView : public MallTaskFrame {
public:
    static eng::Scene* createScene();
    SuperMallToolsView();
    void update(float dt) override;

    void SpawnObjects();
    void ChangeThinkingPop();

    // Tool tags: belt × 1000 + kind (1 top, 2 middle, 3 bottom).
    static constexpr int TopBelt = 1000, MiddleBelt = 2000, BottomBelt = 3000;
    static constexpr int KindCount = 7;
    static int kindOf(int tag) { return tag % 1000; }

    float beltSpeed = 150;
    int toolsGoal = 20;
    int toolsPacked = 0;
    int wantedTool = 0;
    eng::Label* scoreLabel = nullptr;
    std::array<eng::Sprite*, 2> topBelt{}, middleBelt{}, bottomBelt{};
    eng::Sprite* thinkingBubble = nullptr;
    eng::Sprite* wantedPicture = nullptr;

protected:
    void buildTask() override;
    void startPlay() override;
    void playTouchBegan(eng::Vec2 p) override;
    const MallFaces& faces() const override;
};
