/*
 * Builds an engine before each test and takes it down afterwards, with helpers that let the test
 * move the engine's time itself.
 */
#pragma once
// A headless engine installed for one test, with a scene running.

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        e = eng::Engine::headless();
        eng::installEngine(e.get());
        scene = eng::Scene::create();
        eng::director()->runWithScene(scene);
    }
    void TearDown() override {
        e.reset();
        eng::installEngine(nullptr);
    }
    // Frames of 1/60 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::director()->step(1.0f / 60);
    }
    void seconds(double s) { eng::director()->advance(s); }
    eng::RecordingAudio& audio() { return static_cast<eng::RecordingAudio&>(*e->audio); }
    std::unique_ptr<eng::Engine> e;
    // Set once in `SetUp`; it does not follow later scene changes, for which tests ask the
    // director.
    eng::Scene* scene = nullptr;
};
