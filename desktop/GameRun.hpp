#pragma once
// One run of the game: the engine's services for this run, the application object and its lifecycle.

#include <functional>
#include <memory>
#include <string>

#include "desktop/Options.hpp"
#include "engine/Application.hpp"
#include "engine/Driver.hpp"
#include "engine/Engine.hpp"

namespace desktop {

class DesktopHost;
class OffscreenFrame;

class GameRun {
public:
    GameRun(const Options& o, bool window);
    ~GameRun();
    eng::Engine& engine() { return *engine_; }
    // Headless runs record sound and host calls; a window run has the desktop host instead.
    eng::RecordingAudio& recordingAudio() { return *recordingAudio_; }
    eng::RecordingHost& recordingHost() { return *recordingHost_; }
    DesktopHost* desktopHost() { return desktopHost_; }
    void launch();
    void background();
    void foreground();
    // The driver's shot command: the current frame drawn offscreen to a PNG, on one surface kept for the run so
    // later shots reuse its pictures.
    std::function<std::string(const std::string&)> shotHook();
    static std::string defaultAssets();
    // The driver's hooks into this run: launch, background, foreground, the game state, open and shot.
    eng::Driver::Hooks driverHooks();

private:
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<eng::Application> app_;
    eng::RecordingAudio* recordingAudio_ = nullptr;
    eng::RecordingHost* recordingHost_ = nullptr;
    DesktopHost* desktopHost_ = nullptr;
    bool inBackground_ = false;
    std::unique_ptr<OffscreenFrame> shots_;
};

}  // namespace desktop
