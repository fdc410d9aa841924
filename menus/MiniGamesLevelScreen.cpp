/*
 * Shows the mini-game icons on a layer that scrolls under two fixed buttons, and turns a tap into
 * the next scene. ScrollStrip follows the finger and tells a tap from a drag; a tap is then moved
 * into the strip's own space and tested against the icons. The chosen number travels through the
 * shared WhichMiniGameSelected, because the scene change runs later, after the press animation.
 * The way home depends on isFromPlayArea, which is used up on the way to the shop.
 */
#include "menus/MiniGamesLevelScreen.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "menus/MenuKit.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/ShopRoutes.hpp"

TILLOMAT_REGISTER_SCENE(MiniGamesLevelScreen);

MiniGamesLevelScreen* MiniGamesLevelScreen::create() { return eng::createLayer<MiniGamesLevelScreen>(); }

eng::Scene* MiniGamesLevelScreen::createScene() { return playScene<MiniGamesLevelScreen>(); }

SceneSetup MiniGamesLevelScreen::sceneSetup() const {
    SceneSetup s;
    s.className = "MiniGamesLevelScreen";
    s.steps = {SetupStep::RectAds, SetupStep::KeyListener, SetupStep::Overlay,   SetupStep::BannerSqueeze,
               SetupStep::Tag,     SetupStep::ClearGates,  SetupStep::ScreenName};
    s.screenName = "MiniGLS";
    return s;
}

bool MiniGamesLevelScreen::build() {
    isFromVendingView = false;

    strip = eng::Layer::create();
    addChild(strip, 0);
    strip->setPosition(StripMinX, 0);
    // The row enters from its far end at -5050 and glides to LyrXMinigame in 2 s. The scroll
    // helper gets the address of the same number, so both work with one position.
    strip->runAction(eng::MoveTo::create(2.0, {LyrXMinigame, 0}));
    scroll = ScrollStrip(strip, StripMinX, ScrollStrip::Reach::WholeDrag, &LyrXMinigame);

    const float backgroundX[5] = {1024, 2560, 4608, 6656, 8704};
    for (int i = 0; i < 5; ++i) {
        // All five start with the first picture; those after the first swap to the second one.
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
            // Each place builds on the icon before it, so the loop must run upwards. With the last
            // icon at 300 and 280 wide, and this one 320 wide, x is 300 + 280 + 80 = 660.
            icon->setPosition(before->getPositionX() + before->getContentSize().width + width / 4, 404);
        }
        strip->addChild(icon);
        icons[k - 1] = icon;
    }

    // Both buttons are children of the scene, not of the strip, so they stand still while the row
    // scrolls and are tested with the untouched point.
    homeButton = menus::addSprite(this, "PreBtn_Red.png", {62, 621}, 10);
    moreButton = menus::addSprite(this, "more_Games.png", {960, 621}, 10);
    menus::pulseMoreButton(moreButton);

    runAction(eng::Sequence::create(eng::DelayTime::create(0.5), eng::CallFunc::create([] {
                                        eng::audio().playEffect("select-a-game.mp3", false, 1, 0, 1);
                                    })));
    return true;
}

void MiniGamesLevelScreen::touchBegan(eng::Vec2 p) { scroll.began(p); }

void MiniGamesLevelScreen::touchMoved(eng::Vec2 p) { scroll.moved(p); }

void MiniGamesLevelScreen::touchEnded(eng::Vec2 p) {
    if (menus::pressStripButton(homeButton, p)) {
        leave([this] { redirectToHome(); }, 0.5f);
        return;
    }
    if (menus::pressStripButton(moreButton, p)) {
        scheduleOnce([](float) { GameApplication::ShowMore(); }, 0.5f, "ShowMore");
        return;
    }
    // Comes before the tap test, so that a drag, which returns just below, is remembered too.
    scroll.remember();
    // A whole-point cut of the distance at most 14 is the same as below 15.
    if (!scroll.isTap(p)) return;
    // The icons' boxes are measured in the strip's space, which shifts with the scroll; the raw
    // point would hit the wrong icon.
    eng::Vec2 q = scroll.inStrip(this, p);
    for (int k = 1; k <= IconCount; ++k) {
        eng::Sprite* icon = icons[k - 1];
        if (!menus::hits(icon, q) || !miniGameSceneName(k)) continue;
        // A choice is the way out: a second tap within the delay neither chooses again nor counts an advert.
        if (!leave([this] { redirectToLevels(); }, 0.6f)) return;
        // Every second choice asks for an advert; the counter is shared with the level-complete popup.
        if (AdsCount++ % 2 == 1) menus::stripInterstitialGate();
        // Set only once leave has accepted the choice; redirectToLevels reads it when the 0.6 s
        // are over.
        WhichMiniGameSelected = k;
        menus::burst(this, "fireworksParticles.plist", 0.5f, 0.5f, p);
        menus::jumpInPlace(icon);
        return;
    }
}

void MiniGamesLevelScreen::redirectToLevels() {
    const char* game = miniGameSceneName(WhichMiniGameSelected);
    // Without a scene name nothing happens, and touches are not switched off.
    if (!game) return;
    TouchOff();
    game::replaceScene(game, 0.5f);
}

void MiniGamesLevelScreen::redirectToHome() {
    if (isFromPlayArea) {
        // The shop is looked up from the level number; if that has no scene, the chooser takes its
        // place.
        const char* shop = shopSceneName(WhichLevelForMiniGames);
        isFromPlayArea = false;
        // Back on the shop road: a flag left from the games would hide the shop's exit and misroute its popup.
        isFromMiniGames = false;
        game::replaceScene(shop ? shop : "ChooseLevelScreen", 0.5f);
        return;
    }
    game::replaceScene("ChooseLevelScreen", 0.5f);
}

void MiniGamesLevelScreen::backKey() {
    // Cuts off the spoken prompt or a press sound, so that it does not run on into the chooser.
    eng::audio().stopAllEffects();
    leaveTo("ChooseLevelScreen");
}
