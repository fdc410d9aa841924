#pragma once
// The exit confirmation: yes leaves the activity by the navigation flags, no goes back to it.

#include <functional>

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"

class ExitPopoupView : public eng::Layer {
public:
    static ExitPopoupView* create();
    // A paused game hands the function that resumes it; the no button calls it before closing.
    static ExitPopoupView* create(std::function<void()> resumeOpener);
    static eng::Scene* createScene();

    bool init() override;
    void update(float dt) override;

    void setResumeHook(std::function<void()> hook) { resumeOpener_ = std::move(hook); }
    void more_app();
    void TouchOn();
    void TouchOff();
    void dotAction() {}
    void EntrySound() {}

    eng::Layer* exitPanel = nullptr;
    eng::Layer* exitDim = nullptr;
    eng::Sprite* exitTitle = nullptr;
    eng::Sprite* exitMoreButton = nullptr;
    eng::Sprite* exitYesButton = nullptr;
    eng::Sprite* exitNoButton = nullptr;

private:
    void onTouchEnded(eng::Vec2 point);
    void confirm();
    void leaveByFlags();
    void cancel();
    void pressEffect(eng::Node* node);

    float factorX = 1, factorY = 1, factorMean = 1;
    std::function<void()> resumeOpener_;
};
