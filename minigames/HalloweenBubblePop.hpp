#pragma once
// Halloween bubble popping: four pumpkin bubbles drift about; a tap pops one for a coin and it comes back a
// moment later elsewhere. 30 seconds from the first pop; the time's end halves the coins, rounded down.

#include "engine/Scene.hpp"
#include "minigames/ArcadeGame.hpp"

class HalloweenBubblePop : public ArcadeGame {
public:
    static const ArcadeProfile Profile;
    static constexpr int Bubbles = 4;
    static constexpr int pointsPerBubble = 1;
    HalloweenBubblePop() : ArcadeGame(Profile) {}
    static eng::Scene* createScene();

    void update(float dt) override;

    eng::Sprite* bubbles[Bubbles + 1] = {};  // 1..4
    eng::Sprite* scorePanel = nullptr;
    eng::Label* scoreLabel = nullptr;

    // The coins paid for the bubbles popped: half, rounded down.
    static int payout(int popped) { return popped / 2; }

protected:
    void buildPlay() override;
    void playTouchBegan(eng::Vec2 p) override;
    void timeUp() override;

private:
    void pop(int k);
    void drift(eng::Sprite* bubble);
    eng::Vec2 comeBackPoint() const;
};
