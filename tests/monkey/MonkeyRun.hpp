#pragma once
// One run of the game in this process under a stream of seeded random events, checking the game's invariants
// after every event.

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "desktop/GameRun.hpp"
#include "engine/Driver.hpp"

namespace monkey {

// One event: the driver lines that make it (a tap, a drag, two fingers, the back key, a trip to the background,
// a wait). Every event is whole: each finger it puts down it lifts again, so any subset of events replays.
using Event = std::vector<std::string>;

class MonkeyRun {
public:
    MonkeyRun(const std::string& storePath, unsigned long long seed);
    ~MonkeyRun();
    // Plays the event; false, with what went wrong, when the driver refuses it or an invariant breaks.
    bool play(const Event& event, std::string& why);
    // A new event, aimed mostly at what a touch can hit in the scene taking input.
    Event next(std::mt19937_64& random);
    bool ended() const;
    double gameTime() const;
    // The scenes that took input after some event.
    const std::set<std::string>& scenesSeen() const { return seen_; }

private:
    std::string storePath_;
    std::unique_ptr<desktop::GameRun> run_;
    std::unique_ptr<eng::Driver> driver_;
    int events_ = 0;
    double offSince_ = -1;    // game time since touches were off with no fade running
    double quietSince_ = -1;  // game time since the last event that changed anything
    int quietTouches_ = 0;    // touches and keys since then
    int quietBacks_ = 0;      // back keys among them
    std::string lastLook_;
    std::set<std::string> seen_;
    bool check(std::string& why);
    std::string look() const;
};

}  // namespace monkey
