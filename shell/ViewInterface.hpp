#pragma once
// A developer's layout canvas: a grid field that one finger pans and two fingers zoom, with a row of tool icons.

#include "engine/DrawNode.hpp"
#include "engine/Event.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"

class ViewInterface : public PlayScene {
public:
    static eng::Scene* createScene();
    SceneSetup sceneSetup() const override;
    bool build() override;
    void update(float dt) override;

    void selectedToolChange(int tool);

    eng::Layer* canvas = nullptr;
    eng::DrawNode* gridNode = nullptr;
    eng::Sprite* panelHandles[4] = {};  // 1..3
    eng::Sprite* toolIcons[6] = {};     // 1..5
    int selectedTool = 1;
    eng::Vec2 lastTouch;
    bool pinchActive = false;
    float pinchStartDistance = 0;
    float pinchDistance = 0;
    float zoomRate = 0;

private:
    void onTouchesBegan(const eng::Touches& touches);
    void onTouchesMoved(const eng::Touches& touches);
};
