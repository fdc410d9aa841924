/*
 * Puts exit, more-games and skip buttons and a coin popup over a scene, routes taps to them and
 * plays shared sounds. init() builds the nodes and leaves the popup hidden at scale 0; once at
 * full scale, the popup takes the taps instead of the buttons. Its video button asks the host for
 * a video and starts update(), which polls a stored flag, pays the reward and unschedules itself.
 * Flags shared with other scenes, such as isExitShow and isLayerCakePack, hold back taps, the back
 * key and idle vocals.
 */
#include "shell/setting_penal.hpp"

#include <cstdio>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/ExitPopoupView.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/PlayScene.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/ShopRoutes.hpp"

namespace {

// Drops the effect's id, so stopSound() cannot end a sound started here; stopping all effects
// does.
void playOnce(const std::string& file) { eng::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }
}  // namespace

setting_penal* setting_penal::create() { return eng::createLayer<setting_penal>(); }

eng::Scene* setting_penal::createScene() { return game::layerScene<setting_penal>(); }

bool setting_penal::init() {
    if (!eng::Layer::init()) return false;
    setClassName("setting_penal");

    winSize = eng::director()->getWinSize();
    // Factors from the 1024 by 768 design to the window: 1536 by 768 gives 1.5 and 1, with a mean
    // of 1.25.
    factorX = winSize.width / 1024.0f;
    factorY = winSize.height / 768.0f;
    factorMean = (factorX + factorY) / 2;

    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](int code, eng::Event*) {
        if (code != eng::KeyCode::BACK || PlayScene::isInert(this)) return;
        if (isFromMiniGames || isFromVendingView) return;  // those scenes handle the key themselves
        if (isLayerCakePack || isCompletePopupShowing || isExitShow) return;
        openExitPopup();
    };
    addEventListener(keys);

    buttonScale = 1.0f;
    // The flag outlives this layer; left set by an earlier scene, it would block every tap here.
    isLayerCakePack = false;

    exitButton = eng::Sprite::create("PreBtn_Red.png");
    exitButton->setScale(factorX, factorY);
    exitButton->setPosition(60 * factorX, 620 * factorY);
    addChild(exitButton, MaxZOrder + 20);
    // Moved away rather than left out, because onTouchBegan() reads the sprite's box in any case.
    if (isFromMiniGames) exitButton->setPosition(FarAwayPosition);

    moreButton = eng::Sprite::create("more_Games.png");
    moreButton->setScale(factorX, factorY);
    moreButton->setPosition(960 * factorX, 621 * factorY);
    addChild(moreButton, MaxZOrder + 20);

    skipButton = eng::Sprite::create("Btn_Skip.png");
    // Scale 0 hides the button until the cleaning pulse below starts. It shares the default place
    // of the more-games button, which onTouchBegan() tests first, so a scene showing both needs
    // setMoreGamesSpot() to part them.
    skipButton->setScale(0);
    skipButton->setPosition(960 * factorX, 621 * factorY);
    addChild(skipButton, MaxZOrder + 20);
    if (isCleaninglevel)
        skipButton->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.7, 0.95f), eng::ScaleTo::create(1.0, 1.1f))));

    moreButton->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.7, 0.95f), eng::ScaleTo::create(1.0, 1.1f), eng::DelayTime::create(0.5))));

    // Has to run before touches arrive: onTouchBegan() reads coinPopup on the way to each button.
    InSufficientCoinCreate();

    isExitShow = false;
    isCompletePopupShowing = false;

    auto* touches = eng::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const eng::Touches& t, eng::Event*) {
        // Only the first touch of an event counts; further fingers landing with it are ignored.
        if (!t.empty()) onTouchBegan(t[0]->getLocation());
    };
    touches->onTouchesMoved = [](const eng::Touches&, eng::Event*) {};
    touches->onTouchesEnded = [](const eng::Touches&, eng::Event*) {};
    addEventListener(touches);
    return true;
}

void setting_penal::pressEffect(eng::Node* node, float down, float up) {
    node->runAction(eng::Sequence::create(eng::ScaleTo::create(down, 0.9f), eng::ScaleTo::create(up, 1.0f)));
}

void setting_penal::openExitPopup() { PlayScene::openExitPopup(this, MaxZOrder + 50); }

void setting_penal::setMoreGamesSpot(eng::Vec2 spot) { moreButton->setPosition(spot.x * factorX, spot.y * factorY); }

void setting_penal::onTouchBegan(eng::Vec2 world) {
    if (isLayerCakePack || isExitShow || PlayScene::isInert(this)) return;
    // Scale 1 means fully open. The popup then takes the tap even if it hits none of its buttons,
    // so nothing beneath reacts.
    if (coinPopup->getScaleX() == 1.0f) {
        onPopupTouch(coinPopup->convertToNodeSpace(world));
        return;
    }
    eng::Vec2 point = convertToNodeSpace(world);
    if (exitButton->getBoundingBox().containsPoint(point)) {
        pressEffect(exitButton, 0.2f, 0.1f);
        if (!isCompletePopupShowing && !isLayerCakePack && !isExitShow) openExitPopup();
    } else if (moreButton->getBoundingBox().containsPoint(point)) {
        pressEffect(moreButton, 0.2f, 0.1f);
        GameApplication::ShowMore();
    } else if (skipButton->getBoundingBox().containsPoint(point)) {
        // The button keeps an area while it shrinks; it leaves the scene once.
        if (!PlayScene::leaveFrom(
                this, [this] { redirectToLevels(); }, 0.6f))
            return;
        // The endless pulse is stopped first, or it would go on setting the scale against the
        // shrink.
        skipButton->stopAllActions();
        skipButton->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2, 0.9f), eng::ScaleTo::create(1.0, 0.0f)));
    }
}

void setting_penal::redirectToLevels() {
    // Cleared before the shop opens, since init() of the next control layer reads it to decide
    // whether the skip button pulses.
    isCleaninglevel = false;
    markCleaningDone(whichLevel);
    openShopScene(whichLevel, 0.5f);
}

void setting_penal::InSufficientCoinCreate() {
    coinPopup = eng::Layer::create();
    coinPopup->setScale(0);
    addChild(coinPopup, MaxZOrder + 50);

    coinPopupBackground = eng::Sprite::create("Insufficient_Bg.png");
    coinPopupBackground->setScale(factorX, factorY);
    coinPopupBackground->setPosition(512, 384);
    coinPopup->addChild(coinPopupBackground);

    coinPopupPanel = eng::Sprite::create("Insufficient_Pop.png");
    coinPopupPanel->setScale(factorX, factorY);
    coinPopupPanel->setPosition(512, 384);
    coinPopup->addChild(coinPopupPanel);

    // Entry 0 is a filler, so that i matches the picture's number and the slot in
    // coinPopupButtons.
    const eng::Vec2 at[4] = {{}, {370, 250}, {700, 250}, {863, 610}};
    for (int i = 1; i <= 3; ++i) {
        char file[40];
        std::snprintf(file, sizeof file, "Insufficient_Btn_%d.png", i);
        coinPopupButtons[i] = eng::Sprite::create(file);
        coinPopupButtons[i]->setScale(factorX, factorY);
        coinPopupButtons[i]->setPosition(at[i].x * factorX, at[i].y * factorY);
        coinPopup->addChild(coinPopupButtons[i]);
    }
}

// isSettingTrue stays set while the popup is wanted, so a repeated call changes nothing, and
// Idle_Vocals() keeps silent meanwhile.
void setting_penal::InSufficientCoinShow() {
    if (isSettingTrue) return;
    isSettingTrue = true;
    // A popup still in motion, for example one just being hidden, is not opened: it is sent to
    // scale 0 and the flag is released, so that a later call can open it.
    if (coinPopup->getNumberOfRunningActions() > 0) {
        isSettingTrue = false;
        coinPopup->runAction(eng::ScaleTo::create(0.3, 0.0f));
        return;
    }
    coinPopup->runAction(eng::ScaleTo::create(0.3, 1.0f));
    playOnce("pop_up_open.mp3");
}

void setting_penal::InSufficientCoinHide() {
    isSettingTrue = false;
    playOnce("pop_up_close.mp3");
    coinPopup->runAction(eng::ScaleTo::create(0.3, 0.0f));
}

void setting_penal::onPopupTouch(eng::Vec2 point) {
    for (int i = 1; i <= 3; ++i) {
        eng::Sprite* button = coinPopupButtons[i];
        if (!button->getBoundingBox().containsPoint(point)) continue;
        if (i == 2) {
            // If leaveFrom() refuses, the tap ends here, with neither the press animation nor the
            // closing of the popup.
            if (!PlayScene::leaveFrom(this, [] {
                    isFromPlayArea = true;
                    WhichLevelForMiniGames = whichLevel;
                    game::replaceScene("MiniGamesLevelScreen", 0.5f);
                }))
                return;
        }
        button->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3, 0.9f), eng::ScaleTo::create(0.2, 1.0f)));
        if (i == 1) {
            // Polling starts with the request, and the popup closes at once below; the coins
            // follow when the host has set the flag.
            eng::callHost(FixedHostClassPath, "ShowRewardedVideo", "()V");
            scheduleUpdate();
        }
        // Every accepted button closes the popup; for button 3 that is the whole effect.
        InSufficientCoinHide();
        return;
    }
}

void setting_penal::update(float) {
    // Reward polling: the host sets the flag once a video has been watched.
    if (!eng::store().getBoolForKey("AllowApplovin")) return;
    // The flag is taken back and flushed before the coins are paid, so one watched video is not
    // counted again by a later poll.
    eng::store().setBoolForKey("AllowApplovin", false);
    eng::store().flush();
    CoinLedger::reward(50);
    // Comes after the payment, because the label's text is made from TotalBalance.
    GetReward();
    unscheduleUpdate();
}

void setting_penal::GetReward() {
    // A level without a shop scene has no balance text to refresh.
    if (shopSceneName(whichLevel) == nullptr) return;
    // The label belongs to the shop and is held weakly: once it is gone, get() gives null and the
    // text is skipped.
    if (eng::Label* label = balanceLabel.get()) {
        char text[24];
        // A balance of 150 reads "150$"; 24 characters hold any 32-bit int with its sign.
        std::snprintf(text, sizeof text, "%d$", TotalBalance);
        label->setString(text);
    }
}

void setting_penal::showVideoAd() {
    eng::callHost(FixedHostClassPath, "ShowRewardedVideo", "()V");
    scheduleUpdate();
}

void setting_penal::PlaySound(const std::string& file) { playOnce(file); }

// Keeps the id, so stopSound() can end a loop; effectId holds just the latest sound started
// through the two member overloads.
void setting_penal::PlaySound(const std::string& file, bool loop) {
    effectId = static_cast<int>(eng::audio().playEffect(file, loop, 1.0f, 0.0f, 1.0f));
}

// Plays for a limited time, and ignores further requests until stopSound() or stopAllSound()
// clears timedSoundPlaying. Pass the seconds as a float: an int or a double fits this overload and
// the bool one equally well and does not compile.
void setting_penal::PlaySound(const std::string& file, float seconds) {
    if (timedSoundPlaying) return;
    timedSoundPlaying = true;
    effectId = static_cast<int>(eng::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f));
    scheduleOnce([this](float) { stopSound(); }, seconds, "stopSound");
}

void setting_penal::stopSound() {
    eng::audio().stopEffect(static_cast<unsigned>(effectId));
    timedSoundPlaying = false;
}

void setting_penal::stopAllSound() {
    eng::audio().stopAllEffects();
    timedSoundPlaying = false;
}

void setting_penal::TapSoundtouch() { playOnce("pop_13.mp3"); }

void setting_penal::appreciationSound() {
    static const char* const words[] = {"excellent.mp3", "great.mp3",   "fantastic.mp3",
                                        "very_nice.mp3", "awesome.mp3", "correct.mp3"};
    int n = eng::randomInt(1, 6);
    // Silences the other effects first, so that the word of praise is heard alone.
    eng::audio().stopAllEffects();
    // The draw runs from 1 to 6 and the array from 0 to 5.
    playOnce(words[n - 1]);
}

void setting_penal::CommonRandomVocal() {
    vocalNumber = eng::randomInt(1, 20);
    // Speaks only for 1 to 7 out of 20: a draw of 12 stays silent, though vocalNumber keeps it.
    if (vocalNumber > 7) return;
    char file[40];
    std::snprintf(file, sizeof file, "Random_vocal_%d.mp3", vocalNumber);
    // The callback runs 0.1 s later, when the local array is gone, so it captures a string of its
    // own.
    std::string name = file;
    runAction(eng::Sequence::create(eng::DelayTime::create(0.1), eng::CallFunc::create([name] { playOnce(name); })));
}

void setting_penal::Idle_Vocals(float) {
    vocalNumber = eng::randomInt(1, 4);
    // Keeps quiet while a popup is up; the timer runs on, so the next try comes with its next
    // tick.
    if (isSettingTrue || isExitShow || isLayerCakePack) return;
    char file[40];
    std::snprintf(file, sizeof file, "Random_idle_vocal_%d.mp3", vocalNumber);
    std::string name = file;
    runAction(eng::Sequence::create(eng::DelayTime::create(0.1), eng::CallFunc::create([name] { playOnce(name); })));
}

void setting_penal::scheduleIdleVocals() {
    // The key names the timer, and unscheduleIdleVocals() has to use the same one to find it.
    schedule([this](float dt) { Idle_Vocals(dt); }, 10.0f, IdleVocalsKey);
}

void setting_penal::unscheduleIdleVocals() { unschedule(IdleVocalsKey); }

void setting_penal::ToolPickSound() { playOnce("tool_pick_up.mp3"); }

void setting_penal::ToolDropSound() { playOnce("tool_back_to_place.mp3"); }

void setting_penal::popupOpenClose(bool open) { playOnce(open ? "pop_up_open.mp3" : "pop_up_close.mp3"); }

void setting_penal::Level_page() {
    // Same conditions as for a tap on the exit button, so two popups do not stack.
    if (isLayerCakePack || isCompletePopupShowing || isExitShow) return;
    openExitPopup();
}

void setting_penal::Home_page() {
    eng::audio().stopAllEffects();
    // Ends waiting vocals, the reward polling and the idle timer before the scene changes, so none
    // of them fires on the way out.
    stopAllActions();
    unscheduleUpdate();
    unscheduleAllCallbacks();
    game::replaceScene("MainScreen", 0);
}

void setting_penal::more_app() { GameApplication::ShowMore(); }

void setting_penal::menuCloseCallback(eng::Node*) { eng::director()->end(); }
