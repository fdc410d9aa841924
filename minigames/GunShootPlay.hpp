#pragma once
// The shooting gallery: three rows of sliding targets, a crosshair steered by the joystick and ten shots; only a
// shot that meets a target uses one.

#include "engine/Scene.hpp"
#include "minigames/ArcadeGame.hpp"
#include "minigames/ArcadeJoystick.hpp"
#include "minigames/GunShootRules.hpp"

class GunShootPlay : public ArcadeGame {
public:
    static const ArcadeProfile Profile;
    GunShootPlay() : ArcadeGame(Profile) {}
    static eng::Scene* createScene();

    eng::Sprite* aim = nullptr;
    eng::Sprite* targets[GunShootRules::Targets + 1] = {};  // 1..15
    eng::Label* shotsLabel = nullptr;
    ArcadeJoystick joystick;
    int shotsLeft = GunShootRules::Shots;

protected:
    void buildPlay() override;
    void playTouchBegan(eng::Vec2 p) override;
    void playTouchMoved(eng::Vec2 p) override;
    void playTouchEnded(eng::Vec2 p) override;

private:
    void fire();
    void foldDown(int k);
};
