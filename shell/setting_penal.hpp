#pragma once
// The control layer of a play scene: exit, more-games and skip buttons, the insufficient-coins popup and shared sounds.

#include <string>

#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/Ref.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"

class setting_penal : public eng::Layer {
public:
    static setting_penal* create();
    static eng::Scene* createScene();

    bool init() override;
    // The reward polling, switched on by the popup's video button.
    void update(float dt) override;

    // Insufficient-coins popup.
    void InSufficientCoinCreate();
    void InSufficientCoinShow();
    void InSufficientCoinHide();
    void GetReward();
    void showVideoAd();
    // Where the more-games button stands, in design points: each scene hands its own spot.
    void setMoreGamesSpot(eng::Vec2 spot);
    // The shop hands over its balance text so a paid reward shows at once.
    void setBalanceLabel(eng::Label* label) { balanceLabel = label; }

    // Skip-cleaning redirect to the shop of whichLevel.
    void redirectToLevels();

    // Sounds and vocals. The static ones use no member, so they may be called without a layer.
    static void PlaySound(const std::string& file);
    void PlaySound(const std::string& file, bool loop);
    void PlaySound(const std::string& file, float seconds);
    void stopSound();
    void stopAllSound();
    static void TapSoundtouch();
    static void appreciationSound();
    void CommonRandomVocal();
    void Idle_Vocals(float elapsed);
    static void ToolPickSound();
    static void ToolDropSound();
    static void popupOpenClose(bool open);

    // The shops' idle vocal every 10 s, under the timer key below.
    static constexpr const char* IdleVocalsKey = "Idle_Vocals";
    void scheduleIdleVocals();
    void unscheduleIdleVocals();

    // Members nothing in the game calls.
    void Level_page();
    void Home_page();
    void more_app();
    void menuCloseCallback(eng::Node* sender);

    eng::Sprite* exitButton = nullptr;
    eng::Sprite* moreButton = nullptr;
    eng::Sprite* skipButton = nullptr;
    eng::Layer* coinPopup = nullptr;
    eng::Sprite* coinPopupBackground = nullptr;
    eng::Sprite* coinPopupPanel = nullptr;
    eng::Sprite* coinPopupButtons[4] = {};  // 1 video, 2 mini-games, 3 close

    int vocalNumber = 0;
    int effectId = 0;
    bool timedSoundPlaying = false;
    float buttonScale = 1.0f;

private:
    void onTouchBegan(eng::Vec2 world);
    void onPopupTouch(eng::Vec2 point);
    void openExitPopup();
    void pressEffect(eng::Node* node, float down, float up);

    eng::Size winSize;
    float factorX = 1, factorY = 1, factorMean = 1;
    eng::WeakRef<eng::Label> balanceLabel;
};
