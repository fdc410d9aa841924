#pragma once
// The checkout scenes on the scene fixture without the app's launch: level 1 with its prices and no visit open.
// Each finger phase here is followed by one frame, as a child's touches arrive.

#include "shell/GameState.hpp"
#include "tests/support/SceneFixture.hpp"

class CheckoutTest : public SceneFixture {
protected:
    CheckoutTest() { useBareLaunch(); }

    // A fresh session each time: a test may start over inside a table of cases.
    void SetUp() override {
        SceneFixture::TearDown();
        SceneFixture::SetUp();
        launch();
        whichLevel = 1;
    }

    // Runs the scene and hands back its layer.
    template <class T>
    T* open(eng::Scene* scene) {
        start(scene);
        return layer<T>();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(double s) { wait(s); }
    void down(eng::Vec2 p) {
        SceneFixture::down(p.x, p.y);
        frame();
    }
    void move(eng::Vec2 p) {
        SceneFixture::move(p.x, p.y);
        frame();
    }
    void up(eng::Vec2 p) {
        SceneFixture::up(p.x, p.y);
        frame();
    }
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
        SceneFixture::backKey();
        frame();
    }
};
