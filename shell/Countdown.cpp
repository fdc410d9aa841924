/*
 * Counts down in one-second scheduled steps and reports each to a callback. started_ and ended_
 * decide whether resume may schedule the timer again.
 */
#include "shell/Countdown.hpp"

#include "engine/Engine.hpp"
#include "engine/Ref.hpp"

Countdown* Countdown::create(int seconds, std::function<void(int)> onTick) {
    auto* c = new Countdown();
    c->secondsLeft_ = seconds;
    c->onTick_ = std::move(onTick);
    c->autorelease();
    return c;
}

void Countdown::start() {
    if (started_ || ended_) return;
    // Set first, because resume refuses a countdown that has not started.
    started_ = true;
    resume();
}

void Countdown::pause() { unschedule(TimerKey); }

void Countdown::resume() {
    if (!started_ || ended_ || isRunning()) return;
    schedule([this](float) { step(); }, 1.0f, TimerKey);
}

void Countdown::stop() {
    ended_ = true;
    pause();
}

void Countdown::step() {
    secondsLeft_ -= 1;
    if (tickBelow_ > 0 && secondsLeft_ < tickBelow_) eng::audio().playEffect("SoundTick.mp3", false, 1, 0, 1);
    // Ending before the callback lets onTick see isEnded() as true at 0.
    if (secondsLeft_ <= 0) stop();
    if (onTick_) onTick_(secondsLeft_);
}

std::function<void()> Countdown::resumeHook(std::function<bool()> allowed) {
    // Weak, so a popup that outlives the countdown resumes nothing.
    eng::WeakRef<Countdown> self(this);
    return [self, allowed = std::move(allowed)] {
        Countdown* c = self.get();
        if (!c || (allowed && !allowed())) return;
        c->resume();
    };
}
