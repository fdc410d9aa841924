#pragma once
// The title screen: spoken title, play (coin catch or chooser) and more games; its back key leaves the app.

#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"

class MainScreen : public PlayScene {
public:
    static MainScreen* create();
    static eng::Scene* createScene();

    SceneSetup sceneSetup() const override;
    bool build() override;
    void touchBegan(eng::Vec2 point) override;
    void backKey() override;

    void redirectToLevel();
    void moreapp();

    // Play first, then more games: the order the touch handler tests them.
    eng::Sprite* buttons[2] = {};
    eng::Vec2 buttonPositions[2] = {{690, 415}, {332, 275}};
    eng::Sprite* backgrounds[3] = {};
    eng::Sprite* titleLines[3] = {};
    eng::Sprite* mainCharacter = nullptr;
    eng::Sprite* secondCharacter = nullptr;
    eng::Sprite* tillStand = nullptr;
    eng::Sprite* till = nullptr;
    eng::Sprite* tillAmount = nullptr;
};
