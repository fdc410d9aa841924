#pragma once
// The bubble-gum contest: one child at a time asks for gum; fed, the child blows a bubble whose gauge swings, and
// a tap stops it: in the good band it earns, too small or burst it costs. 45 seconds from the first gum fed.

#include "engine/ProgressTimer.hpp"
#include "engine/Scene.hpp"
#include "minigames/ArcadeGame.hpp"
#include "minigames/BubbleGumRules.hpp"

class Hint;

class BubbleGumContestPlay : public ArcadeGame {
public:
    static const ArcadeProfile Profile;
    BubbleGumContestPlay() : ArcadeGame(Profile) {}
    static eng::Scene* createScene();

    eng::Sprite* kids[BubbleGumRules::Kids + 1] = {};  // 1..3
    eng::Sprite* bubbles[BubbleGumRules::Kids + 1] = {};
    eng::ProgressTimer* gauges[BubbleGumRules::Kids + 1] = {};
    eng::Sprite* mouthPoints[BubbleGumRules::Kids + 1] = {};
    eng::Sprite* gumPiece = nullptr;
    eng::Sprite* bowl = nullptr;
    eng::Sprite* bowlFront = nullptr;
    Hint* hint = nullptr;
    int selectedKid = 0;
    int previousKid = 0;
    bool isDragging = false;

protected:
    void buildPlay() override;
    void playTouchBegan(eng::Vec2 p) override;
    void playTouchMoved(eng::Vec2 p) override;
    void playTouchEnded(eng::Vec2 p) override;
    void timeUp() override;

private:
    void chooseKid();
    void showHintHand();
    void blow(int k);
    void stopBubble(int k);
    void setKidPicture(int k, int picture);
};
