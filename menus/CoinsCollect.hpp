/*
 * Declares a scene layer that holds one round: its counters, its clock and plain pointers to
 * sprites in the node tree. The pointers are null until build() fills them, so update(), the touch
 * methods and showPopup() depend on build() having run. Coins and pile slots are both numbered
 * from 1, with slot 0 left null.
 */
#pragma once
// The coin-catch reward: coins rain down, the bag catches them, and 200 catches in 100 s fill the wallet with 200.

#include "engine/Label.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"

class CoinsCollect : public PlayScene {
public:
    static CoinsCollect* create();
    static eng::Scene* createScene();

    SceneSetup sceneSetup() const override;
    void prepare() override;
    bool build() override;
    void update(float dt) override;
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;

    void startTimer();
    void restartObjAction(int k);
    void Timer();
    void showPopup();

    // showPopup() has a page for TimeUp and one for Won, so a further end state needs a branch
    // there.
    static constexpr int Playing = 1, TimeUp = 2, Won = 3;
    static constexpr int CoinCount = 28;
    static constexpr int PileCount = 40;
    static constexpr int WinningCatches = 200;

    int gameState = Playing;
    int caughtCount = 0;
    // Counts the same catches; it decides the state at time-out.
    int catchCounter = 0;
    // The clock itself; minutes and seconds are derived from it for the label.
    int secondsLeft = 100;
    int minutes = 1, seconds = 40;
    int coinCount = CoinCount;
    eng::Sprite* coins[CoinCount + 1] = {};  // 1..28
    eng::Sprite* bagBack = nullptr;
    eng::Sprite* bagFront = nullptr;
    eng::Sprite* catchZone = nullptr;
    eng::Sprite* pile[PileCount + 1] = {};  // 1..40
    eng::Label* timerLabel = nullptr;
    eng::Label* coinLabel = nullptr;

    eng::Layer* popup = nullptr;
    eng::Sprite* basketPage = nullptr;
    eng::Sprite* machinePage = nullptr;
    eng::Sprite* textPicture = nullptr;
    eng::Label* messageLabel = nullptr;
    eng::Sprite* goShoppingButton = nullptr;
    eng::Sprite* moreGamesButton = nullptr;
    eng::Sprite* startButton = nullptr;

private:
    void buildField();
    void buildPopup();
    void showTime();
    void catchCoin(int k);
    void payOut();
};
