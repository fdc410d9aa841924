/*
 * Supplies small scenes in which the shell's panels and popups can be tried without a full game.
 * The shop scene shares its balance text with the settings panel. The countdown game copies each
 * reported second into its own clock and finishes when that reaches zero; its exit popup stops the
 * countdown and gets a hook to resume it.
 */
#include "ShellTestScenes.hpp"

#include <cstdio>

#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/ExitPopoupView.hpp"
#include "shell/GameState.hpp"
#include "shell/LevelCompletePopUp.hpp"
#include "shell/setting_penal.hpp"

namespace shell_test {

eng::Scene* sceneOf(eng::Node* layer, const char* className) {
    layer->setClassName(className);
    return eng::sceneWith(layer);
}

eng::Scene* TestShop::createScene() {
    auto* layer = eng::createLayer<TestShop>();
    return layer ? eng::sceneWith(layer) : nullptr;
}

bool TestShop::init() {
    setClassName("TestShop");
    isSettingTrue = false;
    isExitShow = false;
    // The longest int takes 11 characters with its sign, so with the dollar sign and the
    // terminator 13 of the 24 bytes are used.
    char text[24];
    std::snprintf(text, sizeof text, "%d$", TotalBalance);
    balanceLabel = eng::Label::createWithTTF(text, "tt0142m.ttf", 30);
    addChild(balanceLabel);
    settingPanel = setting_penal::create();
    addChild(settingPanel, 100);
    settingPanel->setBalanceLabel(balanceLabel);
    return true;
}

eng::Scene* CountdownGame::createScene() { return game::layerScene<CountdownGame>(); }

SceneSetup CountdownGame::sceneSetup() const {
    SceneSetup s;
    s.className = "CountdownGame";
    s.steps = {SetupStep::KeyListener, SetupStep::ControlLayer, SetupStep::ClearGates, SetupStep::LevelComplete};
    s.controlZ = 50;
    return s;
}

void CountdownGame::prepare() {
    WhichMiniGameSelected = 4;
    isFromMiniGames = true;
}

bool CountdownGame::build() {
    countdown = Countdown::create(clock, [this](int left) {
        clock = left;
        if (left > 0) return;
        GameType = 2;
        completePopup->CompletePopupFunc();
    });
    countdown->setTickSoundBelow(0);
    addChild(countdown);
    return true;
}

void CountdownGame::startCountdown() {
    // The clock is read here, so a test may set it beforehand: with clock at 3 the run starts from
    // 3 seconds.
    countdown->setSecondsLeft(clock);
    countdown->start();
}

void CountdownGame::openExitPopup() {
    // A second back key while the popup is up changes nothing.
    if (isExitShow) return;
    // Only a running clock stands still behind the popup; the help panel holds it already.
    if (!isHelpPanelOpen) countdown->pause();
    // The condition is a lambda, so it reads the help panel's state when it is called and not as
    // it was when the popup opened.
    PlayScene::openExitPopup(this, 101, countdown->resumeHook([this] { return !isHelpPanelOpen; }));
}

}  // namespace shell_test
