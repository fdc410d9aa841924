#pragma once
// The shop strip: a long street of 17 shop fronts; a tap opens the shop, or its cleaning level while it is dirty.

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"
#include "shell/ScrollStrip.hpp"

class LevelScreen : public PlayScene {
public:
    static LevelScreen* create();
    static eng::Scene* createScene();

    SceneSetup sceneSetup() const override;
    bool build() override;
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;
    void backKey() override;

    void redirectToLevels();
    void redirectToCleaningLevels();
    void redirectToHome();
    void moreapp();

    static constexpr int IconCount = 17;
    // The far end of the street, in strip x.
    static constexpr float StripMinX = -11200;
    // An icon's tag while its shop still waits to be cleaned.
    static constexpr int DirtyTag = 100;

    eng::Layer* strip = nullptr;
    eng::Sprite* icons[IconCount] = {};            // level - 1
    eng::Sprite* cleaningButtons[IconCount] = {};  // level - 1; only the cleaning levels have one
    eng::Sprite* homeButton = nullptr;
    eng::Sprite* moreButton = nullptr;
    ScrollStrip scroll;

private:
    void buildStreet();
    void buildWalkers();
    void choose(int level, bool cleaning, eng::Vec2 p);
};
