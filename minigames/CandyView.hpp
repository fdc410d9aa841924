#pragma once
// Candy catching: 45 seconds and 3 lives; a candy in the bag scores 1, any other food costs a life, and a wrong
// food with no life left ends the round.

#include "engine/Scene.hpp"
#include "minigames/CatchingGame.hpp"

class CandyView : public CatchingGame {
public:
    static const ArcadeProfile Profile;
    static const CatchingRules Rules;
    CandyView() : CatchingGame(Profile, Rules) {}
    static eng::Scene* createScene();

protected:
    void buildBackground() override;
};
