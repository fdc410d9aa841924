#include "menus/LevelScreenVendingView.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "menus/MenuKit.hpp"
#include "shell/SceneKit.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(LevelScreenVendingView);

LevelScreenVendingView* LevelScreenVendingView::create() { return eng::createLayer<LevelScreenVendingView>(); }

eng::Scene* LevelScreenVendingView::createScene() { return menus::sceneOf<LevelScreenVendingView>(); }

bool LevelScreenVendingView::init() {
    if (!eng::Layer::init()) return false;
    setClassName("LevelScreenVendingView");
    game::setRectAds(false);
    game::listenKeys(this, [this](int code) { onKeyReleased(code); });
    game::addViewScale(this);
    game::keepBannerSqueezed(this, 10);
    setTag(100);

    background = menus::addSprite(this, "MiniGamesLevelScreen_Bg_1.png", {512, 384});
    vendingIcon = menus::addSprite(this, "MiniGame_LS_10.png", {462, 384});
    homeButton = menus::addSprite(this, "PreBtn_Red.png", {62, 621}, 10);

    auto* touches = eng::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const eng::Touches& t, eng::Event*) { onTouchBegan(menus::touchIn(this, t)); };
    touches->onTouchesMoved = [](const eng::Touches&, eng::Event*) {};
    touches->onTouchesEnded = [this](const eng::Touches& t, eng::Event*) { onTouchEnded(menus::touchIn(this, t)); };
    addEventListener(touches);
    scheduleUpdate();
    TouchOn();
    return true;
}

void LevelScreenVendingView::onTouchBegan(eng::Vec2 p) {
    if (leaving || !menus::hits(homeButton, p)) return;
    leaving = true;
    eng::audio().playEffect("blub.mp3", false, 1, 0, 1);
    menus::pressButton(homeButton, 0.2f);
    TouchOff();
    game::replaceScene(game::createScene("ChooseLevelScreen"), 0.5f);
}

void LevelScreenVendingView::onTouchEnded(eng::Vec2 p) {
    if (leaving || !menus::hits(vendingIcon, p)) return;
    leaving = true;
    TouchOff();
    menus::burst(this, "fireworksParticles.plist", 0.5f, 0.5f, p);
    menus::jumpInPlace(vendingIcon);
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5), eng::CallFunc::create([] {
                                        game::replaceScene(game::createScene("VendingView"), 0.5f);
                                    })));
}

void LevelScreenVendingView::onKeyReleased(int code) {
    if (code != BackKeyCode || leaving) return;
    leaving = true;
    eng::audio().stopAllEffects();
    game::replaceScene(game::createScene("ChooseLevelScreen"), 0.5f);
}

void LevelScreenVendingView::TouchOn() { eng::director()->eventDispatcher().setEnabled(true); }

void LevelScreenVendingView::TouchOff() { eng::director()->eventDispatcher().setEnabled(false); }
