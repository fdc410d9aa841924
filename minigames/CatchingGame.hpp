#pragma once
// The frame of the catching games: twelve foods fall on their cycles, the child slides the bag with a finger, a
// candy in the bag adds to the game's own score and another food costs a life (or a point); the fallers pause
// for the help and behind the exit popup, and at the end the score becomes coinpoints.

#include "minigames/ArcadeGame.hpp"
#include "minigames/CatchingRules.hpp"

class CatchingGame : public ArcadeGame {
public:
    CatchingGame(const ArcadeProfile& profile, const CatchingRules& rules) : ArcadeGame(profile), rules_(rules) {}

    void update(float dt) override;
    const CatchingRules& rules() const { return rules_; }

    eng::Sprite* fallers[CatchingRules::Fallers + 1] = {};  // 1..12; the tag holds the kind, 0 while taken out
    eng::Sprite* bagBack = nullptr;
    eng::Sprite* bagFront = nullptr;
    eng::Sprite* catchPoint = nullptr;
    eng::Sprite* scorePanel = nullptr;
    eng::Label* scoreLabel = nullptr;
    eng::Sprite* lifeIcons[3] = {};
    int score = 0;
    int livesLeft = 0;

protected:
    // The game's backgrounds, drawn under the fallers and the bag.
    virtual void buildBackground() = 0;

    void buildPlay() override;
    void playTouchMoved(eng::Vec2 p) override;
    void helpToggled(bool open) override { holdFalling(open); }
    void timeUp() override;

private:
    void setKind(int k, int kind);
    void fall(int k);
    void catchFaller(int k);
    void restart(int k);
    // Play stops for good: the fallers where they are, the catch test and the layer's timers.
    void stopPlay();

    const CatchingRules& rules_;
    bool caughtOnce_[CatchingRules::Fallers + 1] = {};
};
