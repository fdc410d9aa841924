// A layer of 100, 1,000 and 10,000 animated sprites: stepping, drawing and leaving should grow in proportion.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "bench/FrameBudget.hpp"
#include "desktop/OffscreenFrame.hpp"
#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"

namespace bench {

namespace {

// An engine with no asset folder: every sprite is a 64 x 64 tile of one picture.
struct SpriteField {
    std::unique_ptr<eng::Engine> engine = eng::Engine::headless();
    SpriteField() { eng::installEngine(engine.get()); }
    ~SpriteField() {
        engine.reset();
        eng::installEngine(nullptr);
    }
    // A new scene of n sprites, each moving, scaling and (one in three) turning without end.
    static eng::Scene* scene(long n) {
        auto* scene = eng::Scene::create();
        auto* layer = eng::Layer::create();
        scene->addChild(layer);
        for (long i = 0; i < n; ++i) {
            auto* s = eng::Sprite::create(i % 2 ? "item.png" : "other-item.png");
            s->setPosition(static_cast<float>(i % 41) * 25, static_cast<float>((i / 41) % 13) * 60);
            s->setScale(0.5f);
            layer->addChild(s, static_cast<int>(i % 7));
            s->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::MoveBy::create(0.5, {10, 0}), eng::ScaleTo::create(0.3, 0.6f),
                                      eng::MoveBy::create(0.5, {-10, 0}), eng::ScaleTo::create(0.3, 0.5f))));
            if (i % 3 == 0) s->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 45)));
            if (i % 10 == 0) s->schedule([](float) {}, 0.25f, "tick");
        }
        return scene;
    }
    void frame() { eng::director()->step(1.0f / 60); }
};

void stepping(benchmark::State& state) {
    SpriteField field;
    eng::director()->runWithScene(SpriteField::scene(state.range(0)));
    field.frame();
    FrameBudget budget(state);
    for (auto _ : state) budget.time([&] { field.frame(); });
    state.SetComplexityN(state.range(0));
}

void drawing(benchmark::State& state) {
    SpriteField field;
    eng::director()->runWithScene(SpriteField::scene(state.range(0)));
    field.frame();
    desktop::OffscreenFrame out;
    out.draw();
    FrameBudget budget(state);
    for (auto _ : state) {
        field.frame();
        budget.time([&] { out.draw(); });
    }
    state.SetComplexityN(state.range(0));
}

// Leaving: the change to an empty scene, the old scene's clean-up and its memory going at the frame's end.
void leaving(benchmark::State& state) {
    SpriteField field;
    eng::director()->runWithScene(eng::Scene::create());
    field.frame();
    FrameBudget budget(state);
    for (auto _ : state) {
        eng::director()->replaceScene(SpriteField::scene(state.range(0)));
        field.frame();
        field.frame();
        budget.time([&] {
            eng::director()->replaceScene(eng::Scene::create());
            field.frame();
        });
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

void registerGrowthBenchmarks() {
    using Run = void (*)(benchmark::State&);
    const std::pair<const char*, Run> kinds[] = {
        {"Growth/Step", stepping}, {"Growth/Draw", drawing}, {"Growth/Leave", leaving}};
    for (const auto& [name, fn] : kinds)
        benchmark::RegisterBenchmark(name, fn)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(
            benchmark::kMicrosecond);
}

}  // namespace bench
