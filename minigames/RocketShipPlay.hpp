#pragma once
// Rocket flight: after Play the rocket rises and is dragged along the bottom while coins and meteorites fall in
// eight columns; a coin earns, a meteorite costs a life and coins. 30 seconds and 5 lives; the rocket explodes
// at either end.

#include "engine/Scene.hpp"
#include "minigames/ArcadeGame.hpp"
#include "minigames/RocketShipRules.hpp"

class RocketShipPlay : public ArcadeGame {
public:
    static const ArcadeProfile Profile;
    RocketShipPlay() : ArcadeGame(Profile) {}
    static eng::Scene* createScene();

    eng::Sprite* rocket = nullptr;
    eng::Sprite* rocketFlame = nullptr;
    eng::Sprite* playButton = nullptr;
    eng::Sprite* fallingObjects[RocketShipRules::Slots + 1] = {};  // 1..48
    eng::Label* livesLabel = nullptr;
    int livesLeft = RocketShipRules::Lives;
    bool isDragging = false;
    bool isFirstPassDone = false;

protected:
    void buildPlay() override;
    void decorateHelp() override;
    void playTouchBegan(eng::Vec2 p) override;
    void playTouchMoved(eng::Vec2 p) override;
    void playTouchEnded(eng::Vec2) override { isDragging = false; }
    void helpToggled(bool open) override;
    // The drop passes on the layer stand still behind the exit popup too.
    void pauseForExit() override { pause(); }
    void resumeAfterExit() override { resume(); }
    void timeUp() override { explode(); }
    std::string clockText(int seconds) const override;

private:
    void play();
    void dropPass();
    void drop(int n, int delay);
    void contact(int n);
    void explode();
    bool isPlaying_ = false;
};
