#pragma once
// The mini-game strip: nine game icons in a sideways-scrolling row; every second choice asks for an advert.

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"

class MiniGamesLevelScreen : public eng::Layer {
public:
    static MiniGamesLevelScreen* create();
    static eng::Scene* createScene();

    bool init() override;
    void update(float) override {}

    void redirectToLevels();
    void redirectToHome();
    void TouchOn();
    void TouchOff();
    void EntrySound() {}

    static constexpr int IconCount = 9;
    static constexpr float StripMinX = -5050;

    eng::Layer* strip = nullptr;
    eng::Sprite* icons[IconCount] = {};  // game number - 1
    eng::Sprite* homeButton = nullptr;
    eng::Sprite* moreButton = nullptr;
    eng::Vec2 touchStart;
    eng::Vec2 touchPrevious;

private:
    void onTouchBegan(eng::Vec2 p);
    void onTouchMoved(eng::Vec2 p);
    void onTouchEnded(eng::Vec2 p);
    void onKeyReleased(int code);
    void leaveTo(eng::Scene* scene);

    // Set by the first scene change asked for, so a late tap or key cannot switch scenes twice.
    bool leaving = false;
};
