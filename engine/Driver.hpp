#pragma once
// The headless driver: plays the game from a script of commands, one a line, and answers queries at once.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Json.hpp"

namespace eng {

class RecordingAudio;
class RecordingHost;

class Driver {
public:
    struct Hooks {
        // Creates the application object and calls its launch.
        std::function<void()> launch;
        std::function<void()> background;
        std::function<void()> foreground;
        // The game state's fields as a JSON object body ("\"TotalBalance\":0,...") without braces.
        std::function<std::string()> stateFields;
        // Draws the current frame to a PNG; returns an error text, empty on success.
        std::function<std::string(const std::string& file)> shot;
    };

    Driver(Engine& engine, RecordingAudio& audio, RecordingHost& host, Hooks hooks);
    ~Driver() { delete touch_; }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    // Reads commands until quit or the end of the input; returns the process exit code.
    int run(std::istream& in, std::ostream& out, std::ostream& err);
    // Makes sure the app has launched (queued host preferences are written first).
    void ensureLaunched();

    // JSON texts the driver answers with, public for tests.
    std::string stateJson() const;
    std::vector<std::string> treeJson() const;
    std::string findJson(const std::string& picture) const;
    std::string hostJson();
    std::string soundsJson();

    void touchDown(Vec2 p);
    void touchMove(Vec2 p);
    void touchUp(Vec2 p);
    void key(int code);
    void wait(double seconds);

private:
    Engine& engine_;
    RecordingAudio& audio_;
    RecordingHost& host_;
    Hooks hooks_;
    bool launched_ = false;
    bool touchActive_ = false;
    Touch* touch_ = nullptr;
    void frame();
    bool command(const std::vector<std::string>& words, std::ostream& out, std::string& error, bool& quit);
};

}  // namespace eng
