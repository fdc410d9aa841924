#pragma once
// The one in-process fixture for scene tests: a headless run of the game with a fresh store, scenes opened by
// class, fingers, waits and the back key, and what the player, the store, the host and the speakers saw.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/GameRun.hpp"
#include "engine/Driver.hpp"
#include "engine/Event.hpp"
#include "engine/Scene.hpp"

struct ShopProfile;

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Before the first command: no app launch, only what a scene needs around it (the design size, the prices,
    // the host's class path). Shell layers are tested this way, with a store the launch has not written.
    void useBareLaunch() { bare_ = true; }
    // Host settings written before the launch, as the host does: lines "pref KEY TYPE VALUE" or
    // "missing CLASS METHOD".
    void beforeLaunch(const std::string& lines);
    // The app's launch, once (every other call launches first too).
    void launch();
    // Replaces the running scene now with a new scene of the class, as the driver's "open" does.
    void open(const std::string& className);
    // Runs driver commands, one a line; a bad command fails the test. Returns the answers.
    std::vector<std::string> run(const std::string& script);

    // Fingers in design points; each finger is its own touch.
    void down(float x, float y, int finger = 0);
    void move(float x, float y, int finger = 0);
    void up(float x, float y, int finger = 0);
    void cancel(int finger = 0);
    // Down, one frame, up.
    void tap(float x, float y);
    // Down, moves in frame steps over the seconds, up.
    void drag(eng::Vec2 from, eng::Vec2 to, float seconds = 0.5f);
    void wait(double seconds);
    void frame() { wait(1.0 / 60); }
    void backKey();

    // The driver's answers.
    std::string state();
    std::string store();
    std::string host();
    std::string sounds();

    // The scene taking input (the outgoing one during a fade) and the one last handed over.
    std::string sceneName() const;
    std::string runningScene() const;
    bool fading() const;
    // The input scene's layer of class T, or null.
    template <class T>
    T* layer() const {
        eng::Scene* s = eng::director()->inputScene();
        if (!s) return nullptr;
        for (eng::Node* c : s->getChildren())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    eng::Node* sceneLayer() const;

    int hostCalls(const std::string& method, const std::string& arg = "") const;
    bool played(const std::string& file) const;
    int stopAllCount() const;
    int storedWallet() const;
    eng::RecordingAudio& audio() { return session_->recordingAudio(); }
    eng::RecordingHost& recordingHost() { return session_->recordingHost(); }

    // Shops, by any shop's profile.
    // Every cart empty, the wallet at the amount and saved, no popup up: a visit starts from here.
    void startVisit(int wallet);
    static eng::Vec2 homeOf(const ShopProfile& shop, int kind, int copy = 1);
    // Where the shop's drop target rests once its bags are in.
    static eng::Vec2 bagPoint(const ShopProfile& shop);
    // A drag of a unit from its shelf home to a point.
    void dragUnit(const ShopProfile& shop, int kind, eng::Vec2 to, int copy = 1, float seconds = 0.3f);
    // A unit dragged into the bag and its flight waited out.
    void buy(const ShopProfile& shop, int kind, int copy = 1);

    std::string storePath;

private:
    void bareLaunch();
    eng::Touch* finger(int id);
    void dispatch(eng::EventDispatcher::Phase phase, eng::Touch* touch);

    bool bare_ = false;
    std::unique_ptr<desktop::GameRun> session_;
    std::unique_ptr<eng::Driver> driver_;
    std::map<int, std::unique_ptr<eng::Touch>> fingers_;
};
