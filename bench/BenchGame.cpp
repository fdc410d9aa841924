/*
 * Runs the game without a window for the benchmarks and drives it by script. The constructor gives
 * it a fresh store, connects a driver to its engine, audio and host, and saves the starting values
 * through that driver. Later commands take the same way through run(), while play() cuts waits
 * into frames of 1/60 s so that each can be drawn.
 */
#include "bench/BenchGame.hpp"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "desktop/Renderer.hpp"
#include "shell/GameState.hpp"
#include "shell/Launch.hpp"
#include "shell/SceneRegistry.hpp"

namespace bench {

namespace fs = std::filesystem;

#ifndef TILLOMAT_ASSETS
#define TILLOMAT_ASSETS "assets"
#endif

// The process id in the folder name keeps benchmark processes running side by side apart; within
// one process the same name gives the same path.
std::string BenchGame::freshStore(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("tillomat-bench-" + std::to_string(getpid()));
    std::error_code ec;
    fs::create_directories(dir, ec);
    fs::path p = dir / (name + ".txt");
    fs::remove(p, ec);
    return p.string();
}

BenchGame::BenchGame(int coins) : store_(freshStore("game")) {
    run_ = std::make_unique<desktop::GameRun>(desktop::headlessOptions(store_, TILLOMAT_ASSETS), false);
    eng::Driver::Hooks hooks;
    hooks.launch = [this] { run_->launch(); };
    hooks.stateFields = [] { return game::stateFields(); };
    hooks.shot = run_->shotHook();
    driver_ = std::make_unique<eng::Driver>(run_->engine(), run_->recordingAudio(), run_->recordingHost(), hooks);
    run("pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int " + std::to_string(coins) +
        "\nwait 0");
}

BenchGame::~BenchGame() {
    offscreen_.reset();
    // The driver frees its touch at the end of a script run.
    run("");
    // The driver goes before the run, whose engine, audio and host it was given.
    driver_.reset();
    run_.reset();
    std::error_code ec;
    fs::remove_all(fs::path(store_).parent_path(), ec);
}

void BenchGame::run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    if (driver_->run(in, out, err) != 0) {
        std::cerr << "tillomat_bench: the script failed: " << err.str() << std::endl;
        std::exit(2);
    }
}

void BenchGame::play(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command;
        double seconds = 0;
        if (words >> command && command == "wait" && words >> seconds) {
            // A wait of 0.5 becomes 30 stepped and drawn frames; a wait of 0 gives none.
            for (long i = std::lround(seconds * 60); i > 0; --i) {
                frame();
                draw();
            }
            continue;
        }
        run(line);
        draw();
    }
}

void BenchGame::open(const std::string& className, float fadeSeconds) {
    game::replaceScene(game::createScene(className), fadeSeconds);
}

void BenchGame::frame() { driver_->wait(1.0 / 60); }

desktop::OffscreenFrame& BenchGame::offscreen() {
    if (!offscreen_) {
        offscreen_ = std::make_unique<desktop::OffscreenFrame>();
        // Drawn as the window draws.
        if (offscreen_->renderer()) offscreen_->renderer()->spreadMaking(desktop::Renderer::MAKING_SLICE);
    }
    return *offscreen_;
}

// An empty name matches no scene class, so a caller comparing it takes a running fade for having
// left the scene.
std::string BenchGame::settledScene() {
    eng::Director* d = eng::director();
    if (d->isInTransition() || !d->inputScene()) return "";
    return d->inputScene()->sceneClassName();
}

}  // namespace bench
