#include "desktop/GameRun.hpp"

#include <filesystem>
#include <iostream>

#include "desktop/DesktopHost.hpp"
#include "desktop/MixerAudio.hpp"
#include "desktop/OffscreenFrame.hpp"
#include "shell/Launch.hpp"
#include "shell/SceneRegistry.hpp"

#ifndef TILLOMAT_DEFAULT_ASSETS
#define TILLOMAT_DEFAULT_ASSETS "assets"
#endif

namespace desktop {

namespace fs = std::filesystem;

// The host activity's class path; the stand-in host answers on it.

std::string GameRun::defaultAssets() {
    std::error_code ec;
    if (fs::is_directory(TILLOMAT_DEFAULT_ASSETS, ec)) return TILLOMAT_DEFAULT_ASSETS;
    return "assets";
}

GameRun::GameRun(const Options& o, bool window) {
    engine_ = std::make_unique<eng::Engine>();
    eng::installEngine(engine_.get());
    engine_->verbose = o.verbose;
    engine_->director = std::make_unique<eng::Director>();
    if (window) {
        // A window plays real sound and has the desktop stand-in for the host.
        engine_->audio = std::make_unique<MixerAudio>();
        auto host = std::make_unique<DesktopHost>(o.verbose, std::cerr);
        desktopHost_ = host.get();
        engine_->host = std::move(host);
    } else {
        auto audio = std::make_unique<eng::RecordingAudio>();
        recordingAudio_ = audio.get();
        engine_->audio = std::move(audio);
        auto host = std::make_unique<eng::RecordingHost>(std::set<std::string>{DesktopHost::classPath()});
        recordingHost_ = host.get();
        engine_->host = std::move(host);
    }
    engine_->store =
        std::make_unique<eng::KeyValueStore>(o.store.empty() ? eng::KeyValueStore::defaultPath() : o.store);
    engine_->assets = std::make_unique<eng::Assets>(o.assets.empty() ? defaultAssets() : o.assets);
    engine_->random.seed(o.seed);
}

GameRun::~GameRun() {
    // The application goes before the engine: its destructor ends the audio engine.
    if (engine_->director) engine_->director->purge();
    shots_.reset();
    app_.reset();
    engine_.reset();
    eng::installEngine(nullptr);
}

void GameRun::launch() {
    if (app_) return;
    // The host activity stores its package path before the game starts, unless told otherwise.
    if (!engine_->store->hasKey(eng::HOST_PACKAGE_KEY))
        engine_->store->setStringForKey(eng::HOST_PACKAGE_KEY, eng::HOST_PACKAGE);
    app_ = game::createApplication();
    app_->initGLContextAttrs();
    app_->applicationDidFinishLaunching();
}

void GameRun::background() {
    if (!app_ || inBackground_) return;
    inBackground_ = true;
    app_->applicationDidEnterBackground();
    // The app may be killed from now on: everything set so far is on disk before it is left.
    engine_->store->sync();
}

void GameRun::foreground() {
    if (!app_ || !inBackground_) return;
    inBackground_ = false;
    app_->applicationWillEnterForeground();
}

eng::Driver::Hooks GameRun::driverHooks() {
    eng::Driver::Hooks hooks;
    hooks.launch = [this] { launch(); };
    hooks.background = [this] { background(); };
    hooks.foreground = [this] { foreground(); };
    hooks.stateFields = [] { return game::stateFields(); };
    hooks.open = [](const std::string& className) { return game::openSceneNow(className); };
    hooks.shot = shotHook();
    return hooks;
}

std::function<std::string(const std::string&)> GameRun::shotHook() {
    return [this](const std::string& file) {
        if (file.empty()) return std::string("shot needs a file name");
        if (!shots_) shots_ = std::make_unique<OffscreenFrame>();
        return shots_->ok() ? shots_->save(file) : shots_->error();
    };
}

}  // namespace desktop
