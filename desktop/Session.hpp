#pragma once
// One run of the game: the engine's services for this run, the application object and its lifecycle.

#include <functional>
#include <memory>
#include <string>

#include "desktop/Options.hpp"
#include "engine/Application.hpp"
#include "engine/Engine.hpp"

namespace desktop {

class Session {
public:
    Session(const Options& o, bool window);
    ~Session();
    eng::Engine& engine() { return *engine_; }
    eng::RecordingAudio& recordingAudio() { return *recordingAudio_; }
    eng::RecordingHost& recordingHost() { return *recordingHost_; }
    void launch();
    void background();
    void foreground();
    // The driver's shot command, when this build can draw; null otherwise.
    std::function<std::string(const std::string&)> shotHook();
    static std::string defaultAssets();

private:
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<eng::Application> app_;
    eng::RecordingAudio* recordingAudio_ = nullptr;
    eng::RecordingHost* recordingHost_ = nullptr;
    bool inBackground_ = false;
};

}  // namespace desktop
