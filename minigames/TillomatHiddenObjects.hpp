#pragma once
// The hidden-objects game: eleven objects in one picture, found by tapping them in a fixed order, each find
// celebrated at the centre, and a completion layer after the last. The score is shown only, never paid or saved.

#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/IntroPanelStyle.hpp"
#include "shell/PlayScene.hpp"

class HelpPanel;

class TillomatHiddenObjects : public PlayScene {
public:
    static constexpr int ObjectCount = 11;
    static constexpr int PointsPerFind = 100;
    static constexpr eng::Vec2 ObjectPoints[ObjectCount + 1] = {{},         {726, 486}, {20, 396},  {891, 256},
                                                                {861, 500}, {416, 257}, {587, 487}, {109, 253},
                                                                {716, 264}, {89, 96},   {993, 487}, {935, 111}};
    static constexpr eng::Vec2 IntroClosePoint = IntroCloseCentre;

    static TillomatHiddenObjects* create();
    static eng::Scene* createScene();

    SceneSetup sceneSetup() const override;
    bool build() override;
    void update(float dt) override;
    void touchBegan(eng::Vec2 p) override;

    // The completion layer is open for its buttons.
    bool completionOpen() const;

    bool isIntroShowing = true;
    int score = 0;
    int nextObject = 1;
    float targetScale = 0;
    // A found object never counts again, also the last one while the completion layer opens.
    bool found[ObjectCount + 1] = {};

    eng::Sprite* hiddenObjects[ObjectCount + 1] = {};
    eng::Sprite* targetPicture = nullptr;
    eng::Sprite* panelGlow = nullptr;
    eng::Label* scoreLabel = nullptr;
    eng::Sprite* foundBackdrop = nullptr;
    eng::Sprite* magnifier = nullptr;
    HelpPanel* introLayer = nullptr;
    eng::Layer* completeLayer = nullptr;
    eng::Sprite* moreButton = nullptr;
    eng::Sprite* levelsButton = nullptr;
    eng::Sprite* replayButton = nullptr;

private:
    void buildCompleteLayer();
    void pressCompletionButton(eng::Vec2 p);
    void closeIntro();
    void showTarget(float delay);
    void find(int n);
    void celebrate();
    void openCompletion();
};
