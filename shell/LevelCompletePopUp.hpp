#pragma once
// The end-of-round popup: pays a mini-game's coins and routes on, or closes a cleaning level and opens its shop.

#include <string>

#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"

class Particle;

class LevelCompletePopUp : public eng::Layer {
public:
    static LevelCompletePopUp* create();
    static eng::Scene* createScene();

    bool init() override;
    void update(float dt) override;

    // Shows the page of the current activity; the result page pays coinpoints into the wallet.
    void CompletePopupFunc();
    void showFullAds();
    void TouchOn();
    void TouchOff();
    void EntrySound() {}
    // The cleaning level hands the character its page shows.
    void setCleaningCharacter(const std::string& picture);

    Particle* popupParticle = nullptr;
    eng::Layer* resultPage = nullptr;
    eng::Sprite* resultBackground = nullptr;
    eng::Sprite* timePanel = nullptr;
    eng::Sprite* coinPanel = nullptr;
    eng::Label* coinsLabel = nullptr;
    eng::Label* resultTitle = nullptr;
    eng::Sprite* playOtherButton = nullptr;
    eng::Sprite* continueShoppingButton = nullptr;
    eng::Sprite* playAgainButton = nullptr;
    eng::Layer* cleaningPage = nullptr;
    eng::Sprite* cleaningDim = nullptr;
    eng::Sprite* cleaningPanel = nullptr;
    eng::Sprite* cleaningText = nullptr;
    eng::Sprite* cleaningCharacter = nullptr;
    eng::Sprite* cleaningShopButton = nullptr;
    eng::Sprite* cleaningMoreButton = nullptr;

private:
    void onTouchBegan(eng::Vec2 point);
    void afterOpened();

    float factorX = 1, factorY = 1, factorMean = 1;
    bool shown = false;
};
