#pragma once
// One headless run of the game for the benchmarks: its own store file, the driver, and an offscreen frame.

#include <functional>
#include <memory>
#include <string>

#include "desktop/GameRun.hpp"
#include "desktop/OffscreenFrame.hpp"
#include "engine/Driver.hpp"

namespace bench {

class BenchGame {
public:
    // Launches the game with a first start behind it and the given coins saved.
    explicit BenchGame(int coins = 300);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // Driver commands, one a line; a bad command ends the benchmark run with its message.
    void run(const std::string& script);
    // The same commands with the frame drawn after every step, as the window would: offscreen, or by the
    // given drawing when one is set.
    void play(const std::string& script);
    void drawWith(std::function<void()> draw) { drawer_ = std::move(draw); }
    // Makes the scene of that class and switches to it (with a fade of that length) at the end of the frame.
    static void open(const std::string& className, float fadeSeconds);
    void frame();
    void draw() { drawer_ ? drawer_() : (void)offscreen().draw(); }
    desktop::OffscreenFrame& offscreen();
    desktop::GameRun& gameRun() { return *run_; }
    // The class of the scene taking input, once no fade runs; empty during a fade.
    static std::string settledScene();
    const std::string& storePath() const { return store_; }

    // A store file of its own in the temporary folder, removed first.
    static std::string freshStore(const std::string& name);

private:
    std::string store_;
    std::unique_ptr<desktop::GameRun> run_;
    std::unique_ptr<eng::Driver> driver_;
    std::unique_ptr<desktop::OffscreenFrame> offscreen_;
    std::function<void()> drawer_;
};

}  // namespace bench
