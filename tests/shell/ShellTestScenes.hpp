#pragma once
// Small host scenes for the shell layers: a shop-like scene with a control layer and a balance text, and a
// countdown game that pauses for the exit popup and resumes through the hook it hands over.

#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "shell/Countdown.hpp"
#include "shell/PlayScene.hpp"
#include "tests/support/SceneFixture.hpp"

class setting_penal;
class LevelCompletePopUp;

namespace shell_test {

// Shell layers played without the app's launch, on a store the launch has not written.
class ShellLayersTest : public SceneFixture {
protected:
    ShellLayersTest() {
        useBareLaunch();
        useSeed(7);
    }
};

class TestShop : public eng::Layer {
public:
    static eng::Scene* createScene();
    bool init() override;
    setting_penal* settingPanel = nullptr;
    eng::Label* balanceLabel = nullptr;
};

// A timed game on the kit: its countdown pauses behind the exit popup and resumes through the hook it hands.
class CountdownGame : public PlayScene {
public:
    static eng::Scene* createScene();
    SceneSetup sceneSetup() const override;
    void prepare() override;
    bool build() override;
    void backKey() override { openExitPopup(); }
    void startCountdown();
    void openExitPopup();

    Countdown* countdown = nullptr;
    bool isHelpPanelOpen = false;
    // The seconds left, as the game shows them.
    int clock = 30;
};

// A scene that only holds the given layer.
eng::Scene* sceneOf(eng::Node* layer, const char* className);

}  // namespace shell_test
