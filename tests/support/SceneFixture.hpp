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

    // The host activity's class path the stand-in host answers on.
    static constexpr const char* HostClass = "com/Pellomi/Zendrabix/AppActivity";

    // Before the first command: no app launch, only what a scene needs around it (the design size, the prices,
    // the host's class path). Shell layers are tested this way, with a store the launch has not written.
    void useBareLaunch() { bare_ = true; }
    // The seed of the game's random source from the next session on (1 unless set).
    void useSeed(unsigned long long seed) { seed_ = seed; }
    // Host settings written before the launch, as the host does: lines "pref KEY TYPE VALUE" or
    // "missing CLASS METHOD".
    void beforeLaunch(const std::string& lines);
    // The same from "KEY TYPE VALUE" entries.
    void beforeLaunch(const std::vector<std::string>& prefs);
    // A new session on a fresh store, not launched yet: one test may play several runs of the game.
    void freshSession();
    // The app's launch, once (every other call launches first too).
    void launch();
    // The app ends and starts again on the same store, as a child reopening it.
    void relaunch();
    // Replaces the running scene now with a new scene of the class, as the driver's "open" does.
    void open(const std::string& className);
    // Switches to a new scene of the class with a cross-fade, as another scene's button would, and waits it out.
    void enter(const std::string& className, float fade = 0.5f);
    // Runs a scene built by hand (a test's own scene) in place of the running one, and lets one frame pass.
    void start(eng::Scene* scene);
    // Runs driver commands, one a line; a bad command fails the test. Returns the answers.
    std::vector<std::string> run(const std::string& script);

    // Fingers in design points; each finger is its own touch.
    void down(float x, float y, int finger = 0);
    void move(float x, float y, int finger = 0);
    void up(float x, float y, int finger = 0);
    void cancel(int finger = 0);
    // Down, one frame, up, by a finger that is not down yet.
    void tap(float x, float y);
    // Down, moves in frame steps over the seconds, up, by a finger that is not down yet.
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
    // The layer of class T of the input scene, else of the scene fading in; or null.
    template <class T>
    T* layer() const {
        for (eng::Scene* s : {eng::director()->inputScene(), eng::director()->incomingScene()}) {
            if (!s) continue;
            for (eng::Node* c : s->getChildren())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    eng::Node* sceneLayer() const;
    // The first node of type T under root (depth first), or null; and how many there are.
    template <class T>
    static T* findNode(eng::Node* root) {
        if (!root) return nullptr;
        if (auto* t = dynamic_cast<T*>(root)) return t;
        for (eng::Node* c : root->getChildren())
            if (T* t = findNode<T>(c)) return t;
        return nullptr;
    }
    template <class T>
    static int countNodes(eng::Node* root) {
        if (!root) return 0;
        int n = dynamic_cast<T*>(root) ? 1 : 0;
        for (eng::Node* c : root->getChildren()) n += countNodes<T>(c);
        return n;
    }

    int hostCalls(const std::string& method, const std::string& arg = "") const;
    bool played(const std::string& file) const;
    int stopAllCount() const;
    int storedWallet() const;
    eng::RecordingAudio& audio() { return session_->recordingAudio(); }
    eng::RecordingHost& recordingHost() { return session_->recordingHost(); }

    // Shops, by any shop's profile.
    // Every cart empty, the wallet at the amount and saved, no popup up: a visit starts from here.
    void startVisit(int wallet);
    // A visit (startVisit) into a new scene of the shop class, or the scene the maker builds once the carts are
    // empty (a test's own shop, or a cart set up for it), with its bags come in.
    void enterShop(int wallet, const std::string& className = "BabyShop");
    void enterShop(int wallet, eng::Scene* (*maker)());
    static eng::Vec2 homeOf(const ShopProfile& shop, int kind, int copy = 1);
    // Where the shop's drop target rests once its bags are in.
    static eng::Vec2 bagPoint(const ShopProfile& shop);
    // A drag of a unit from its shelf home until the unit (held by the shop's drag offset) is at the point.
    void dragUnit(const ShopProfile& shop, int kind, eng::Vec2 to, int copy = 1, float seconds = 0.3f);
    // The driver's line for that drag.
    static std::string dragLine(const ShopProfile& shop, int kind, eng::Vec2 to, float seconds = 0.3f, int copy = 1);
    // A unit dragged into the bag and its flight waited out.
    void buy(const ShopProfile& shop, int kind, int copy = 1);

    std::string storePath;

private:
    void bareLaunch();
    void startSession();
    void endSession();
    eng::Touch* finger(int id);
    int freeFinger() const;
    void dispatch(eng::EventDispatcher::Phase phase, eng::Touch* touch);

    bool bare_ = false;
    unsigned long long seed_ = 1;
    std::unique_ptr<desktop::GameRun> session_;
    std::unique_ptr<eng::Driver> driver_;
    std::map<int, std::unique_ptr<eng::Touch>> fingers_;
};
