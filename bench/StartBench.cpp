// The cold start to the first stepped frame, and the memory of drawing a whole shopping trip.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "bench/BenchGame.hpp"
#include "bench/FrameBudget.hpp"
#include "desktop/Renderer.hpp"
#include "engine/Engine.hpp"
#include "shell/Launch.hpp"

namespace bench {

namespace {

// The process's resident memory in megabytes, from the kernel's status file; 0 where there is none.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Title, chooser, shop strip, BabyShop; three goods bought, the receipt, back to the shop, a fourth good, the
// receipt again, the till with every unit scanned, priced and bagged, then the cash payment.
const char* const kTrip =
    "wait 6\n"
    "tap 690 415\nwait 2\n"
    "tap 269 456\nwait 4\n"
    "tap 484 413\nwait 2.5\n"
    "drag 558 170 394 144 0.3\nwait 0.2\n"
    "drag 896 170 394 144 0.3\nwait 0.2\n"
    "drag 531 494 394 144 0.3\nwait 1.5\n"
    "tap 837 50\nwait 1.5\n"
    "tap 173 75\nwait 2.5\n"
    "drag 158 338 394 144 0.3\nwait 1.5\n"
    "tap 837 50\nwait 1.5\n"
    "tap 841 75\nwait 2\n"
    "drag 589 297 250 320 0.5\nwait 3.5\n"
    "drag 347 320 800 100 0.5\nwait 2.3\n"
    "drag 589 297 250 320 0.5\nwait 3.5\n"
    "drag 347 320 800 100 0.5\nwait 2.3\n"
    "tap 862 370\nwait 2\n"
    "tap 660 297\nwait 3\n"
    "key back\nwait 2\n";

void coldStart(benchmark::State& state) {
    FrameBudget budget(state);
    for (auto _ : state) {
        std::unique_ptr<BenchGame> game;
        budget.time([&] {
            game = std::make_unique<BenchGame>();
            game->frame();
        });
    }
}

void tripMemory(benchmark::State& state) {
    for (auto _ : state) {
        double before = residentMegabytes();
        BenchGame game;
        double peak = before;
        std::string script = kTrip;
        size_t at = 0;
        // The frame is drawn after every step; memory is read after every command.
        while (at < script.size()) {
            size_t end = script.find('\n', at);
            game.play(script.substr(at, end - at));
            peak = std::max(peak, residentMegabytes());
            at = end == std::string::npos ? script.size() : end + 1;
        }
        state.counters["rss_before_MB"] = before;
        state.counters["rss_peak_MB"] = peak;
        state.counters["textures_MB"] =
            static_cast<double>(game.offscreen().renderer()->textureBytes()) / (1024.0 * 1024.0);
        state.counters["textures_peak_MB"] =
            static_cast<double>(game.offscreen().renderer()->peakTextureBytes()) / (1024.0 * 1024.0);
    }
}

}  // namespace

BENCHMARK(coldStart)->Name("ColdStart")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(tripMemory)->Name("TripMemory")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace bench
