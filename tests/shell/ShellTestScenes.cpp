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
    char text[24];
    std::snprintf(text, sizeof text, "%d$", TotalBalance);
    balanceLabel = eng::Label::createWithTTF(text, "tt0142m.ttf", 30);
    addChild(balanceLabel);
    settingPanel = setting_penal::create();
    addChild(settingPanel, 100);
    settingPanel->setBalanceLabel(balanceLabel);
    return true;
}

eng::Scene* CountdownGame::createScene() {
    auto* layer = eng::createLayer<CountdownGame>();
    return layer ? eng::sceneWith(layer) : nullptr;
}

bool CountdownGame::init() {
    setClassName("CountdownGame");
    WhichMiniGameSelected = 4;
    isFromMiniGames = true;
    isSettingTrue = false;
    isExitShow = false;
    settingPanel = setting_penal::create();
    addChild(settingPanel, 50);
    completePopup = LevelCompletePopUp::create();
    addChild(completePopup, 99);
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](int code, eng::Event*) {
        if (code == BackKeyCode) openExitPopup();
    };
    addEventListener(keys);
    return true;
}

void CountdownGame::startCountdown() {
    isTimerStarted = true;
    schedule([this](float dt) { Timer(dt); }, 1.0f, "Timer");
}

void CountdownGame::Timer(float) {
    if (--clock > 0) return;
    unschedule("Timer");
    GameType = 2;
    completePopup->CompletePopupFunc();
}

void CountdownGame::openExitPopup() {
    if (isExitShow) return;
    if (isTimerStarted && !isHelpPanelOpen) unschedule("Timer");
    isExitShow = true;
    addChild(ExitPopoupView::create([this] {
                 if (isTimerStarted && !isHelpPanelOpen) schedule([this](float dt) { Timer(dt); }, 1.0f, "Timer");
             }),
             101);
}

}  // namespace shell_test
