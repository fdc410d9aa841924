#pragma once
// The shop strip: a long street of 17 shop fronts; a tap opens the shop, or its cleaning level while it is dirty.

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"

class LevelScreen : public eng::Layer {
public:
    static LevelScreen* create();
    static eng::Scene* createScene();

    bool init() override;

    void redirectToLevels();
    void redirectToCleaningLevels();
    void redirectToHome();
    void moreapp();
    void TouchOn();
    void TouchOff();
    void EntrySound() {}

    static constexpr int IconCount = 17;
    // The far end of the street, in strip x.
    static constexpr float StripMinX = -11200;
    // An icon's tag while its shop still waits to be cleaned.
    static constexpr int DirtyTag = 100;

    eng::Layer* strip = nullptr;
    eng::Sprite* icons[IconCount] = {};            // level - 1
    eng::Sprite* cleaningButtons[IconCount] = {};  // level - 1; only the cleaning levels have one
    eng::Sprite* homeButton = nullptr;
    eng::Sprite* moreButton = nullptr;
    eng::Vec2 touchStart;
    eng::Vec2 touchPrevious;

private:
    void buildStreet();
    void buildWalkers();
    void onTouchBegan(eng::Vec2 p);
    void onTouchMoved(eng::Vec2 p);
    void onTouchEnded(eng::Vec2 p);
    void onKeyReleased(int code);
    void choose(int level, bool cleaning, eng::Vec2 p);

    // Set by the first scene change asked for, so a late tap or key cannot switch scenes twice.
    bool leaving = false;
};
