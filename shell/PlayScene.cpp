/*
 * Runs the set-up, touch input and exit of a scene layer. init asks the derived class for its
 * setup, runs the listed steps in order, lets build add the scene's own content, and only then
 * connects touches and the per-frame update. Touch and key handlers first ask isLeaving, and
 * touches also ask the gate flags, which are globals that outlive the scene. The static helpers
 * start from a node and climb to the scene layer above it, so that a popup and its scene share one
 * leaving state.
 */
#include "shell/PlayScene.hpp"

#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/ExitPopoupView.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/Hint.hpp"
#include "shell/LevelCompletePopUp.hpp"
#include "shell/Particle.hpp"
#include "shell/SceneKit.hpp"
#include "shell/setting_penal.hpp"

// A mask can combine gates: GateExit | GateSetting is 2 | 4 = 6, which tests just isExitShow and
// isSettingTrue. GateNone matches nothing, so a handler with that mask is never held back by a
// gate.
bool anyGateSet(unsigned g) {
    return ((g & GateLoading) && isLoadingScreen) || ((g & GateExit) && isExitShow) ||
           ((g & GateSetting) && isSettingTrue) || ((g & GateCakePack) && isLayerCakePack) ||
           ((g & GateCompletePopup) && isCompletePopupShowing);
}

void clearGates(unsigned g) {
    if (g & GateLoading) isLoadingScreen = false;
    if (g & GateExit) isExitShow = false;
    if (g & GateSetting) isSettingTrue = false;
    if (g & GateCakePack) isLayerCakePack = false;
    if (g & GateCompletePopup) isCompletePopupShowing = false;
}

namespace {
constexpr const char* LeaveKey = "PlayScene::leave";
}  // namespace

std::vector<SetupStep> PlayScene::menuSteps() {
    return {SetupStep::RectAds,    SetupStep::KeyListener,   SetupStep::Overlay,
            SetupStep::ScreenName, SetupStep::BannerSqueeze, SetupStep::Tag};
}

bool PlayScene::init() {
    if (!eng::Layer::init()) return false;
    const SceneSetup setup = sceneSetup();
    setClassName(setup.className);
    const eng::Size win = eng::director()->getWinSize();
    sx = win.width / 1024.0f;
    sy = win.height / 768.0f;
    gates_ = setup.gates;
    prepare();
    for (SetupStep step : setup.steps) runStep(step, setup);
    // A failed build ends here, before the touch listener and the update are connected; steps
    // already run aren't undone.
    if (!build()) return false;
    if (setup.listenTouches) listenTouches(setup);
    if (setup.perFrame) scheduleUpdate();
    if (setup.touchOn) TouchOn();
    return true;
}

void PlayScene::runStep(SetupStep step, const SceneSetup& setup) {
    switch (step) {
        case SetupStep::RectAds:
            game::setRectAds(false);
            break;
        case SetupStep::KeyListener:
            game::listenKeys(this, [this](int code) {
                if (isLeaving() || code != BackKeyCode) return;
                backKey();
            });
            break;
        case SetupStep::Overlay:
            game::addViewScale(this);
            break;
        case SetupStep::ScreenName:
            GameApplication::sendScreenName(setup.screenName);
            break;
        case SetupStep::BannerSqueeze:
            game::keepBannerSqueezed(this, setup.bannerInterval);
            break;
        case SetupStep::Tag:
            setTag(setup.tag);
            break;
        case SetupStep::ClearGates:
            clearGates(setup.clearedGates);
            break;
        case SetupStep::ControlLayer:
            settingPanel = setting_penal::create();
            // When creation fails the pointer stays null and the remaining steps still run, so
            // code that uses these shared layers must check for null.
            if (!settingPanel) break;
            if (setup.moreGamesSpot) settingPanel->setMoreGamesSpot(*setup.moreGamesSpot);
            addChild(settingPanel, setup.controlZ);
            break;
        case SetupStep::Particle:
            particleLayer = Particle::create();
            if (particleLayer) addChild(particleLayer, setup.particleZ);
            break;
        case SetupStep::Hint:
            hintLayer = Hint::create();
            if (hintLayer) addChild(hintLayer, setup.hintZ);
            break;
        case SetupStep::LevelComplete:
            completePopup = LevelCompletePopUp::create();
            if (!completePopup) break;
            if (!setup.cleaningCharacter.empty()) completePopup->setCleaningCharacter(setup.cleaningCharacter);
            addChild(completePopup, setup.levelCompleteZ);
            break;
    }
}

void PlayScene::listenTouches(const SceneSetup&) {
    auto* touches = eng::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const eng::Touches& t, eng::Event*) {
        if (t.empty() || !t.front()) return;
        // The first finger down owns the moves and the end; a later finger only begins.
        if (!fingerDown_) {
            fingerDown_ = true;
            finger_ = t.front()->getID();
        }
        // The finger is claimed before this test. A touch that starts under a gate is therefore
        // still followed, and if the gate clears during the drag, touchMoved and touchEnded arrive
        // without a touchBegan.
        if (isLeaving() || anyGateSet(gates_.began)) return;
        touchBegan(convertToNodeSpace(t.front()->getLocation()));
    };
    touches->onTouchesMoved = [this](const eng::Touches& t, eng::Event*) {
        for (eng::Touch* touch : t) {
            if (!touch || !fingerDown_ || touch->getID() != finger_) continue;
            if (isLeaving() || anyGateSet(gates_.moved)) return;
            touchMoved(convertToNodeSpace(touch->getLocation()));
            return;
        }
    };
    touches->onTouchesEnded = [this](const eng::Touches& t, eng::Event*) {
        for (eng::Touch* touch : t) {
            if (!touch || !fingerDown_ || touch->getID() != finger_) continue;
            // Released before the gate test: otherwise a touch that ends under a gate would keep
            // the claim, and no later finger with another id could move or end.
            fingerDown_ = false;
            if (isLeaving() || anyGateSet(gates_.ended)) return;
            touchEnded(convertToNodeSpace(touch->getLocation()));
            return;
        }
    };
    // This copies the handler, so it must follow the assignment above.
    touches->onTouchesCancelled = touches->onTouchesEnded;
    addEventListener(touches);
}

void PlayScene::TouchOn() { eng::director()->eventDispatcher().setEnabled(true); }

void PlayScene::TouchOff() { eng::director()->eventDispatcher().setEnabled(false); }

bool PlayScene::isLeaving() const { return leaving_ || eng::director()->isChangingScene(); }

bool PlayScene::leave(std::function<void()> go, float delay) {
    if (isLeaving()) return false;
    // Set before go runs, so a second leave made from inside go returns false instead of switching
    // twice.
    leaving_ = true;
    if (delay <= 0) {
        if (go) go();
    } else {
        scheduleOnce(
            [go = std::move(go)](float) {
                if (go) go();
            },
            delay, LeaveKey);
    }
    return true;
}

bool PlayScene::leaveTo(const std::string& className, float fade, float delay) {
    // The new scene is built when go runs, after the delay, not at the call; the name is captured
    // by value so that it lasts until then.
    return leave([className, fade] { game::replaceScene(className, fade); }, delay);
}

PlayScene* PlayScene::owner(const eng::Node* node) {
    for (const eng::Node* n = node; n; n = n->getParent())
        if (auto* p = dynamic_cast<const PlayScene*>(n)) return const_cast<PlayScene*>(p);
    return nullptr;
}

bool PlayScene::isInert(const eng::Node* node) {
    if (PlayScene* p = owner(node)) return p->isLeaving();
    return eng::director()->isChangingScene();
}

bool PlayScene::leaveFrom(eng::Node* node, std::function<void()> go, float delay) {
    if (PlayScene* p = owner(node)) return p->leave(std::move(go), delay);
    // With no PlayScene above the node, no flag records the exit. The pending timer, found by its
    // key, is what makes a second delayed request fail.
    if (eng::director()->isChangingScene() || node->isScheduled(LeaveKey)) return false;
    if (delay <= 0) {
        if (go) go();
    } else {
        node->scheduleOnce(
            [go = std::move(go)](float) {
                if (go) go();
            },
            delay, LeaveKey);
    }
    return true;
}

ExitPopoupView* PlayScene::openExitPopup(eng::Node* over, int z, std::function<void()> resume) {
    // A popup opened while the scene leaves would go with it and strand isExitShow in the next scene, which
    // would then ignore every touch.
    if (!over || isExitShow || isInert(over)) return nullptr;
    ExitPopoupView* popup = ExitPopoupView::create(std::move(resume));
    if (!popup) return nullptr;
    // Set only once the popup exists, since a flag raised for a failed creation would make later
    // calls to this method return null.
    isExitShow = true;
    over->addChild(popup, z);
    return popup;
}

// In a 2048 by 1536 window sx and sy are both 2, so design point (512, 384) lands at (1024, 768)
// and the sprite is drawn at twice its size.
eng::Sprite* PlayScene::scaledSprite(const std::string& file, eng::Vec2 designPoint) const {
    auto* s = eng::Sprite::create(file);
    s->setScale(sx, sy);
    s->setPosition(at(designPoint));
    return s;
}

eng::Sprite* PlayScene::addScaled(const std::string& file, eng::Vec2 designPoint, int z, eng::Node* parent) {
    eng::Sprite* s = scaledSprite(file, designPoint);
    (parent ? parent : this)->addChild(s, z);
    return s;
}
