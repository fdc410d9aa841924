#pragma once
// The arrow wheel: a turning wheel of scoring slices over the sea; ten arrows leap to the crosshair and score the
// slice they stick in, and the slices change their values every 15 s.

#include "engine/Scene.hpp"
#include "minigames/AimingGame.hpp"
#include "minigames/ArrowThrowRules.hpp"

class ArrowThrowPlay : public AimingGame {
public:
    static const ArcadeProfile Profile;
    ArrowThrowPlay() : AimingGame(Profile) {}
    static eng::Scene* createScene();

    eng::Sprite* wheel = nullptr;
    eng::Sprite* wheelZones[ArrowThrowRules::Zones] = {};
    eng::Sprite* arrows[ArrowThrowRules::Arrows + 1] = {};  // 1..10
    eng::Sprite* whale = nullptr;
    eng::Sprite* spout = nullptr;
    int boardPicture = 1;
    int currentArrow = 0;

protected:
    void buildPlay() override;
    void fire() override;

private:
    void buildDecoration();
    void changeBoard();
    void loadNextArrow();
    void judge(int k);
};
