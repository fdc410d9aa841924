/*
 * Shows the exit question over a running activity and carries out the answer. init builds a
 * landscape or portrait panel and the listeners, and onTouchEnded sends a tap to the more, yes or
 * no button. Yes goes through PlayScene::leaveFrom to leaveByFlags, which picks the next scene
 * from the global navigation flags; no runs the opener's resume hook and removes the popup. Both
 * answers need the global isExitShow to be true, which init does not set, and both clear it.
 */
#include "shell/ExitPopoupView.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/PlayScene.hpp"
#include "shell/SceneKit.hpp"
#include "shell/SceneRegistry.hpp"

ExitPopoupView* ExitPopoupView::create() { return eng::createLayer<ExitPopoupView>(); }

ExitPopoupView* ExitPopoupView::create(std::function<void()> resumeOpener) {
    ExitPopoupView* popup = create();
    if (popup) popup->setResumeHook(std::move(resumeOpener));
    return popup;
}

eng::Scene* ExitPopoupView::createScene() { return game::layerScene<ExitPopoupView>(); }

bool ExitPopoupView::init() {
    if (!eng::Layer::init()) return false;
    setClassName("ExitPopoupView");

    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](int code, eng::Event*) {
        // The back key only silences effects and stops the update; it neither closes the popup nor
        // answers the question.
        if (code != eng::KeyCode::BACK || PlayScene::isInert(this)) return;
        eng::audio().stopAllEffects();
        unscheduleUpdate();
    };
    addEventListener(keys);

    // Switched off again in leaveByFlags and cancel; any further way of closing the popup has to
    // do the same.
    game::setRectAds(true);

    eng::Size win = eng::director()->getWinSize();
    // Scale against a 1024x768 layout: at the design size set at launch, both factors are 1 and
    // the landscape branch below is used.
    factorX = win.width / 1024.0f;
    factorY = win.height / 768.0f;
    factorMean = (factorX + factorY) / 2;

    auto* touches = eng::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [](const eng::Touches&, eng::Event*) {};
    touches->onTouchesMoved = [](const eng::Touches&, eng::Event*) {};
    touches->onTouchesEnded = [this](const eng::Touches& t, eng::Event*) {
        if (!t.empty()) onTouchEnded(t[0]->getLocation());
    };
    addEventListener(touches);

    exitPanel = eng::Layer::create();
    addChild(exitPanel, 10);

    // A window as wide as it is high enters neither branch, so the title and button pointers stay
    // null and later code has to allow for that.
    if (win.width > win.height) {
        exitDim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 155));
        exitDim->setScale(2);
        exitPanel->addChild(exitDim);

        exitTitle = eng::Sprite::create("exit_Pop_1.png");
        exitTitle->setPosition(790, 280);
        exitPanel->addChild(exitTitle);
        exitTitle->runAction(eng::RepeatForever::create(
            eng::Animate::create(eng::Animation::create({"exit_Pop_1.png", "exit_Pop_2.png"}, 1.0f))));

        exitMoreButton = eng::Sprite::create("exit_more.png");
        exitMoreButton->setPosition(790, 115);
        exitPanel->addChild(exitMoreButton);

        exitYesButton = eng::Sprite::create("exit_yes.png");
        exitYesButton->setPosition(670, 115);
        exitPanel->addChild(exitYesButton);

        exitNoButton = eng::Sprite::create("exit_no.png");
        exitNoButton->setPosition(910, 115);
        exitPanel->addChild(exitNoButton);
    } else if (win.height > win.width) {
        auto* backdrop = eng::Sprite::create("Loading_Potrait_bachkground.png");
        backdrop->setPosition(win.width / 2, win.height / 2);
        backdrop->setScale(2);
        exitPanel->addChild(backdrop);
        auto* spare = eng::Sprite::create("Loading_Potrait_bachkground.png");
        spare->setPosition(384 * factorX, 512 * factorY);
        spare->setScale(0);
        exitPanel->addChild(spare);

        exitTitle = eng::Sprite::create("exit_title_3_2.png");
        exitTitle->setPosition(384 * factorX, 260 * factorY);
        exitTitle->setScale(0.8f, 0.85f);
        exitPanel->addChild(exitTitle);

        exitNoButton = eng::Sprite::create("exit_no.png");
        exitNoButton->setPosition(180 + 384 * factorX, 108 * factorY);
        exitMoreButton = eng::Sprite::create("exit_more.png");
        exitMoreButton->setPosition(384, 108);
        exitYesButton = eng::Sprite::create("exit_yes.png");
        exitYesButton->setPosition(204, 108 * factorY);
        for (eng::Sprite* b : {exitNoButton, exitMoreButton, exitYesButton}) {
            b->setScale(0.8f, 0.85f);
            exitPanel->addChild(b);
        }
    }

    GameApplication::sendLevelEvents("BtnBack");

    if (exitMoreButton && !eng::store().getBoolForKey("isMoreShow")) exitMoreButton->setTexture("");

    scheduleUpdate();
    // The popup gets its touches through this dispatcher, so with the dispatcher left disabled no
    // button would answer.
    eng::director()->eventDispatcher().setEnabled(true);
    return true;
}

void ExitPopoupView::update(float) {}

void ExitPopoupView::pressEffect(eng::Node* node) {
    node->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1, 0.9f),
                                          eng::EaseBackOut::create(eng::ScaleTo::create(0.1, 1.0f))));
}

void ExitPopoupView::onTouchEnded(eng::Vec2 world) {
    if (!exitYesButton) return;  // a square window has no layout
    // Once yes has acted, the scene is on its way out and the popup goes with it.
    if (PlayScene::isInert(this)) return;
    // The buttons are children of exitPanel, so their boxes are in its coordinates and the touch
    // must be converted before the tests.
    eng::Vec2 p = exitPanel->convertToNodeSpace(world);
    if (exitMoreButton->getBoundingBox().containsPoint(p)) {
        GameApplication::sendLevelEvents("ExitM");
        pressEffect(exitMoreButton);
        // The wait outlasts the 0.2 s press effect, so the button is seen to react before the page
        // opens.
        scheduleOnce([this](float) { more_app(); }, 1.0f, "more_app");
    }
    if (exitYesButton->getBoundingBox().containsPoint(p)) {
        if (isExitShow) confirm();
    } else if (exitNoButton->getBoundingBox().containsPoint(p)) {
        if (isExitShow) cancel();
    }
}

void ExitPopoupView::confirm() {
    // The leaving is handed over as a function, so flags and coins stay untouched unless leaveFrom
    // runs it.
    if (!PlayScene::leaveFrom(this, [this] { leaveByFlags(); })) return;
}

void ExitPopoupView::leaveByFlags() {
    isExitShow = false;
    pressEffect(exitYesButton);
    GameApplication::sendLevelEvents("ExitY");
    game::setRectAds(false);

    // The order of the tests is the priority: if isMallView and isFromMiniGames are both set, the
    // mall wins and isFromMiniGames stays set. The default remains only when the last branch is
    // reached with isFromMainScreen set.
    const char* next = "ChooseLevelScreen";
    if (isCoinScreen) {
        next = "MainScreen";
    } else if (isMallView) {
        // In the mall, a selected shop leads back to the shops view; 0, no shop, leads to the
        // level choice.
        next = selectedShopForPayment != 0 ? "SuperMallShopsView" : "ChooseLevelScreen";
    } else if (isHiddenObjectView) {
        next = "ChooseLevelScreen";
    } else {
        eng::audio().stopAllEffects();
        if (isFromMiniGames) {
            // Cleared so that the next exit is not sent to the mini-games again. Zeroing
            // coinpoints drops what was won but not yet paid out, so a later payOut cannot add it.
            isFromMiniGames = false;
            coinpoints = 0;
            next = "MiniGamesLevelScreen";
        } else if (isFromVendingView) {
            isFromVendingView = false;
            next = "LevelScreenVendingView";
        } else if (!isFromMainScreen) {
            // Leaving a shop, a cleaning level or the checkout unpaid undoes the visit.
            CoinLedger::refundVisit(true);
            next = "LevelScreen";
        }
    }
    game::replaceScene(next, 0.3f);
}

void ExitPopoupView::cancel() {
    GameApplication::sendLevelEvents("ExitN");
    isExitShow = false;
    pressEffect(exitNoButton);
    game::setRectAds(false);
    // Only the opener knows what it paused; a scene that paused nothing hands no hook.
    std::function<void()> resume = std::move(resumeOpener_);
    resumeOpener_ = nullptr;
    if (resume) resume();
    // Stays last: removal may release the popup, and no member may be touched after that.
    removeFromParent();
}

void ExitPopoupView::more_app() { GameApplication::ShowMore(); }

// These two switch the director's dispatcher, so they affect every listener on it and not just the
// popup's.
void ExitPopoupView::TouchOn() { eng::director()->eventDispatcher().setEnabled(true); }

void ExitPopoupView::TouchOff() { eng::director()->eventDispatcher().setEnabled(false); }
