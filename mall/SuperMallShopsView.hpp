#pragma once
// The mall hub: five customers come in and are led to their shops, then each waiting customer opens its task.

#include <array>

#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"

class SuperMallShopsView : public PlayScene {
public:
    static eng::Scene* createScene();
    SceneSetup sceneSetup() const override;
    bool build() override;
    void update(float dt) override;
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;

    void PlayFunction();
    void CustomerEntry();
    void HintFunction();
    void RedirectToShopping();

    // The counter: where a customer stands there (feet) and the point its box must hold to count as dropped.
    static constexpr eng::Vec2 CounterPlace{788, 398};
    static constexpr eng::Vec2 CounterTarget{788, 498};
    // Customer steps in phase 1, kept in the customer sprite's tag.
    static constexpr int AtDoor = 1;
    static constexpr int AtCounter = 2;
    static constexpr int BesideShop = 3;

    eng::Sprite* touchLockNode = nullptr;
    int enteringCustomer = 0;
    bool isDragging = false;
    // The entering customer is still on its way in from the doors.
    bool walkingIn = false;
    eng::Vec2 dragStart;
    // 1..5; entry 0 unused.
    std::array<eng::Sprite*, 6> customerSprites{};
    std::array<eng::Sprite*, 6> customerEyes{};
    std::array<eng::Sprite*, 6> speechBubbles{};
    std::array<eng::Sprite*, 6> shopSigns{};
    std::array<eng::Vec2, 6> entryPoints{};
    std::array<eng::Vec2, 6> shopSpots{};
    eng::Sprite* leftDoor = nullptr;
    eng::Sprite* rightDoor = nullptr;
    eng::Sprite* counterEyes = nullptr;

private:
    bool touchesHeld() const;
    float heightOf(int k) const;
    eng::Vec2 centreOf(int k) const;
    void starBurst(eng::Vec2 at);
    void openBubble(int k);
};
