/*
 * Puts fifteen targets on repeating slides and judges each shot at the crosshair against them. A
 * target's tag carries its state: its own index while it stands and -1 once hit, so fire() passes
 * over the fallen ones. A hit changes the coins, hands the target to foldDown() and lowers the
 * shot counter, and the counter's zero ends the round. GunShootRules supplies the rows, the delays
 * and the verdict on a shot.
 */
#include "minigames/GunShootPlay.hpp"

#include <cmath>
#include <string>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "minigames/ArcadeScore.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"

const ArcadeProfile GunShootPlay::Profile{
    .gameId = 1,
    .className = "GunShootPlay",
    .screenName = "GunShootPlay",
    .startReason = GameOver,
    .helpButtonPicture = "GunShoot_Hint.png",
    .helpButtonAt = {985, 515},
    .helpButtonZ = 1,
    .help = arcadeHelp("GunShoot_HintPopup.png", "Hold On Any Arrow Button To Move The Pointer. You Only Get 10 Shots.",
                       22, {499, 137}),
    .moreGamesSpot = {60, 534},
};

eng::Scene* GunShootPlay::createScene() { return playScene<GunShootPlay>(); }

TILLOMAT_REGISTER_SCENE(GunShootPlay);

namespace {
std::string shotsText(int shots) { return "SHOTS REMAINING = " + std::to_string(shots); }
}  // namespace

void GunShootPlay::buildPlay() {
    addScaled("GunShootPlay_Bg.png", {512, 384});
    addScaled("GunShot_Bg2.png", {512, 304});
    for (int k = 1; k <= GunShootRules::Targets; ++k) {
        const GunShootRules::Row& row = GunShootRules::rowOf(k);
        auto* target = addScaled("GunShoot_Target.png", FarAwayPosition);
        target->setTag(k);
        target->setFlippedX(row.mirrored);
        targets[k] = target;
        // Each repeat begins by jumping back to the row's start, so one slide can be run over and
        // over without a return trip.
        auto* slide = eng::Sequence::create(eng::Place::create(row.start),
                                            eng::MoveTo::create(GunShootRules::SlideSeconds, row.end));
        // The row and the delay both come from the index: target 7 is in the second row (6 / 5 =
        // 1) and has delay index 6 % 5 = 1, so it sets off after 4 s. Until then it waits at
        // FarAwayPosition.
        target->runAction(eng::Sequence::create(eng::DelayTime::create(GunShootRules::StartDelays[(k - 1) % 5]),
                                                eng::Repeat::create(slide, 9999999)));
    }
    for (float y : {130.0f, 260.0f, 390.0f}) addScaled("GunShoot_WoodStand.png", {512, y});
    addScaled("GunShoot_Stage.png", {512, 324});
    addScaled("Gunshoot_Gun.png", {92, 44});
    buildAim({140, 880, 135, 515});

    auto* board = addScaled("ShotsRemainingBoard.png", {512, 60});
    shotsLabel = eng::Label::createWithTTF(shotsText(shotsLeft), "tt0144m_.ttf", 35);
    // The label is a child of the board, so its position is in the board's own coordinates.
    eng::Size size = board->getContentSize();
    shotsLabel->setPosition(size.width / 2, size.height / 2);
    board->addChild(shotsLabel);
}

void GunShootPlay::foldDown(int k) {
    // The target folds about its bottom edge and slides on along that line, invisibly, never to be hit again.
    eng::Sprite* target = targets[k];
    const GunShootRules::Row& row = GunShootRules::rowOf(k);
    // Taken before the anchor changes: the new anchor is the bottom middle, and placing that point
    // at the old box's bottom middle keeps the target from jumping.
    const eng::Rect box = target->getBoundingBox();
    target->stopAllActions();
    target->setAnchorPoint({0.5f, 0});
    target->setPosition(box.getMidX(), box.getMinY());
    const float y = box.getMinY();
    // The share of the row still ahead, which keeps the sliding speed unchanged. In the first row
    // (906 to 121) a target at x = 513.5 has 392.5 / 785 = 0.5 left, so this last stretch takes
    // 7.5 s.
    const float left = std::abs(row.end.x - box.getMidX()) / std::abs(row.end.x - row.start.x);
    auto* slide = eng::Sequence::create(eng::Place::create({row.start.x, y}),
                                        eng::MoveTo::create(GunShootRules::SlideSeconds, {row.end.x, y}));
    target->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(1, 1, 0)));
    target->runAction(eng::Sequence::create(eng::MoveTo::create(GunShootRules::SlideSeconds * left, {row.end.x, y}),
                                            eng::Repeat::create(slide, 9999999)));
}

void GunShootPlay::fire() {
    eng::audio().playEffect("GunSound.mp3");
    createParticle(this, "GunShot.plist", 1, 0, aim->getPosition(), 0.1f);
    for (int k = 1; k <= GunShootRules::Targets; ++k) {
        eng::Sprite* target = targets[k];
        // The loop goes on after a hit, so overlapping targets met by one shot are each scored and
        // folded. A shot that meets none leaves coins and counter alone.
        if (target->getTag() != k || !GunShootRules::meets(target->getBoundingBox(), aim->getPosition())) continue;
        eng::audio().playEffect("duck_shoot_" + std::to_string(eng::randomInt(1, 4)) + ".mp3");
        addCoins(
            GunShootRules::shotValue(target->getBoundingBox(), GunShootRules::rowOf(k).mirrored, aim->getPosition()));
        target->setTag(-1);
        foldDown(k);
        // A last shot that meets two targets still leaves 0 shots, and ends the round once.
        shotsLeft = ArcadeScore::used(shotsLeft);
        shotsLabel->setString(shotsText(shotsLeft));
        if (shotsLeft == 0 && !isGameOver) endGame(NoShotsRemaining, 2);
    }
}
