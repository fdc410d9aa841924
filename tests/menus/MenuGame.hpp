#pragma once
// Plays the whole game in process under the headless driver, so a test can also look at the running layer.

#include <memory>
#include <string>
#include <vector>

#include "desktop/GameRun.hpp"
#include "engine/Driver.hpp"
#include "engine/Scene.hpp"

class MenuGame {
public:
    // A fresh store at that path; prefs are written before the launch.
    explicit MenuGame(const std::string& storePath, const std::vector<std::string>& prefs = {},
                      unsigned long long seed = 1);
    ~MenuGame();

    // Runs driver commands, one a line; fails the test on a bad command. Returns the answers.
    std::vector<std::string> run(const std::string& script);
    std::string state() { return driver_->stateJson(); }
    std::string store() const;
    // Host calls and sounds since the last look.
    std::string host() { return driver_->hostJson(); }
    std::string sounds() { return driver_->soundsJson(); }

    void down(float x, float y) { driver_->touchDown({x, y}); }
    void move(float x, float y) { driver_->touchMove({x, y}); }
    void up(float x, float y) { driver_->touchUp({x, y}); }
    void wait(double seconds) { driver_->wait(seconds); }
    void frame() { driver_->wait(1.0 / 60); }

    // The running scene's class and its game layer of type T (null while it is another class).
    std::string sceneName() const;
    template <class T>
    T* layer() const {
        eng::Scene* s = eng::director()->getRunningScene();
        if (!s) return nullptr;
        for (eng::Node* c : s->getChildren())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    // Opens a scene by class name at once, as another scene's button would.
    void open(const std::string& className, float fade = 0.5f);
    eng::RecordingAudio& audio() { return session_->recordingAudio(); }

private:
    std::unique_ptr<desktop::GameRun> session_;
    std::unique_ptr<eng::Driver> driver_;
};

// Host calls of that method in a "host" answer.
int countCalls(const std::string& hostJson, const std::string& method);
// Every centre that "find" gives for a picture, in design points.
struct Point {
    float x = 0, y = 0;
};
std::vector<Point> centres(const std::string& findJson);
