#pragma once
// The mall's result popup: nice job after a task, the paid count after a payment, and the end of the mall level.

#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"

class SuperMallCompletePopup : public eng::Layer {
public:
    static SuperMallCompletePopup* create();
    bool init() override;

    // Form 1: the customer has shopped; Next opens the mall payment.
    void ShowNiceJobPopup();
    // Form 2: the customer has paid; Next returns to the hub. After the fifth payment form 3 shows instead.
    void ShowNiceJobWithShopStatusPopup();
    // Form 3: the mall level is over and its state cleared; more games, the chooser or a replay.
    void ShowLevelCompletePopup();

    static constexpr int NiceJob = 1;
    static constexpr int PaymentStatus = 2;
    static constexpr int LevelComplete = 3;

    eng::Layer* popupLayer = nullptr;
    eng::Sprite* backdrop = nullptr;
    eng::Sprite* rays = nullptr;
    eng::Sprite* popupPicture = nullptr;
    eng::Sprite* character = nullptr;
    eng::Sprite* characterBlink = nullptr;
    eng::Sprite* textPicture = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::Sprite* levelsButton = nullptr;
    eng::Sprite* replayButton = nullptr;
    int popupMode = 0;

private:
    void opening();
    void onTouchBegan(eng::Vec2 world);
    void press(eng::Sprite* button);
    void leaveTo(const char* className);
    // A popup shows once: a second show in the same scene changes nothing.
    bool shown = false;
};
