#pragma once
// A headless engine with the game's pictures and prices, a fresh game state, and finger helpers for one scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "engine/Scene.hpp"
#include "shell/GameState.hpp"

class CheckoutTest : public ::testing::Test {
protected:
    static constexpr const char* kHostActivity = "com/Pellomi/Zendrabix/AppActivity";

    void SetUp() override {
        e = eng::Engine::headless(TILLOMAT_ASSETS);
        eng::installEngine(e.get());
        host().addClass(kHostActivity);
        fillItemPrices();
        emptyAllCarts();
        whichLevel = 1;
        TotalBalance = 0;
        CurrShopTotal = 0;
        TotalCheckoutAmount = 0;
        AdsCount = 0;
        isExitShow = isSettingTrue = isLoadingScreen = false;
        isFromMainScreen = isFromMiniGames = isFromVendingView = isMallView = isHiddenObjectView = false;
        isCoinScreen = false;
        eng::director()->eventDispatcher().setEnabled(true);
    }
    void TearDown() override {
        e.reset();
        eng::installEngine(nullptr);
    }

    // Runs the scene and hands back its layer.
    template <class T>
    T* open(eng::Scene* scene) {
        EXPECT_NE(scene, nullptr);
        eng::director()->runWithScene(scene);
        frames(1);
        return dynamic_cast<T*>(scene->getChildren().at(0));
    }
    std::string sceneName() const {
        auto* s = eng::director()->getRunningScene();
        return s ? s->sceneClassName() : "";
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::director()->step(1.0f / 60);
    }
    void seconds(double s) { eng::director()->advance(s); }

    void touch(eng::EventDispatcher::Phase phase, eng::Vec2 p) {
        if (phase == eng::EventDispatcher::Phase::Began)
            finger = std::make_unique<eng::Touch>(1, p);
        else if (finger)
            finger->moveTo(p);
        if (!finger) return;
        eng::director()->eventDispatcher().dispatchTouches(eng::director()->inputScene(), phase, {finger.get()});
        frames(1);
    }
    void down(eng::Vec2 p) { touch(eng::EventDispatcher::Phase::Began, p); }
    void move(eng::Vec2 p) { touch(eng::EventDispatcher::Phase::Moved, p); }
    void up(eng::Vec2 p) { touch(eng::EventDispatcher::Phase::Ended, p); }
    void tap(eng::Vec2 p) {
        down(p);
        up(p);
    }
    // A finger drawn in small steps, as a child's drag arrives.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps = 12) {
        down(from);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / steps));
        up(to);
    }
    void backKey() {
        eng::director()->eventDispatcher().dispatchKey(eng::director()->inputScene(), eng::KeyCode::BACK, false);
        frames(1);
    }

    eng::RecordingAudio& audio() { return static_cast<eng::RecordingAudio&>(*e->audio); }
    eng::RecordingHost& host() { return static_cast<eng::RecordingHost&>(*e->host); }
    bool played(const std::string& file) {
        auto& r = audio().records;
        return std::any_of(r.begin(), r.end(), [&](auto& x) { return x.op == "effect" && x.file == file; });
    }
    int hostCalls(const std::string& method) {
        return static_cast<int>(
            std::count_if(host().calls.begin(), host().calls.end(), [&](auto& c) { return c.method == method; }));
    }

    std::unique_ptr<eng::Engine> e;
    std::unique_ptr<eng::Touch> finger;
};
