#include "minigames/AimingGame.hpp"

void AimingGame::buildAim(ArcadeJoystick::Bounds bounds) {
    aim = addScaled("GunShoot_Aim.png", {512, 384});
    joystick.build(this, aim, bounds);
}

void AimingGame::playTouchBegan(eng::Vec2 p) {
    if (!joystick.press(p) && joystick.onFire(p)) fire();
    // The aim tick runs after any play touch; with no arrow held it stops at once.
    joystick.startTicking();
}
