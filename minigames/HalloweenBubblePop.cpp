/*
 * Keeps the bubbles moving from the frame update: one with no running action gets a new random
 * glide, and one shrunk to scale 0 first grows back at a new place. A tap shrinks the bubble it
 * hits, raises the score and calls for the countdown. When time is up the updates stop and the
 * coins are cut to the payout. Scale and running actions are a bubble's only state, so there is no
 * separate popped flag.
 */
#include "minigames/HalloweenBubblePop.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"

namespace {
HelpPanelStyle bubbleHelp() {
    HelpPanelStyle style =
        arcadeHelp("HalloweenBubblePop_Hint_Layer.png", "Pop The Pumpkin Bubbles To Earn Points", 22, {499, 137});
    style.textColor = {0, 0, 0};
    return style;
}

// Pads to four digits, so 7 reads SCORE:0007. The buffer has room for the longest int, sign
// included.
std::string scoreText(int coins) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "SCORE:%04d", coins);
    return buffer;
}
}  // namespace

const ArcadeProfile HalloweenBubblePop::Profile{
    .gameId = 11,
    .className = "HalloweenBubblePop",
    .screenName = "HallooweenBPop",
    .seconds = 30,
    .startReason = 0,
    .helpButtonAt = {970, 500},
    .help = bubbleHelp(),
    .hasCoinPanel = false,
    .clockPicture = "Halloween_BubblePop_TimePanal.png",
    .clockAt = {380, 620},
    .clockZ = 10,
    .clockFontSize = 30,
    .clockTextOffset = {20, 2},
    .endDelay = 1,
    .settingPanelZ = 100,
    .moreGamesSpot = {60, 534},
    .hasViewScale = false,
};

eng::Scene* HalloweenBubblePop::createScene() { return playScene<HalloweenBubblePop>(); }

TILLOMAT_REGISTER_SCENE(HalloweenBubblePop);

void HalloweenBubblePop::buildPlay() {
    addScaled("Halloween_BubblePop_Bg.png", {512, 384});
    for (int k = 1; k <= Bubbles; ++k)
        bubbles[k] = addScaled("Halloween_BubblePop_Bubble_" + std::to_string(k) + ".png", comeBackPoint());
    scorePanel = addScaled("Halloween_BubblePop_ScorePanal.png", {680, 620}, 10);
    scoreLabel = eng::Label::createWithTTF(scoreText(coinpoints), "tt0144m_.ttf", 30);
    const eng::Size size = scorePanel->getContentSize();
    scoreLabel->setPosition(size.width / 2, size.height / 2 + 2);
    scorePanel->addChild(scoreLabel);
}

eng::Vec2 HalloweenBubblePop::comeBackPoint() const { return {eng::randomFloat(200, 800), eng::randomFloat(200, 450)}; }

void HalloweenBubblePop::update(float) {
    for (int k = 1; k <= Bubbles; ++k)
        if (bubbles[k]->getNumberOfRunningActions() == 0) drift(bubbles[k]);
}

void HalloweenBubblePop::drift(eng::Sprite* bubble) {
    if (bubble->getScale() == 0) {
        // Popped: it grows back somewhere else and drifts on at once.
        bubble->setPosition(at(comeBackPoint()));
        bubble->runAction(eng::ScaleTo::create(0.3, sx, sy));
    }
    const eng::Size size = bubble->getContentSize();
    // The range depends on the picture's size: a bubble 100 points wide gets a target x from 25 to
    // 1000.
    const eng::Vec2 to{eng::randomFloat(size.width / 2 - 25, 1050 - size.width / 2),
                       eng::randomFloat(size.height / 2 - 25, 700 - size.height / 2)};
    const eng::Vec2 from = bubble->getPosition();
    // The longer distance sets the time: 512 across and 100 up gives 512 * 3 / 1024 = 1.5 s.
    const float dx = std::fabs(to.x - from.x), dy = std::fabs(to.y - from.y);
    // About 340 points a second along the longer of the two distances.
    const float seconds = dx > dy ? dx * 3 / 1024 : dy * 2 / 678;
    bubble->runAction(eng::MoveTo::create(seconds, at(to)));
}

// Returns at the first match, so one tap pops at most one bubble, the lowest-numbered where they
// overlap.
void HalloweenBubblePop::playTouchBegan(eng::Vec2 p) {
    for (int k = 1; k <= Bubbles; ++k) {
        if (bubbles[k]->getBoundingBox().containsPoint(p)) {
            pop(k);
            return;
        }
    }
}

void HalloweenBubblePop::pop(int k) {
    startCountdown();
    eng::Sprite* bubble = bubbles[k];
    createParticle(this, "BubblePOP.plist", 0.5f, 0, bubble->getPosition(), 0.2f);
    // Ends the current glide, which would otherwise carry the bubble along while it shrinks and
    // delay its return.
    bubble->stopAllActions();
    // The pause counts as a running action, so update() leaves the shrunken bubble alone until 0.7
    // s after the tap.
    bubble->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2, 0), eng::DelayTime::create(0.5)));
    coinpoints += pointsPerBubble;
    scoreLabel->setString(scoreText(coinpoints));
    eng::audio().playEffect("BaloonPop.mp3");
}

void HalloweenBubblePop::timeUp() {
    // The bubbles finish their moves and stay; the result pays half the bubbles popped.
    unscheduleUpdate();
    // Seven coins become 3, as the integer division drops the half.
    coinpoints = payout(coinpoints);
}
