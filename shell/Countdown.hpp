#pragma once
// A one-second countdown for the timed games: ticks, pause and resume (the exit popup's resume hook), and an end.

#include <functional>
#include <string>

#include "engine/Node.hpp"

class Countdown : public eng::Node {
public:
    // onTick runs after each step with the seconds left; at 0 the countdown has ended before it runs.
    static Countdown* create(int seconds, std::function<void(int secondsLeft)> onTick);

    // Starts the one-second steps (once; a started countdown ignores it).
    void start();
    // The steps stand still; resume goes on from the same value.
    void pause();
    void resume();
    // Ends for good: nothing resumes it.
    void stop();

    bool isStarted() const { return started_; }
    bool isRunning() const { return isScheduled(TimerKey); }
    bool isEnded() const { return ended_; }
    int secondsLeft() const { return secondsLeft_; }
    void setSecondsLeft(int seconds) { secondsLeft_ = seconds; }
    // "SoundTick.mp3" plays on the steps below this many seconds (0: never).
    void setTickSoundBelow(int seconds) { tickBelow_ = seconds; }

    // The hook an exit popup hands back on its cancel: resumes the steps when the countdown had started and has
    // not ended, and `allowed` (for example: the help panel is closed) says yes.
    std::function<void()> resumeHook(std::function<bool()> allowed = {});

    static constexpr const char* TimerKey = "Timer";

private:
    void step();

    std::function<void(int)> onTick_;
    int secondsLeft_ = 0;
    int tickBelow_ = 6;
    bool started_ = false;
    bool ended_ = false;
};
