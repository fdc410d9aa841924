#pragma once
// The loading screen: animated art and a bar that fills in 5 s while the effects preload, then the title screen.

#include "engine/ProgressTimer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"

class StartScreen : public PlayScene {
public:
    static StartScreen* create();
    static eng::Scene* createScene();

    SceneSetup sceneSetup() const override;
    bool build() override;

    void levelRedirect();
    void loadMp3();

    eng::Size winSize;
    eng::Sprite* background = nullptr;
    eng::Sprite* loadingCaption = nullptr;
    eng::Sprite* character = nullptr;
    eng::Sprite* fruitCircle = nullptr;
    eng::Sprite* barFrame = nullptr;
    eng::ProgressTimer* progressBar = nullptr;
};
