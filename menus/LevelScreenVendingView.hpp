#pragma once
// The vending entry screen: one icon that opens the vending machine, and a home button back to the chooser.

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"

class LevelScreenVendingView : public eng::Layer {
public:
    static LevelScreenVendingView* create();
    static eng::Scene* createScene();

    bool init() override;
    void update(float) override {}

    void TouchOn();
    void TouchOff();
    void EntrySound() {}

    eng::Sprite* background = nullptr;
    eng::Sprite* vendingIcon = nullptr;
    eng::Sprite* homeButton = nullptr;

private:
    void onTouchBegan(eng::Vec2 p);
    void onTouchEnded(eng::Vec2 p);
    void onKeyReleased(int code);

    // Set by the first scene change asked for, so a late tap or key cannot switch scenes twice.
    bool leaving = false;
};
