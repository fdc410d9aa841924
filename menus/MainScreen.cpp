/*
 * Builds an animated title screen with two buttons and routes the taps on them. The play button
 * goes through leave() and then redirectToLevel(), where isCoinScreen decides the next scene; the
 * more button only schedules moreapp() and keeps this screen in use. In both cases the work waits
 * 0.7 seconds, while the button's bounce takes 0.2 + 0.3 = 0.5. The back key saves the coins
 * before it ends the application.
 */
#include "menus/MainScreen.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/ParticleSystem.hpp"
#include "menus/MenuKit.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(MainScreen);

MainScreen* MainScreen::create() { return eng::createLayer<MainScreen>(); }

eng::Scene* MainScreen::createScene() { return playScene<MainScreen>(); }

SceneSetup MainScreen::sceneSetup() const {
    SceneSetup s;
    s.className = "MainScreen";
    s.steps = PlayScene::menuSteps();
    s.screenName = "MainScreen";
    s.gates.began = GateExit;
    return s;
}

bool MainScreen::build() {
    isFromMainScreen = true;

    using menus::addSprite;
    backgrounds[0] = addSprite(this, "MainScreen_Bg_1.png", {512, 384}, 0);
    backgrounds[1] = addSprite(this, "MainScreen_Bg_2.png", {481, 729}, 0);
    // At order 2 this picture covers the title lines, the play button and the second character,
    // all at 0, while the main character at 3, the more button at 4 and the till stay in front of
    // it.
    backgrounds[2] = addSprite(this, "MainScreen_Bg_3.png", {512, 384}, 2);

    // Positions and titleLines count from 0 but the picture names from 1, hence the k - 1 in the
    // loop.
    const eng::Vec2 titleAt[3] = {{486, 629}, {489, 572}, {520, 497}};
    for (int k = 1; k <= 3; ++k) {
        auto* line = addSprite(this, "Ms_Title_" + std::to_string(k) + ".png", titleAt[k - 1], 0);
        line->setScale(0);
        line->runAction(eng::Sequence::create(
            eng::DelayTime::create((k - 1) * 0.5),
            eng::RepeatForever::create(eng::Sequence::create(
                eng::DelayTime::create(1.0), eng::ScaleTo::create(1.0, 0.9f), eng::ScaleTo::create(1.0, 1.0f)))));
        titleLines[k - 1] = line;
    }

    auto* play = addSprite(this, "Ms_Btn_1.png", buttonPositions[0], 0);
    play->setTexture("PlayBtn_Red.png");
    play->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5, 0.9f), eng::ScaleTo::create(0.5, 1.0f))));
    buttons[0] = play;

    auto* more = addSprite(this, "Ms_Btn_2.png", buttonPositions[1], 4);
    menus::animateForever(more, menus::framesOf("MainScreen_More_%d.png", 1, 2), 1.0f);
    more->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateBy::create(1.0, 5), eng::RotateBy::create(1.0, -5))));
    buttons[1] = more;

    mainCharacter = addSprite(this, "MainScreen_Char1_1.png", {755, 239}, 3);
    menus::animateForever(mainCharacter, menus::framesOf("MainScreen_Char1_%d.png", 1, 6), 0.2f);

    // One of the characters 2 to 9 is picked for each build of the screen. Number 7 has a position
    // of its own, so a new character needs its picture checked against the shared one. It stands
    // still, unlike the main character.
    int r = eng::randomInt(2, 9);
    secondCharacter = addSprite(this, "MainScreen_Char" + std::to_string(r) + "_1.png",
                                r == 7 ? eng::Vec2{155, 477} : eng::Vec2{211, 433}, 0);

    // The till is stacked from three sprites at orders 4, 5 and 6: the stand, the machine over it,
    // and the amount on top, each changing pictures on its own except the stand.
    tillStand = addSprite(this, "MainScreen_Tm_Stand.png", {193, 64}, 4);
    till = addSprite(this, "MainScreen_Tm_1.png", {157, 149}, 5);
    menus::animateForever(till, menus::framesOf("MainScreen_Tm_%d.png", 1, 2), 1.0f);
    tillAmount = addSprite(this, "MainScreen_Tm_Amount_4.png", {112, 196}, 6);
    menus::animateForever(tillAmount, menus::framesOf("MainScreen_Tm_Amount_%d.png", 1, 6), 2.0f);

    // The delay is an action of a node in this scene, so the sound is dropped if the scene is gone
    // before the second is over.
    backgrounds[0]->runAction(eng::Sequence::create(eng::DelayTime::create(1.0), eng::CallFunc::create([] {
                                                        eng::audio().playEffect("zendrabix.mp3", false, 1, 0, 1);
                                                    })));
    return true;
}

void MainScreen::touchBegan(eng::Vec2 point) {
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* button = buttons[i];
        if (!menus::hits(button, point)) continue;
        button->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.2, 0.8f)),
                                                eng::ScaleTo::create(0.3, 1.0f)));
        if (i == 0) {
            // Play is the way on: the title screen is inert from this tap to the scene change.
            leave([this] { redirectToLevel(); }, 0.7f);
            // The burst appears at the button's fixed position, not at the touch point, so it
            // looks the same wherever the button is hit.
            menus::burst(this, "activitySelected.plist", 1.0f, 1.0f, buttonPositions[0]);
            eng::audio().playEffect("blub.mp3", false, 1, 0, 1);
        } else {
            scheduleOnce([this](float) { moreapp(); }, 0.7f, "moreapp");
            menus::burst(this, "toneDetectParticles.plist", 0.5f, 1.0f, buttonPositions[1]);
            eng::audio().playEffect("glossy_interface_01.mp3", false, 1, 0, 1);
        }
        return;
    }
}

void MainScreen::backKey() {
    // Through saveWallet, so the coins of a cart left unpaid are not lost when the app closes.
    CoinLedger::save();
    eng::director()->end();
}

// CoinsCollect sets isCoinScreen when it is prepared and clears it when it pays out, so a coin
// game left before the win is offered again by the play button.
void MainScreen::redirectToLevel() { game::replaceScene(isCoinScreen ? "CoinsCollect" : "ChooseLevelScreen", 0.5f); }

void MainScreen::moreapp() { GameApplication::ShowMore(); }
