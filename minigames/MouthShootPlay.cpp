/*
 * Runs the throws as a chain, one ball at a time. nextBall() rolls the first unthrown ball to the
 * throwing spot, a touch takes it once it lies still, and letting go throws it. The callback that
 * ends the throw's animation pays the coins and calls nextBall() again, until no ball is left and
 * the round ends. A ball's tag is its index until it is thrown and -1 afterwards, and currentBall
 * names the one in play.
 */
#include "minigames/MouthShootPlay.hpp"

#include <string>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/Hint.hpp"
#include "shell/SceneRegistry.hpp"

const ArcadeProfile MouthShootPlay::Profile{
    .gameId = 3,
    .className = "MouthShootPlay",
    .screenName = "MouthShootPlay",
    .startReason = GameOver,
    .helpButtonPicture = "GunShoot_Hint.png",
    .helpButtonAt = {985, 515},
    .help = arcadeHelp("MouthShootPlay_Layer_2.png", "The Ball Should Exactly Go Into Clown's Mouth", 22, {501, 535}),
    .moreGamesSpot = {60, 534},
    .hintZ = 100,
};

eng::Scene* MouthShootPlay::createScene() { return playScene<MouthShootPlay>(); }

TILLOMAT_REGISTER_SCENE(MouthShootPlay);

namespace {
float randomFloat(int a, int b) { return static_cast<float>(eng::randomInt(a, b)); }
}  // namespace

void MouthShootPlay::buildPlay() {
    addScaled("MouthShootPlay_Bg.png", {512, 384});
    addScaled("Mouth_Shoot_Mouth.png", {478, 226});
    addScaled("Mouth_Shoot_Mouth.png", {525, 430});
    for (int k = 1; k <= MouthShootRules::Balls; ++k) {
        balls[k] = addScaled("Mouth_Shoot_Ball.png", MouthShootRules::Pile[k - 1]);
        balls[k]->setTag(k);
    }
    // These sprites are never seen; they serve as hit zones. A release is tested against their
    // boxes, and a swallowed ball flies to their position, so MouthScale sets how exact a throw
    // must be.
    for (int m = 1; m <= MouthShootRules::Mouths; ++m) {
        mouthZones[m] = addScaled("Mouth_Shoot_Ball.png", MouthShootRules::MouthPoints[m - 1]);
        mouthZones[m]->setScale(MouthShootRules::MouthScale);
        mouthZones[m]->setVisible(false);
    }
    hint = hintLayer;
    nextBall();
}

void MouthShootPlay::decorateHelp() {
    // The panel that opens by itself shows the moving demonstration; the one the button opens shows the text.
    demonstration = addScaled("MouthShootPlay_Hint_1.png", {512, 384}, 0, helpPanel);
    std::vector<std::string> frames;
    for (int f = 1; f <= 6; ++f) frames.push_back("MouthShootPlay_Hint_" + std::to_string(f) + ".png");
    // Six frames of 0.3 s make a loop of 1.8 s.
    demonstration->runAction(eng::RepeatForever::create(eng::Animate::create(eng::Animation::create(frames, 0.3f))));
    helpPanel->helpText->setVisible(false);
}

// Undoes what decorateHelp() set up. Each step sets a fixed state, so running it again on a later
// opening changes nothing.
void MouthShootPlay::helpReopening() {
    helpPanel->panelPicture->setTexture("MouthShootPlay_Layer_1.png");
    helpPanel->helpText->setVisible(true);
    demonstration->stopAllActions();
    demonstration->setScale(0);
}

void MouthShootPlay::nextBall() {
    for (int k = 1; k <= MouthShootRules::Balls; ++k) {
        if (balls[k]->getTag() != k) continue;
        currentBall = k;
        // The hops and the spin both last 1.5 s, and -720 degrees is two whole turns, so the ball
        // arrives at its starting angle.
        balls[k]->runAction(
            eng::Sequence::create(eng::Spawn::create(eng::JumpTo::create(1.5, MouthShootRules::ThrowingSpot, 50, 2),
                                                     eng::RotateBy::create(1.5, -720)),
                                  eng::CallFunc::create([this] { hint->HideHandHint(); })));
        return;
    }
    // Reached only when no ball still carries its own index as tag, that is, when all have been
    // thrown.
    endGame(GameOver, 2);
}

void MouthShootPlay::playTouchBegan(eng::Vec2 p) {
    // currentBall is 0 until the first nextBall(), and slot 0 of balls is never filled. A ball
    // with a running action is still rolling in or already flying, so it cannot be taken.
    eng::Sprite* ball = currentBall >= 1 ? balls[currentBall] : nullptr;
    if (ball && ball->getTag() != -1 && ball->getNumberOfRunningActions() == 0 &&
        ball->getBoundingBox().containsPoint(p)) {
        hint->HideHandHint();
        isBallTaken = true;
    }
}

void MouthShootPlay::playTouchEnded(eng::Vec2 p) {
    if (helpIsOpen()) return;
    releasePoint = p;
    // Only a release that follows a taken ball throws, and clearing the flag limits each taking to
    // one throw. The ball does not follow the finger; just the point of release counts.
    if (!isBallTaken) return;
    isBallTaken = false;
    eng::audio().playEffect("ball_swoosh.mp3");
    throwBall(balls[currentBall]);
}

void MouthShootPlay::throwBall(eng::Sprite* ball) {
    // Marked as thrown before it flies, so that nextBall() passes over it and a touch cannot take
    // it again.
    ball->setTag(-1);
    for (int m = 1; m <= MouthShootRules::Mouths; ++m) {
        if (!mouthZones[m]->getBoundingBox().containsPoint(releasePoint)) continue;
        const float height = randomFloat(150, 200), turn = randomFloat(-360, 360);
        // The flight takes 1 s and the swallowing 0.25 s. Paying and calling the next ball sit in
        // the last callback, so the next roll cannot start before this throw is over.
        ball->runAction(
            eng::Sequence::create(eng::Spawn::create(eng::JumpTo::create(1, mouthZones[m]->getPosition(), height, 1),
                                                     eng::RotateBy::create(1, turn), eng::ScaleTo::create(1, 0.4f)),
                                  eng::CallFunc::create([] { eng::audio().playEffect("ball_swallow.mp3"); }),
                                  eng::ScaleTo::create(0.25, 0), eng::CallFunc::create([this] {
                                      addCoins(MouthShootRules::throwValue(true));
                                      nextBall();
                                  })));
        return;
    }
    const float height = randomFloat(150, 200), turn = randomFloat(-360, 360);
    // The bounce ends below the bottom edge, up to 200 points to either side: a release at x = 600
    // leaves the scene between 400 and 800.
    const eng::Vec2 away{releasePoint.x + randomFloat(-200, 200), -100};
    const float bounce = randomFloat(200, 250), spin = randomFloat(-360, 360);
    // A miss lasts 2 s: the ball shrinks to half size on its way to the release point, then grows
    // back to full size as it bounces off. The coins and the next ball again wait for the end.
    ball->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::JumpTo::create(1, releasePoint, height, 1),
                                                 eng::RotateBy::create(1, turn), eng::ScaleTo::create(1, 0.5f)),
                              eng::CallFunc::create([] { eng::audio().playEffect("green_ball.mp3"); }),
                              eng::Spawn::create(eng::JumpTo::create(1, away, bounce, 1),
                                                 eng::RotateBy::create(1, spin), eng::ScaleTo::create(1, 1)),
                              eng::CallFunc::create([this] {
                                  addCoins(MouthShootRules::throwValue(false));
                                  nextBall();
                              })));
}
