// The cold start to the first stepped frame, and the memory of drawing a whole shopping trip.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "bench/BenchGame.hpp"
#include "bench/FrameBudget.hpp"
#include "desktop/Renderer.hpp"
#include "desktop/WindowRenderer.hpp"
#include "engine/Engine.hpp"
#include "shell/Launch.hpp"

namespace bench {

namespace {

// A line of the process's status from the kernel ("VmRSS", "RssAnon") in megabytes; 0 where there is none.
double statusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}
// Resident memory, the shared libraries' pages included.
double residentMegabytes() { return statusMegabytes("VmRSS"); }
// What the process itself allocated of it: no library or file pages.
double ownMegabytes() { return statusMegabytes("RssAnon"); }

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

// The trip, drawn each frame; memory is read after every command. The most resident and the most of the
// process's own are counted.
struct Peaks {
    double resident = 0, own = 0;
};
Peaks playTrip(BenchGame& game) {
    Peaks peak{residentMegabytes(), ownMegabytes()};
    std::string script = kTrip;
    size_t at = 0;
    while (at < script.size()) {
        size_t end = script.find('\n', at);
        game.play(script.substr(at, end - at));
        peak.resident = std::max(peak.resident, residentMegabytes());
        peak.own = std::max(peak.own, ownMegabytes());
        at = end == std::string::npos ? script.size() : end + 1;
    }
    return peak;
}

void tripMemory(benchmark::State& state) {
    for (auto _ : state) {
        double before = residentMegabytes();
        BenchGame game;
        Peaks peak = playTrip(game);
        state.counters["rss_before_MB"] = before;
        state.counters["rss_peak_MB"] = std::max(before, peak.resident);
        state.counters["own_peak_MB"] = peak.own;
        state.counters["textures_MB"] =
            static_cast<double>(game.offscreen().renderer()->textureBytes()) / (1024.0 * 1024.0);
        state.counters["textures_peak_MB"] =
            static_cast<double>(game.offscreen().renderer()->peakTextureBytes()) / (1024.0 * 1024.0);
    }
}

// The same trip in a window with the window's own renderer (a display is needed: "xvfb-run" gives one).
void tripMemoryInWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display for a window");
        return;
    }
    for (auto _ : state) {
        double before = residentMegabytes();
        SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1024, 768, 0);
        SDL_Renderer* sdl = window ? desktop::WindowRenderer::create(window, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!sdl) {
            state.SkipWithError("no renderer for the window");
            break;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl, &info);
        SDL_RenderClear(sdl);
        SDL_RenderPresent(sdl);
        state.counters["rss_window_MB"] = residentMegabytes();
        state.counters["own_window_MB"] = ownMegabytes();
        {
            desktop::Renderer renderer(sdl);
            renderer.spreadMaking(desktop::Renderer::MAKING_SLICE);
            if (info.flags & SDL_RENDERER_SOFTWARE)
                renderer.drawsInto([window] { return SDL_GetWindowSurface(window); });
            BenchGame game;
            game.drawWith([&] {
                renderer.drawFrame();
                SDL_RenderPresent(sdl);
                SDL_PumpEvents();
            });
            Peaks peak = playTrip(game);
            state.counters["rss_before_MB"] = before;
            state.counters["rss_peak_MB"] = std::max(before, peak.resident);
            state.counters["own_peak_MB"] = peak.own;
            state.counters["textures_peak_MB"] = static_cast<double>(renderer.peakTextureBytes()) / (1024.0 * 1024.0);
        }
        state.SetLabel(info.name ? info.name : "");
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

// The window's trip first, while the process holds nothing else, then the offscreen one and the cold start.
void registerStartBenchmarks() {
    benchmark::RegisterBenchmark("TripMemoryInWindow", tripMemoryInWindow)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("TripMemory", tripMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("ColdStart", coldStart)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
}

}  // namespace bench
