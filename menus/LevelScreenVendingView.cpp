/*
 * Offers one icon that leads to VendingView and a home button that leads to ChooseLevelScreen. The
 * home button reacts when the finger goes down, the icon when it lifts. Both, like the back key,
 * hand their scene change to leave(), so the ways out share one path.
 */
#include "menus/LevelScreenVendingView.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "menus/MenuKit.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(LevelScreenVendingView);

LevelScreenVendingView* LevelScreenVendingView::create() { return eng::createLayer<LevelScreenVendingView>(); }

eng::Scene* LevelScreenVendingView::createScene() { return playScene<LevelScreenVendingView>(); }

SceneSetup LevelScreenVendingView::sceneSetup() const {
    SceneSetup s;
    s.className = "LevelScreenVendingView";
    s.steps = {SetupStep::RectAds, SetupStep::KeyListener, SetupStep::Overlay, SetupStep::BannerSqueeze,
               SetupStep::Tag};
    return s;
}

bool LevelScreenVendingView::build() {
    // Added first, so that the icon, added after it at the same default order, is drawn on top.
    background = menus::addSprite(this, "MiniGamesLevelScreen_Bg_1.png", {512, 384});
    vendingIcon = menus::addSprite(this, "MiniGame_LS_10.png", {462, 384});
    homeButton = menus::addSprite(this, "PreBtn_Red.png", {62, 621}, 10);
    return true;
}

void LevelScreenVendingView::touchBegan(eng::Vec2 p) {
    if (!menus::hits(homeButton, p)) return;
    leave([this] {
        eng::audio().playEffect("blub.mp3", false, 1, 0, 1);
        menus::pressButton(homeButton, 0.2f);
        TouchOff();
        game::replaceScene("ChooseLevelScreen", 0.5f);
    });
}

void LevelScreenVendingView::touchEnded(eng::Vec2 p) {
    if (!menus::hits(vendingIcon, p)) return;
    leave([this, p] {
        TouchOff();
        menus::burst(this, "fireworksParticles.plist", 0.5f, 0.5f, p);
        menus::jumpInPlace(vendingIcon);
        // The scene change is held back for half a second, so the burst and the jump can be seen
        // before the icon disappears.
        runAction(eng::Sequence::create(eng::DelayTime::create(0.5),
                                        eng::CallFunc::create([] { game::replaceScene("VendingView", 0.5f); })));
    });
}

void LevelScreenVendingView::backKey() {
    leave([] {
        eng::audio().stopAllEffects();
        game::replaceScene("ChooseLevelScreen", 0.5f);
    });
}
