#pragma once
// The mini-game strip: nine game icons in a sideways-scrolling row; every second choice asks for an advert.

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"
#include "shell/ScrollStrip.hpp"

class MiniGamesLevelScreen : public PlayScene {
public:
    static MiniGamesLevelScreen* create();
    static eng::Scene* createScene();

    SceneSetup sceneSetup() const override;
    bool build() override;
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;
    void backKey() override;

    void redirectToLevels();
    void redirectToHome();

    static constexpr int IconCount = 9;
    static constexpr float StripMinX = -5050;

    eng::Layer* strip = nullptr;
    eng::Sprite* icons[IconCount] = {};  // game number - 1
    eng::Sprite* homeButton = nullptr;
    eng::Sprite* moreButton = nullptr;
    ScrollStrip scroll;
};
