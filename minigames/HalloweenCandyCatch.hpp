#pragma once
// Halloween candy catching: 30 seconds and no lives; a candy in the basket scores 1, any other sweet takes 1
// away, and only the time ends the round.

#include "engine/Scene.hpp"
#include "minigames/CatchingGame.hpp"

class HalloweenCandyCatch : public CatchingGame {
public:
    static const ArcadeProfile Profile;
    static const CatchingRules Rules;
    HalloweenCandyCatch() : CatchingGame(Profile, Rules) {}
    static eng::Scene* createScene();

protected:
    void buildBackground() override;
};
