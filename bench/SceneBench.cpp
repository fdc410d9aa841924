// Each scene class of the table in its busiest moment: the headless frame, the drawn frame, a fade frame, and
// the scene change from its creation through its first frame, the store's writes included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "bench/BenchGame.hpp"
#include "bench/FrameBudget.hpp"
#include "bench/SceneTable.hpp"
#include "desktop/Renderer.hpp"
#include "engine/Engine.hpp"
#include "shell/SceneRegistry.hpp"

namespace bench {

namespace {

// Opens the row's scene without a fade and plays it to its busiest moment.
void reach(BenchGame& game, const BusiestMoment& row) {
    if (row.prepare) row.prepare();
    BenchGame::open(row.className, 0);
    game.frame();
    game.run(row.script);
}

// Back to the busiest moment whenever the scene moved on by itself (a loading screen hands over, a game ends);
// true when it had to.
bool stayIn(BenchGame& game, const BusiestMoment& row) {
    if (BenchGame::settledScene() == row.className) return false;
    reach(game, row);
    return true;
}

void headlessFrame(benchmark::State& state, const BusiestMoment& row) {
    BenchGame game;
    reach(game, row);
    FrameBudget budget(state);
    for (auto _ : state) {
        stayIn(game, row);
        budget.time([&] { game.frame(); });
    }
}

void drawnFrame(benchmark::State& state, const BusiestMoment& row) {
    BenchGame game;
    reach(game, row);
    game.draw();  // the scene's pictures are made on its first frame
    FrameBudget budget(state);
    for (auto _ : state) {
        // A scene's first drawn frame makes its pictures: that belongs to its change, not to its frames.
        if (stayIn(game, row)) game.draw();
        game.frame();
        budget.time([&] { game.draw(); });
    }
    state.counters["textures_MB"] =
        static_cast<double>(game.offscreen().renderer()->textureBytes()) / (1024.0 * 1024.0);
}

// A fade from the busiest moment into a new scene of the same class. The fade's first frame, which draws the
// outgoing scene once into a still, is reported apart ("first_max").
void fadeFrame(benchmark::State& state, const BusiestMoment& row) {
    BenchGame game;
    reach(game, row);
    game.draw();
    eng::Director* d = eng::director();
    std::vector<double> firsts;
    // The fade's first drawn frame takes the still of the outgoing scene; then every picture is dropped, so the
    // timed frames make all the incoming scene shows, as a scene entered for the first time does.
    auto startFade = [&] {
        if (BenchGame::settledScene() != row.className) reach(game, row);
        if (row.prepare) row.prepare();
        BenchGame::open(row.className, 2.0f);
        game.frame();
        auto start = std::chrono::steady_clock::now();
        game.draw();
        firsts.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        game.offscreen().renderer()->dropTextures();
    };
    startFade();
    FrameBudget budget(state);
    for (auto _ : state) {
        if (!d->isInTransition() || d->transitionProgress() > 0.95f) {
            // The rest of the fade drawn as the window would, so the next fade's still finds its pictures made.
            while (d->isInTransition()) {
                game.frame();
                game.draw();
            }
            startFade();
        }
        game.frame();
        budget.time([&] { game.draw(); });
    }
    std::sort(firsts.begin(), firsts.end());
    state.counters["first_median"] = firsts[firsts.size() / 2] / FRAME_BUDGET_SECONDS;
    state.counters["first_max"] = firsts.back() / FRAME_BUDGET_SECONDS;
}

void sceneChange(benchmark::State& state, const BusiestMoment& row) {
    BenchGame game;
    reach(game, row);
    eng::Director* d = eng::director();
    FrameBudget budget(state);
    for (auto _ : state) {
        if (row.prepare) row.prepare();
        budget.time([&] {
            BenchGame::open(row.className, 0.5f);
            game.frame();  // the change happens at this frame's end
            game.frame();  // the new scene's first frame
        });
        while (d->isInTransition()) game.frame();
    }
}

}  // namespace

void registerSceneBenchmarks() {
    for (const BusiestMoment& row : busiestMoments()) {
        if (!game::hasScene(row.className)) {
            std::cerr << "tillomat_bench: " << row.className << " is not built yet; skipped" << std::endl;
            continue;
        }
        std::string name = row.className;
        const BusiestMoment* r = &row;
        benchmark::RegisterBenchmark(("HeadlessFrame/" + name).c_str(),
                                     [r](benchmark::State& s) { headlessFrame(s, *r); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("DrawnFrame/" + name).c_str(), [r](benchmark::State& s) { drawnFrame(s, *r); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("FadeFrame/" + name).c_str(), [r](benchmark::State& s) { fadeFrame(s, *r); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("SceneChange/" + name).c_str(), [r](benchmark::State& s) { sceneChange(s, *r); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(200);
    }
}

}  // namespace bench
