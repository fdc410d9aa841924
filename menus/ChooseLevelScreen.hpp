#pragma once
// The activity chooser: a landscape wider than the screen, dragged sideways and tapped to pick an activity.

#include <functional>

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"
#include "shell/ScrollStrip.hpp"

class ChooseLevelScreen : public PlayScene {
public:
    static ChooseLevelScreen* create();
    static eng::Scene* createScene();

    SceneSetup sceneSetup() const override;
    bool build() override;
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;
    void backKey() override;

    eng::Layer* strip = nullptr;
    float stripWidth = 0;
    eng::Sprite* backButton = nullptr;
    eng::Sprite* moreButton = nullptr;
    eng::Sprite* shoppingPictures[11] = {};  // 1..10
    eng::Sprite* miniGamePictures[9] = {};   // 1..8
    eng::Sprite* miniGameWheel = nullptr;
    eng::Sprite* vendingMachine = nullptr;
    eng::Sprite* vendingBoard = nullptr;
    eng::Sprite* kid = nullptr;
    eng::Sprite* vendingPlay = nullptr;
    eng::Sprite* shoppingPlay = nullptr;
    eng::Sprite* miniGamesPlay = nullptr;
    eng::Sprite* mallPicture = nullptr;
    eng::Sprite* mallTitle = nullptr;
    eng::Sprite* mallPlay = nullptr;
    eng::Sprite* hiddenPicture = nullptr;
    eng::Sprite* hiddenTitle = nullptr;
    eng::Sprite* hiddenPlay = nullptr;
    ScrollStrip scroll;

private:
    void buildStrip();
    // Press shown on `sign`, burst at `burstAt` on the strip, then the scene of that class.
    void press(eng::Sprite* sign, eng::Vec2 burstAt, const char* sceneClass);
    void pressShopping();
    void pressMiniGames();
    void goHome();
};
