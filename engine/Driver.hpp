#pragma once
// The headless driver: plays the game from a script of commands, one a line, and answers queries at once.

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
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
        // Replaces the running scene at once with a new scene of the class; returns an error text, empty on success.
        std::function<std::string(const std::string& className)> open;
    };

    Driver(Engine& engine, RecordingAudio& audio, RecordingHost& host, Hooks hooks);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    // Reads commands until quit or the end of the input; returns the process exit code.
    int run(std::istream& in, std::ostream& out, std::ostream& err);
    // Makes sure the app has launched (queued host preferences are written first).
    void ensureLaunched();

    // JSON texts the driver answers with, public for tests.
    std::string stateJson() const;
    std::vector<std::string> treeJson() const;
    // Centres of the nodes showing the picture that a touch can hit (shown and of non-zero scale up the chain).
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
    // Fingers after the first ("down X Y 2"), by number.
    std::map<int, std::unique_ptr<Touch>> fingers_;
    void finger(int number, EventDispatcher::Phase phase, Vec2 p);
    void frame();
    bool command(const std::vector<std::string>& words, std::ostream& out, std::string& error, bool& quit);

    // One line of a script, split into words, with what it answers and how it fails.
    struct Line {
        const std::vector<std::string>& words;
        std::ostream& out;
        std::string& error;
        bool& quit;
    };
    struct Command {
        const char* name;
        // Host settings that may come before the launch.
        bool beforeLaunch;
        bool (Driver::*run)(Line&);
    };
    static const std::vector<Command>& commands();
    bool cmdPref(Line& l);
    bool cmdMissing(Line& l);
    bool cmdWait(Line& l);
    bool cmdTap(Line& l);
    bool cmdTouch(Line& l);
    bool cmdDrag(Line& l);
    bool cmdKey(Line& l);
    bool cmdBackground(Line& l);
    bool cmdForeground(Line& l);
    bool cmdOpen(Line& l);
    bool cmdState(Line& l);
    bool cmdStore(Line& l);
    bool cmdHost(Line& l);
    bool cmdSounds(Line& l);
    bool cmdTree(Line& l);
    bool cmdFind(Line& l);
    bool cmdShot(Line& l);
    bool cmdQuit(Line& l);
};

}  // namespace eng
