#pragma once
// The clown ball toss: ten balls roll one by one to the throwing spot; a ball touched and let go over one of the
// eight mouths is swallowed and earns, anywhere else it bounces away and costs.

#include "engine/Scene.hpp"
#include "minigames/ArcadeGame.hpp"
#include "minigames/MouthShootRules.hpp"

class Hint;

class MouthShootPlay : public ArcadeGame {
public:
    static const ArcadeProfile Profile;
    MouthShootPlay() : ArcadeGame(Profile) {}
    static eng::Scene* createScene();

    eng::Sprite* balls[MouthShootRules::Balls + 1] = {};        // 1..10
    eng::Sprite* mouthZones[MouthShootRules::Mouths + 1] = {};  // 1..8
    eng::Sprite* demonstration = nullptr;
    Hint* hint = nullptr;
    int currentBall = 0;
    bool isBallTaken = false;
    eng::Vec2 releasePoint;

protected:
    void buildPlay() override;
    void decorateHelp() override;
    void helpReopening() override;
    void playTouchBegan(eng::Vec2 p) override;
    void playTouchEnded(eng::Vec2 p) override;

private:
    void nextBall();
    void throwBall(eng::Sprite* ball);
};
