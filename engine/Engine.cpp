/*
 * Holds the pointer to the installed engine, builds a headless engine from recording services, and
 * tears one down in a fixed order. Installing only stores the pointer: it takes no ownership, and
 * headless() leaves the step to its caller.
 */
#include "engine/Engine.hpp"

#include <iostream>

namespace eng {

namespace {
Engine* installed = nullptr;
}

Engine* engine() { return installed; }
void installEngine(Engine* e) { installed = e; }

std::unique_ptr<Engine> Engine::headless(const std::string& assetsRoot) {
    auto e = std::make_unique<Engine>();
    e->director = std::make_unique<Director>();
    e->audio = std::make_unique<RecordingAudio>();
    e->store = std::make_unique<KeyValueStore>();
    e->host = std::make_unique<RecordingHost>();
    e->assets = std::make_unique<Assets>(assetsRoot);
    return e;
}

Engine::~Engine() {
    // Scenes go first: their nodes unhook from the director's services as they die.
    Engine* previous = installed;
    // Code that calls engine() while nodes die gets this engine, even if another is installed;
    // that one is put back at the end.
    installed = this;
    if (director) director->purge();
    AutoreleasePool::instance().drain();
    director.reset();
    installed = previous == this ? nullptr : previous;
}

void logDebug(const std::string& tag, const std::string& text) {
    Engine* e = engine();
    if (!e) return;
    // Lines are kept whether or not they are printed.
    e->logLines.push_back(tag + ": " + text);
    if (e->verbose) std::cerr << "D/" << tag << ": " << text << std::endl;
}

}  // namespace eng
