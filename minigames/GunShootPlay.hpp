#pragma once
// The shooting gallery: three rows of sliding targets, a crosshair steered by the joystick and ten shots; only a
// shot that meets a target uses one.

#include "engine/Scene.hpp"
#include "minigames/AimingGame.hpp"
#include "minigames/GunShootRules.hpp"

class GunShootPlay : public AimingGame {
public:
    static const ArcadeProfile Profile;
    GunShootPlay() : AimingGame(Profile) {}
    static eng::Scene* createScene();

    eng::Sprite* targets[GunShootRules::Targets + 1] = {};  // 1..15
    eng::Label* shotsLabel = nullptr;
    int shotsLeft = GunShootRules::Shots;

protected:
    void buildPlay() override;
    void fire() override;

private:
    void foldDown(int k);
};
