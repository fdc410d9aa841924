#pragma once
// The vending entry screen: one icon that opens the vending machine, and a home button back to the chooser.

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"

class LevelScreenVendingView : public PlayScene {
public:
    static LevelScreenVendingView* create();
    static eng::Scene* createScene();

    SceneSetup sceneSetup() const override;
    bool build() override;
    void touchBegan(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;
    void backKey() override;

    eng::Sprite* background = nullptr;
    eng::Sprite* vendingIcon = nullptr;
    eng::Sprite* homeButton = nullptr;
};
