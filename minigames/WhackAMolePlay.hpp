#pragma once
// Whack the shown animal: animals and bombs pop out of six holes while a board shows the animal to hit; the
// 30-second countdown starts with the first hit.

#include "engine/Scene.hpp"
#include "minigames/ArcadeGame.hpp"
#include "minigames/WhackAMoleRules.hpp"

class WhackAMolePlay : public ArcadeGame {
public:
    static const ArcadeProfile Profile;
    WhackAMolePlay() : ArcadeGame(Profile) {}
    static eng::Scene* createScene();

    eng::Sprite* animals[WhackAMoleRules::Holes + 1] = {};  // 1..6
    eng::Sprite* hammers[WhackAMoleRules::Holes + 1] = {};
    eng::Sprite* targetBoard = nullptr;
    int targetKind = 1;

protected:
    void buildPlay() override;
    void playTouchBegan(eng::Vec2 p) override;
    void timeUp() override;

private:
    void changeTarget();
    void popAttempt();
    void nextAttempt(float delay);
    void pop(eng::Sprite* animal, int hole);
    void hit(int hole);
};
