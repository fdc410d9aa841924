#pragma once
// Runs one scene at a time, replaces it with an optional cross-fade, and steps the frame in a fixed order.

#include <functional>
#include <memory>

#include "engine/ActionManager.hpp"
#include "engine/EventDispatcher.hpp"
#include "engine/Ref.hpp"
#include "engine/Scene.hpp"
#include "engine/Scheduler.hpp"
#include "engine/View.hpp"

namespace eng {

// A request to show a scene after a fade of the given length.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    const char* kindName() const override { return "TransitionFade"; }
    Scene* inScene() const { return scene_.get(); }
    float duration() const { return duration_; }

private:
    RefPtr<Scene> scene_;
    float duration_ = 0;
};

class Director {
public:
    static Director* getInstance();
    Director();
    ~Director();

    View* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(std::unique_ptr<View> v) { view_ = std::move(v); }
    void setDisplayStats(bool s) { displayStats_ = s; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double s) { interval_ = s; }
    double getAnimationInterval() const { return interval_; }
    // The design size under the stretch policy.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {0, 0}; }

    void runWithScene(Scene* scene);
    // A TransitionFade fades; any other scene replaces at once. The change happens at the end of the frame.
    void replaceScene(Scene* scene);
    // The scene last handed over (the incoming one during a fade).
    Scene* getRunningScene() const;
    // The scene that receives touches and keys: the outgoing one until a fade ends.
    Scene* inputScene() const { return current_.get(); }
    Scene* outgoingScene() const { return fadeIn_ ? current_.get() : nullptr; }
    Scene* incomingScene() const { return fadeIn_.get(); }
    bool isInTransition() const { return fadeIn_.get() != nullptr; }
    // A change was asked for this frame and starts when the frame ends.
    bool isSceneChangePending() const { return hasPending_; }
    // Asked for or fading: the outgoing scene is on its way out.
    bool isChangingScene() const { return hasPending_ || isInTransition(); }
    // Replaces the running scene now, dropping any change asked for and ending any fade.
    void replaceSceneNow(Scene* scene);
    // 0 at the fade's start, 1 at its end.
    float transitionProgress() const;

    void end() { endRequested_ = true; }
    bool isEnded() const { return ended_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // One frame: per-frame updates, timers, actions, the fade, then a pending scene change and the pool.
    void step(float dt);
    // Frames of the fixed interval until seconds have passed.
    void advance(double seconds);
    unsigned long long frames() const { return frames_; }
    double time() const { return time_; }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    EventDispatcher& eventDispatcher() { return events_; }
    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actions_; }
    EventDispatcher* getEventDispatcher() { return &events_; }

    // Releases the scenes; run by end and at shut-down.
    void purge();
    // Called once when the director has ended (the app's exit path).
    std::function<void()> onEnded;

private:
    std::unique_ptr<View> view_;
    bool displayStats_ = true;
    double interval_ = 1.0 / 60;
    RefPtr<Scene> current_;
    RefPtr<Scene> fadeIn_;
    double fadeDuration_ = 0, fadeElapsed_ = 0;
    RefPtr<Scene> pending_;
    float pendingFade_ = 0;
    bool hasPending_ = false;
    bool endRequested_ = false, ended_ = false;
    bool animating_ = true;
    bool skipNextDt_ = false;
    unsigned long long frames_ = 0;
    double time_ = 0;
    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher events_;
    void applyPending();
    void finishFade();
};

}  // namespace eng
