#pragma once
// The duck crane: ducks swim about a tub, the child steers a crane hook with four arrow buttons; the hook on a
// duck's head carries it to the bucket for coins and another duck joins, up to ten. 45 seconds from the first
// catch; all ten caught ends the round early.

#include "engine/Scene.hpp"
#include "minigames/ArcadeGame.hpp"
#include "minigames/ArcadeJoystick.hpp"
#include "minigames/DuckHuntingRules.hpp"

class DuckHuntingPlay : public ArcadeGame {
public:
    static const ArcadeProfile Profile;
    DuckHuntingPlay() : ArcadeGame(Profile) {}
    static eng::Scene* createScene();

    void update(float dt) override;
    // No touch reaches the game, its back button or its help while the crane carries a duck.
    void touchBegan(eng::Vec2 p) override;

    eng::Sprite* ducks[DuckHuntingRules::Ducks + 1] = {};  // 1..10
    eng::Sprite* duckHeads[DuckHuntingRules::Ducks + 1] = {};
    bool wasHorizontal[DuckHuntingRules::Ducks + 1] = {};
    eng::Sprite* hook = nullptr;
    eng::Sprite* crane = nullptr;
    eng::Sprite* buttons[4] = {};  // left, right, up, down
    ArcadeJoystick joystick;
    int activeDucks = DuckHuntingRules::StartingDucks;
    bool isCatching = false;

protected:
    void buildPlay() override;
    void playTouchBegan(eng::Vec2 p) override;
    void playTouchMoved(eng::Vec2 p) override;
    void playTouchEnded(eng::Vec2 p) override;
    void timeUp() override;

private:
    void swim(int k);
    void testCatch();
    void catchDuck(int k);
    void showButtons();

    float legSeconds_[DuckHuntingRules::Ducks + 1] = {};
    eng::Vec2 headTarget_[DuckHuntingRules::Ducks + 1] = {};
};
