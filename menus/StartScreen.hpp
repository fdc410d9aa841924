#pragma once
// The loading screen: animated art and a bar that fills in 5 s while the effects preload, then the title screen.

#include "engine/Layer.hpp"
#include "engine/ProgressTimer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"

class StartScreen : public eng::Layer {
public:
    static StartScreen* create();
    static eng::Scene* createScene();

    bool init() override;
    void update(float) override {}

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
