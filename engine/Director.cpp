#include "engine/Director.hpp"

#include <cmath>

#include "engine/Engine.hpp"

namespace eng {

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    auto* t = makeAuto<TransitionFade>();
    t->scene_ = scene;
    t->duration_ = duration;
    return t;
}

Director* Director::getInstance() { return director(); }

Director::Director() = default;

Director::~Director() { purge(); }

Size Director::getWinSize() const {
    // Under the stretch policy the scene always sees the design size.
    return view_ ? view_->getDesignResolutionSize() : Size(1024, 768);
}

Scene* Director::getRunningScene() const {
    if (hasPending_) return pending_.get();
    return fadeIn_ ? fadeIn_.get() : current_.get();
}

float Director::transitionProgress() const {
    if (!fadeIn_ || fadeDuration_ <= 0) return 1;
    return static_cast<float>(std::min(1.0, fadeElapsed_ / fadeDuration_));
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (current_) {
        replaceScene(scene);
        return;
    }
    current_ = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    float fade = 0;
    Scene* target = scene;
    if (auto* t = dynamic_cast<TransitionFade*>(scene)) {
        fade = t->duration();
        target = t->inScene();
        if (!target) return;
    }
    // The last request of a frame wins; it is applied when the frame ends.
    pending_ = target;
    pendingFade_ = fade;
    hasPending_ = true;
    if (!current_) applyPending();
}

void Director::replaceSceneNow(Scene* scene) {
    if (!scene) return;
    pending_ = scene;
    pendingFade_ = 0;
    hasPending_ = true;
    applyPending();
}

void Director::finishFade() {
    if (!fadeIn_) return;
    RefPtr<Scene> old = current_;
    current_ = fadeIn_;
    fadeIn_ = RefPtr<Scene>();
    if (old) {
        old->onExit();
        old->cleanup();
        // Freed with the pool, after every callback of this frame has returned.
        old->retain();
        old->autorelease();
    }
}

void Director::applyPending() {
    if (!hasPending_) return;
    RefPtr<Scene> next = pending_;
    float fade = pendingFade_;
    pending_ = RefPtr<Scene>();
    hasPending_ = false;
    // A change asked for during a fade first completes that fade.
    finishFade();
    if (!current_) {
        current_ = next;
        next->onEnter();
        return;
    }
    if (fade > 0) {
        fadeIn_ = next;
        fadeDuration_ = fade;
        fadeElapsed_ = 0;
        // The incoming scene's actions and timers run from the start of the fade; input stays with the old one.
        next->onEnter();
        return;
    }
    RefPtr<Scene> old = current_;
    current_ = next;
    old->onExit();
    old->cleanup();
    old->retain();
    old->autorelease();
    next->onEnter();
}

void Director::startAnimation() {
    if (!animating_) skipNextDt_ = true;
    animating_ = true;
}

void Director::step(float dt) {
    if (ended_) return;
    if (endRequested_) {
        ended_ = true;
        purge();
        if (onEnded) onEnded();
        if (Engine* e = engine(); e && e->store) e->store->sync();
        return;
    }
    if (!animating_) return;
    if (skipNextDt_) {
        // The first frame after coming back carries no background time.
        dt = 0;
        skipNextDt_ = false;
    }
    ++frames_;
    time_ += dt;
    // Fixed order: per-frame updates, then timers, then actions.
    actions_.beginFrame();
    scheduler_.stepUpdates(dt);
    scheduler_.stepTimers(dt);
    actions_.step(dt);
    if (fadeIn_) {
        fadeElapsed_ += dt;
        if (fadeElapsed_ + 1e-7 >= fadeDuration_) finishFade();
    }
    applyPending();
    AutoreleasePool::instance().drain();
    // The frame's store changes leave as one save, written off the frame.
    if (Engine* e = engine(); e && e->store) e->store->endFrame();
}

void Director::advance(double seconds) {
    long n = std::lround(seconds / interval_);
    for (long i = 0; i < n && !ended_; ++i) step(static_cast<float>(interval_));
}

void Director::purge() {
    hasPending_ = false;
    pending_ = RefPtr<Scene>();
    if (fadeIn_) {
        fadeIn_->onExit();
        fadeIn_->cleanup();
        fadeIn_ = RefPtr<Scene>();
    }
    if (current_) {
        current_->onExit();
        current_->cleanup();
        current_ = RefPtr<Scene>();
    }
    AutoreleasePool::instance().drain();
}

}  // namespace eng
