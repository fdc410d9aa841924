#include "menus/MiniGamesLevelScreen.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "menus/MenuKit.hpp"
#include "shell/SceneKit.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/ShopRoutes.hpp"

TILLOMAT_REGISTER_SCENE(MiniGamesLevelScreen);

MiniGamesLevelScreen* MiniGamesLevelScreen::create() { return eng::createLayer<MiniGamesLevelScreen>(); }

eng::Scene* MiniGamesLevelScreen::createScene() { return menus::sceneOf<MiniGamesLevelScreen>(); }

bool MiniGamesLevelScreen::init() {
    if (!eng::Layer::init()) return false;
    setClassName("MiniGamesLevelScreen");
    game::setRectAds(false);
    game::listenKeys(this, [this](int code) { onKeyReleased(code); });
    game::addViewScale(this);
    game::keepBannerSqueezed(this, 10);
    setTag(100);
    isSettingTrue = isExitShow = isFromVendingView = false;
    GameApplication::sendScreenName("MiniGLS");

    strip = eng::Layer::create();
    addChild(strip, 0);
    strip->setPosition(StripMinX, 0);
    strip->runAction(eng::MoveTo::create(2.0, {LyrXMinigame, 0}));

    const float backgroundX[5] = {1024, 2560, 4608, 6656, 8704};
    for (int i = 0; i < 5; ++i) {
        auto* bg = menus::addSprite(strip, "MiniGamesLevelScreen_Bg_1.png", {backgroundX[i], 384});
        if (i > 0) bg->setTexture("MiniGamesLevelScreen_Bg_2.png");
    }
    for (int k = 1; k <= IconCount; ++k) {
        auto* icon = eng::Sprite::create("MiniGame_LS_" + std::to_string(k) + ".png");
        float width = icon->getContentSize().width;
        if (k == 1) {
            icon->setPosition(width, 384);
        } else {
            eng::Sprite* before = icons[k - 2];
            icon->setPosition(before->getPositionX() + before->getContentSize().width + width / 4, 404);
        }
        strip->addChild(icon);
        icons[k - 1] = icon;
    }

    homeButton = menus::addSprite(this, "PreBtn_Red.png", {62, 621}, 10);
    moreButton = menus::addSprite(this, "more_Games.png", {960, 621}, 10);
    menus::pulseMoreButton(moreButton);

    runAction(eng::Sequence::create(eng::DelayTime::create(0.5), eng::CallFunc::create([] {
                                        eng::audio().playEffect("select-a-game.mp3", false, 1, 0, 1);
                                    })));

    auto* touches = eng::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const eng::Touches& t, eng::Event*) { onTouchBegan(menus::touchIn(this, t)); };
    touches->onTouchesMoved = [this](const eng::Touches& t, eng::Event*) { onTouchMoved(menus::touchIn(this, t)); };
    touches->onTouchesEnded = [this](const eng::Touches& t, eng::Event*) { onTouchEnded(menus::touchIn(this, t)); };
    addEventListener(touches);
    scheduleUpdate();
    TouchOn();
    return true;
}

void MiniGamesLevelScreen::onTouchBegan(eng::Vec2 p) {
    touchStart = p;
    touchPrevious = p;
}

void MiniGamesLevelScreen::onTouchMoved(eng::Vec2 p) {
    menus::dragFromStart(strip, StripMinX, touchStart, touchPrevious, p, LyrXMinigame);
}

void MiniGamesLevelScreen::onTouchEnded(eng::Vec2 p) {
    // Input stays with this scene during the fade out: a late choice would change the game already opened.
    if (leaving) return;
    if (menus::pressStripButton(this, homeButton, p, "redirectToHome", [this] { redirectToHome(); })) return;
    if (menus::pressStripButton(this, moreButton, p, "ShowMore", [] { GameApplication::ShowMore(); })) return;
    LyrXMinigame = strip->getPositionX();
    // A whole-point cut of the distance at most 14 is the same as below 15.
    if (!menus::isStripTap(strip, touchStart, p)) return;
    eng::Vec2 q = menus::inStrip(this, strip, p);
    for (int k = 1; k <= IconCount; ++k) {
        eng::Sprite* icon = icons[k - 1];
        if (!menus::hits(icon, q)) continue;
        // Every second choice asks for an advert; the counter is shared with the level-complete popup.
        if (AdsCount++ % 2 == 1) menus::stripInterstitialGate();
        WhichMiniGameSelected = k;
        menus::burst(this, "fireworksParticles.plist", 0.5f, 0.5f, p);
        menus::jumpInPlace(icon);
        scheduleOnce([this](float) { redirectToLevels(); }, 0.6f, "redirectToLevels");
    }
}

void MiniGamesLevelScreen::redirectToLevels() {
    const char* game = miniGameSceneName(WhichMiniGameSelected);
    if (!game || leaving) return;
    TouchOff();
    leaveTo(game::createScene(game));
}

void MiniGamesLevelScreen::redirectToHome() {
    if (leaving) return;
    if (isFromPlayArea) {
        const char* shop = shopSceneName(WhichLevelForMiniGames);
        isFromPlayArea = false;
        // Back on the shop road: a flag left from the games would hide the shop's exit and misroute its popup.
        isFromMiniGames = false;
        if (shop) leaveTo(game::createScene(shop));
        return;
    }
    leaveTo(game::createScene("ChooseLevelScreen"));
}

void MiniGamesLevelScreen::leaveTo(eng::Scene* scene) {
    leaving = true;
    game::replaceScene(scene, 0.5f);
}

void MiniGamesLevelScreen::onKeyReleased(int code) {
    if (code != BackKeyCode || leaving) return;
    eng::audio().stopAllEffects();
    leaveTo(game::createScene("ChooseLevelScreen"));
}

void MiniGamesLevelScreen::TouchOn() { eng::director()->eventDispatcher().setEnabled(true); }

void MiniGamesLevelScreen::TouchOff() { eng::director()->eventDispatcher().setEnabled(false); }
