#pragma once
// Fruit cutting: fruits and bombs are tossed up in small waves; a touch or a swipe cuts a fruit for coins, a bomb
// explodes, costs coins and one of the 3 lives. No countdown: the last life lost ends the round.

#include "engine/Scene.hpp"
#include "minigames/ArcadeGame.hpp"
#include "minigames/FruitCutRules.hpp"

class FruitCutPlay : public ArcadeGame {
public:
    static const ArcadeProfile Profile;
    FruitCutPlay() : ArcadeGame(Profile) {}
    static eng::Scene* createScene();

    eng::Sprite* fruits[FruitCutRules::Fruits] = {};
    unsigned fuseSounds[FruitCutRules::Fruits] = {};
    eng::Sprite* lifeIcons[FruitCutRules::Lives] = {};
    int livesLeft = FruitCutRules::Lives;
    int waveSize = 0;
    int waveCount = 0;
    float waveDelay = 0;

protected:
    void buildPlay() override;
    void decorateHelp() override;
    void playTouchBegan(eng::Vec2 p) override { strikeAt(p); }
    void playTouchMoved(eng::Vec2 p) override;

private:
    void place(int i, int kind);
    void launch();
    void reroll();
    void strikeAt(eng::Vec2 p);
    void cut(int i);
    void explode(int i);
    void showLives();
};
