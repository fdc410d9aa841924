#pragma once
// The engine's services in one context object, installed by main or by a test.

#include <functional>
#include <memory>
#include <string>

#include "engine/Assets.hpp"
#include "engine/Audio.hpp"
#include "engine/Director.hpp"
#include "engine/Host.hpp"
#include "engine/Random.hpp"
#include "engine/Store.hpp"

namespace eng {

struct Engine {
    std::unique_ptr<Director> director;
    std::unique_ptr<AudioEngine> audio;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<HostBridge> host;
    std::unique_ptr<Assets> assets;
    Random random;
    // Platform log lines ("tag: text"); printed on stderr when verbose.
    std::vector<std::string> logLines;
    bool verbose = false;

    // A headless engine: recording audio and host, an in-memory store, the given assets folder.
    static std::unique_ptr<Engine> headless(const std::string& assetsRoot = "");
    ~Engine();
};

// The installed engine; null before one is installed.
Engine* engine();
void installEngine(Engine* e);

// Short ways to the services.
inline Director* director() { return engine()->director.get(); }
inline AudioEngine& audio() { return *engine()->audio; }
inline KeyValueStore& store() { return *engine()->store; }
inline Assets& assets() { return *engine()->assets; }
inline Random& rng() { return engine()->random; }
// Uniform in the closed range [a, b], from the shared source.
inline int randomInt(int a, int b) { return rng().randomInt(a, b); }
inline float randomFloat(float a, float b) { return rng().randomFloat(a, b); }
// One debug line of the platform log.
void logDebug(const std::string& tag, const std::string& text);

}  // namespace eng
