// One frame of a busy scene: 500 animated sprites and 20 particle emitters.
#include <benchmark/benchmark.h>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"

static void BM_FrameOfBusyScene(benchmark::State& state) {
    auto e = eng::Engine::headless();
    eng::installEngine(e.get());
    auto* scene = eng::Scene::create();
    eng::director()->runWithScene(scene);
    // Rows of 40: sprite 85 stands in column 5 of row 2, at (125, 120).
    for (int i = 0; i < 500; ++i) {
        auto* s = eng::Sprite::create("item.png");
        s->setPosition(static_cast<float>(i % 40) * 25, static_cast<float>(i / 40) * 60);
        scene->addChild(s, i % 7);
        // A lap takes 1.6 s, undoes its own move and ends at scale 1, so the sprites don't drift
        // however long the benchmark runs.
        s->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveBy::create(0.5, {10, 0}), eng::ScaleTo::create(0.3, 1.2f), eng::MoveBy::create(0.5, {-10, 0}),
            eng::ScaleTo::create(0.3, 1.0f))));
        if (i % 3 == 0) s->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 45)));
    }
    for (int i = 0; i < 20; ++i) {
        auto* p = eng::ParticleSystem::create("missing-burst");
        p->setDuration(-1);
        p->setPosition(static_cast<float>(i) * 50, 384);
        scene->addChild(p, 20);
    }
    // One step before the timed loop keeps the scene's first-frame work out of the measurement.
    eng::director()->step(1.0f / 60);
    for (auto _ : state) eng::director()->step(1.0f / 60);
    // The engine is destroyed while still installed; the global pointer is cleared after it.
    e.reset();
    eng::installEngine(nullptr);
}
BENCHMARK(BM_FrameOfBusyScene);
