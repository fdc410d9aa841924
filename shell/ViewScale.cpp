/*
 * Sets up a layer with a keyboard and a touch listener and, at the end of init(), switches the
 * director's event dispatcher on; TouchOn() and TouchOff() work the same switch later.
 */
#include "shell/ViewScale.hpp"

#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/SceneRegistry.hpp"

ViewScale* ViewScale::create() { return eng::createLayer<ViewScale>(); }

eng::Scene* ViewScale::createScene() { return game::layerScene<ViewScale>(); }

bool ViewScale::init() {
    if (!eng::Layer::init()) return false;
    setClassName("ViewScale");
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [](int, eng::Event*) {};
    addEventListener(keys);

    eng::Size win = eng::director()->getWinSize();
    // Relative to a 1024 by 768 design: a window 2048 wide gives a factorX of 2.
    factorX = win.width / 1024.0f;
    factorY = win.height / 768.0f;
    touchCount = 1;

    auto* touches = eng::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [](const eng::Touches&, eng::Event*) {};
    touches->onTouchesMoved = [](const eng::Touches&, eng::Event*) {};
    // Counts ended events, not fingers: from the starting 1, two fingers lifted in one event make
    // 2.
    touches->onTouchesEnded = [this](const eng::Touches&, eng::Event*) { ++touchCount; };
    addEventListener(touches);

    scheduleUpdate();
    // The scene before may have switched touches off for its fade.
    eng::director()->eventDispatcher().setEnabled(true);
    return true;
}

void ViewScale::TouchOn() { eng::director()->eventDispatcher().setEnabled(true); }

void ViewScale::TouchOff() { eng::director()->eventDispatcher().setEnabled(false); }
