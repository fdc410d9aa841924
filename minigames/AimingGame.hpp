#pragma once
// An arcade game aimed with the joystick: the crosshair steered by the four arrows, and the fire button.

#include "minigames/ArcadeGame.hpp"
#include "minigames/ArcadeJoystick.hpp"

class AimingGame : public ArcadeGame {
public:
    using ArcadeGame::ArcadeGame;

    eng::Sprite* aim = nullptr;
    ArcadeJoystick joystick;

protected:
    // The crosshair at (512, 384) and the joystick, the aim kept within the bounds.
    void buildAim(ArcadeJoystick::Bounds bounds);
    // The fire button was touched.
    virtual void fire() = 0;

    void playTouchBegan(eng::Vec2 p) override;
    void playTouchMoved(eng::Vec2 p) override { joystick.slide(p); }
    void playTouchEnded(eng::Vec2) override { joystick.release(); }
};
