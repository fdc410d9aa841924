/*
 * Runs the round that the mini-games share, from building the scene to the result popup. The
 * profile decides which parts exist, and the derived game fills in the play through hooks. Touches
 * pass through the back button and the help panel before they reach the game. The exit popup and
 * the help both stop the countdown, so each checks the state of the other before setting it going.
 * Every ending goes through endGame, whose isGameOver flag closes the other paths.
 */
#include "minigames/ArcadeGame.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "minigames/ArcadeScore.hpp"
#include "shell/GameState.hpp"
#include "shell/LevelCompletePopUp.hpp"
#include "shell/setting_penal.hpp"

SceneSetup ArcadeGame::sceneSetup() const {
    SceneSetup s;
    s.className = profile_.className;
    s.screenName = profile_.screenName;
    s.steps = {SetupStep::RectAds, SetupStep::KeyListener};
    // The steps run in list order, so the optional ones are slotted in where they belong. A
    // profile with none of the three gets eight steps, one with all of them eleven.
    if (profile_.hasViewScale) s.steps.push_back(SetupStep::Overlay);
    for (SetupStep step : {SetupStep::ScreenName, SetupStep::BannerSqueeze, SetupStep::Tag, SetupStep::ControlLayer,
                           SetupStep::ClearGates})
        s.steps.push_back(step);
    if (profile_.hasParticleLayer) s.steps.push_back(SetupStep::Particle);
    s.steps.push_back(SetupStep::LevelComplete);
    if (profile_.hintZ != 0) s.steps.push_back(SetupStep::Hint);
    s.controlZ = profile_.settingPanelZ;
    s.moreGamesSpot = profile_.moreGamesSpot;
    s.hintZ = profile_.hintZ;
    s.gates = {GateExit | GateSetting, GateExit | GateSetting, GateExit | GateSetting};
    return s;
}

void ArcadeGame::prepare() {
    // Read by the control layer as it is made: its own exit button stays parked, the game has its own.
    isFromMiniGames = true;
    WhichMiniGameSelected = profile_.gameId;
}

bool ArcadeGame::build() {
    backButton = addScaled("PreBtn_Red.png", {60, 620}, 50);
    // Coin label, countdown and help panel are still null here, so a startCountdown from this hook
    // does nothing.
    buildPlay();

    if (profile_.hasCoinPanel) {
        coinPanel = addScaled("ArrowThrow_CoinPanal.png", profile_.coinPanelAt);
        coinLabel = eng::Label::createWithTTF(ArcadeScore::text(coinpoints), "tt0144m_.ttf", 35);
        coinLabel->setPosition(at(profile_.coinLabelAt));
        addChild(coinLabel);
    }

    if (isTimed()) {
        clock = addScaled(profile_.clockPicture, profile_.clockAt, profile_.clockZ);
        timeLabel = eng::Label::createWithTTF(clockText(profile_.seconds), profile_.clockFont, profile_.clockFontSize);
        timeLabel->setColor(profile_.clockColor);
        const eng::Size size = clock->getContentSize();
        // The label is a child of the clock and counts from the clock's own corner. A clock of 100
        // by 80 with an offset of (0, -5) puts it at (50, 35).
        timeLabel->setPosition(size.width / 2 + profile_.clockTextOffset.x,
                               size.height / 2 + profile_.clockTextOffset.y);
        clock->addChild(timeLabel);
        // Only made here, not started; the game calls startCountdown when play begins.
        countdown = Countdown::create(profile_.seconds, [this](int left) { onTick(left); });
        addChild(countdown);
    }

    helpButton = addScaled(profile_.helpButtonPicture, profile_.helpButtonAt, profile_.helpButtonZ);
    helpPanel = HelpPanel::create(profile_.help);
    if (!helpPanel) return false;
    addChild(helpPanel, 98);
    decorateHelp();
    helpPanel->openAtStart();
    isHelpOpen = isTimed() && profile_.helpOpenAtStart;

    if (profile_.startReason != 0) GameType = profile_.startReason;
    return true;
}

// In timed games the flag also covers the time while the panel is still growing and isOpen does
// not yet say so.
bool ArcadeGame::helpIsOpen() const { return helpPanel->isOpen() || (isTimed() && isHelpOpen); }

void ArcadeGame::touchBegan(eng::Vec2 p) {
    if (isGameOver) return;
    // Tells whether it took the touch. Called before the help test, the button works even over an
    // open help panel; called after it, an open panel swallows the touch.
    auto onBack = [&] {
        if (!backButton->getBoundingBox().containsPoint(p)) return false;
        // The scales are multiples of sx and sy, because the button was fitted to the screen with
        // them; going back to plain 1 would lose that fit.
        backButton->runAction(
            eng::Sequence::create(eng::ScaleTo::create(0.2, 0.9f * sx, 0.9f * sy), eng::ScaleTo::create(0.1, sx, sy)));
        openExitPopup();
        return true;
    };
    if (profile_.backBeforeHelp && onBack()) return;
    if (helpIsOpen()) {
        // While the help is open only its close target answers.
        if (!helpPanel->hitsClose(p)) return;
        helpPanel->close();
        if (isTimed()) {
            isHelpOpen = false;
            countdown->resume();
        }
        helpToggled(false);
        return;
    }
    if (helpButton->getBoundingBox().containsPoint(p)) {
        helpReopening();
        helpPanel->reopen();
        if (isTimed()) {
            isHelpOpen = true;
            countdown->pause();
        }
        helpToggled(true);
        return;
    }
    if (!profile_.backBeforeHelp && onBack()) return;
    playTouchBegan(p);
}

void ArcadeGame::touchMoved(eng::Vec2 p) {
    if (!isGameOver) playTouchMoved(p);
}

void ArcadeGame::touchEnded(eng::Vec2 p) {
    if (!isGameOver) playTouchEnded(p);
}

void ArcadeGame::backKey() { openExitPopup(); }

void ArcadeGame::openExitPopup() {
    // Over the result its own buttons are the way on: no exit popup once the round has ended.
    if (isExitShow || isGameOver || isInert(this)) return;
    // With the help open the clock already stands. resumeFromExit makes the same test, so closing
    // the popup does not start the clock behind the help.
    if (countdown && !isHelpOpen) countdown->pause();
    holdFalling(true);
    pauseForExit();
    PlayScene::openExitPopup(this, 101, [this] { resumeFromExit(); });
}

void ArcadeGame::resumeFromExit() {
    // A round that ended behind the popup (a last throw landing) stays ended.
    if (isGameOver) return;
    if (countdown && !isHelpOpen) countdown->resume();
    holdFalling(false);
    resumeAfterExit();
}

void ArcadeGame::holdFalling(bool hold) {
    // The list holds plain pointers used without a test, so a game must take a node out before it
    // is destroyed.
    for (eng::Node* n : falling) hold ? n->pause() : n->resume();
}

eng::Action* ArcadeGame::blast(eng::Vec2 away) {
    std::vector<std::string> frames;
    for (int f = 1; f <= 9; ++f) frames.push_back("Bomb_Animate_" + std::to_string(f) + ".png");
    // The pictures last 9 x 0.05 = 0.45 s. Fading comes before the move, so the jump is not seen;
    // a sprite used again needs its opacity set back.
    return eng::Sequence::create(eng::Animate::create(eng::Animation::create(frames, 0.05f)), eng::FadeTo::create(0, 0),
                                 eng::Place::create(away));
}

void ArcadeGame::addCoins(int change) {
    coinpoints = ArcadeScore::changed(coinpoints, change);
    if (coinLabel) coinLabel->setString(ArcadeScore::text(coinpoints));
}

void ArcadeGame::startCountdown() {
    // Makes repeated calls harmless, so a game may call this on every touch.
    if (!countdown || countdown->isStarted() || isGameOver) return;
    countdown->start();
    // Started while the help is open or the exit popup is up (a start on a timer of its own), it waits for the
    // close or the popup's no.
    if (isHelpOpen || isExitShow) countdown->pause();
}

std::string ArcadeGame::clockText(int seconds) const {
    char buffer[8];
    // Shows only the seconds within the minute: 7 gives "07", 75 gives "15" and 60 gives "00". A
    // game that wants another reading overrides this.
    std::snprintf(buffer, sizeof buffer, "%02d", seconds % 60);
    return buffer;
}

void ArcadeGame::onTick(int left) {
    timeLabel->setString(clockText(left));
    if (left > 0 || isGameOver) return;
    // Runs before the round is marked as over. If the hook calls endGame itself, its reason stands
    // and the call below is ignored.
    timeUp();
    endGame(TimesUp, profile_.endDelay);
}

void ArcadeGame::endGame(int reason, float delay) {
    if (isGameOver) return;
    // Set at once, not after the delay, so touches and a second ending are shut out while the
    // result is still waiting.
    isGameOver = true;
    GameType = reason;
    if (countdown) countdown->stop();
    runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([this] { showResult(); })));
}

void ArcadeGame::showResult() {
    if (settingPanel && settingPanel->moreButton) {
        // The actions stop first; a pulse still running would scale the hidden button up again.
        settingPanel->moreButton->stopAllActions();
        settingPanel->moreButton->setScale(0);
    }
    if (completePopup) completePopup->CompletePopupFunc();
}
