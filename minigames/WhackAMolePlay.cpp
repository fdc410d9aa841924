/*
 * Lets animals and bombs rise out of six holes and scores taps on them against the kind shown on a
 * board. buildPlay creates one animal sprite per hole, reused for each pop, and starts two loops:
 * the board's own action picks new targets, and a chain of delayed calls on the layer tries one
 * random hole at a time. A sprite's opacity is its state and its tag is its kind: pop and hit
 * change the opacity, popAttempt and playTouchBegan decide by it, and hit turns the tag into
 * coins. timeUp ends the chain and lowers the sprites.
 */
#include "minigames/WhackAMolePlay.hpp"

#include <string>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"

const ArcadeProfile WhackAMolePlay::Profile{
    .gameId = 4,
    .className = "WhackAMolePlay",
    .screenName = "WhackAMole",
    .seconds = WhackAMoleRules::Seconds,
    .startReason = TimesUp,
    .helpButtonAt = {970, 500},
    .help = arcadeHelp("WhackAMole_Hint_Popup.png",
                       "Hit On The Shown Animal To Gain Points. Hit On The Bomb And You Lose Points", 20, {498, 551},
                       {635, 60}),
    .helpOpenAtStart = true,
    .backBeforeHelp = true,
    .clockAt = {74, 540},
};

eng::Scene* WhackAMolePlay::createScene() { return playScene<WhackAMolePlay>(); }

TILLOMAT_REGISTER_SCENE(WhackAMolePlay);

namespace {
// Frames 1 and 2 alternate on the animal in the hole, frame 3 is the picture for the board:
// animalFrame(7, 3) gives "WhackAMoleAnimal_7_3.png".
std::string animalFrame(int kind, int frame) {
    return "WhackAMoleAnimal_" + std::to_string(kind) + "_" + std::to_string(frame) + ".png";
}
const char* const BombFrames[2] = {"FruitCut_Fruit_13_1.png", "FruitCut_Fruit_13_2.png"};
}  // namespace

void WhackAMolePlay::buildPlay() {
    auto* bg = eng::Sprite::create("WhackAMolePlay_Bg.png");
    bg->setPosition(512, 384);
    addChild(bg);
    targetBoard = eng::Sprite::create("ArrowThrow_CoinPanal.png");
    targetBoard->setPosition(542, 561);
    targetBoard->setScale(0);
    addChild(targetBoard);
    // k counts from 1 to match the file names and the sprite arrays, whose slot 0 stays null; the
    // point tables start at 0 and need k - 1. As z order, k also draws the lower row, 4 to 6, over
    // the upper one.
    for (int k = 1; k <= WhackAMoleRules::Holes; ++k) {
        // The hole is drawn over the animal of the same z: added after it.
        auto* animal = eng::Sprite::create(animalFrame(eng::randomInt(1, 3), 1));
        animal->setPosition(WhackAMoleRules::animalPoints[k - 1]);
        animal->setScale(1, 0.5f);
        animal->setOpacity(WhackAMoleRules::Moving);
        animals[k] = animal;
        addChild(animal, k);
        auto* hole = eng::Sprite::create("WhackAMolePlay_Hole_" + std::to_string(k) + ".png");
        hole->setPosition(WhackAMoleRules::holePoints[k - 1]);
        addChild(hole, k);
        auto* hammer = eng::Sprite::create("WhackAMole_Hammer.png");
        hammer->setAnchorPoint({1, 0});
        hammer->setPosition(WhackAMoleRules::hammerPoints[k - 1]);
        hammer->setOpacity(0);
        hammers[k] = hammer;
        addChild(hammer, 10);
    }
    // The target changes at once and every 10 s for as long as the scene exists, on the board itself.
    auto* change =
        eng::Sequence::create(eng::ScaleTo::create(0.5, 0), eng::CallFunc::create([this] { changeTarget(); }),
                              eng::ScaleTo::create(0.5, 1), eng::DelayTime::create(9));
    targetBoard->runAction(eng::RepeatForever::create(change));
    popAttempt();
}

void WhackAMolePlay::changeTarget() {
    targetKind = eng::randomInt(WhackAMoleRules::FirstAnimal, WhackAMoleRules::LastAnimal);
    targetBoard->setTexture(animalFrame(targetKind, 3));
}

void WhackAMolePlay::nextAttempt(float delay) {
    // On the layer, so the time-up's stop of the layer's actions ends the chain.
    runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([this] { popAttempt(); })));
}

// Each path through here schedules exactly one further attempt, so a single chain stays alive;
// calling this from elsewhere would start a second chain and double the pace.
void WhackAMolePlay::popAttempt() {
    const int hole = eng::randomInt(1, WhackAMoleRules::Holes);
    eng::Sprite* animal = animals[hole];
    // The number of actions tells what the hole is doing. Two are the endless flapping plus the
    // rise-and-sink sequence, one with opacity Moving is flapping alone, and one with Hit or
    // Exploded is the sinking after a hit, which must be left to finish. Zero means free.
    const int running = animal->getNumberOfRunningActions();
    if (running == 1 && animal->getOpacity() == WhackAMoleRules::Moving) {
        animal->stopAllActions();  // sunk back, only flapping
    } else if (running == 2) {
        nextAttempt(0.2f);  // it is up
        return;
    }
    if (animal->getNumberOfRunningActions() == 0) pop(animal, hole);
    nextAttempt(0.25f);
}

void WhackAMolePlay::pop(eng::Sprite* animal, int hole) {
    int kind = eng::randomInt(WhackAMoleRules::FirstAnimal, WhackAMoleRules::Bomb);
    // Half of the animals drawn are swapped for the shown kind, otherwise it would turn up far too
    // seldom among ten. With 3 to 13 equally likely, a bomb comes 1 time in 11 and the shown
    // animal about every second time.
    if (kind != WhackAMoleRules::Bomb && eng::randomInt(1, 2) == 1) kind = targetKind;
    animal->setOpacity(WhackAMoleRules::Moving);
    animal->stopAllActions();
    // Sinking moves to this fixed point instead of back by the rise, so a sprite that is reused
    // many times cannot drift away from its hole.
    const eng::Vec2 home = WhackAMoleRules::animalPoints[hole - 1];
    auto raised = eng::CallFunc::create([animal] { animal->setOpacity(WhackAMoleRules::Raised); });
    auto lowered = eng::CallFunc::create([animal] { animal->setOpacity(WhackAMoleRules::Moving); });
    if (kind != WhackAMoleRules::Bomb) {
        animal->setTexture(animalFrame(kind, 1));
        animal->setScale(1, 0.5f);
        animal->runAction(eng::RepeatForever::create(
            eng::Animate::create(eng::Animation::create({animalFrame(kind, 1), animalFrame(kind, 2)}, 0.2f))));
        const float rise = animal->getContentSize().height / 1.5f;
        // The sprite can be hit only between raised and lowered: from 0.5 s to 1.5 s after the
        // pop. It is back down at 1.7 s. A texture 150 high rises by 100.
        animal->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::MoveBy::create(0.5, {0, rise}), eng::ScaleTo::create(0.5, 1)), raised,
            eng::DelayTime::create(1), lowered,
            eng::Spawn::create(eng::MoveTo::create(0.2, home), eng::ScaleTo::create(0.2, 1, 0.5f))));
    } else {
        animal->setTexture(BombFrames[0]);
        animal->setScale(0.5f, 0.25f);
        animal->runAction(eng::RepeatForever::create(
            eng::Animate::create(eng::Animation::create({BombFrames[0], BombFrames[1]}, 0.1f))));
        const eng::Vec2 at = animal->getPosition();
        const eng::Vec2 top{at.x + 10, at.y + animal->getContentSize().height / 2.5f};
        animal->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::MoveTo::create(0.5, top), eng::ScaleTo::create(0.5, 0.5f)), raised,
            eng::DelayTime::create(1), lowered,
            eng::Spawn::create(eng::MoveTo::create(0.2, home), eng::ScaleTo::create(0.2, 0.5f, 0.25f))));
    }
    // hit reads the kind back from the tag, so the tag has to change with each new texture.
    animal->setTag(kind);
}

void WhackAMolePlay::playTouchBegan(eng::Vec2 p) {
    // The first raised sprite under the finger takes the tap, so one tap hits at most one hole. A
    // tap that finds none costs nothing.
    for (int k = 1; k <= WhackAMoleRules::Holes; ++k) {
        eng::Sprite* animal = animals[k];
        if (animal->getOpacity() == WhackAMoleRules::Raised && animal->getBoundingBox().containsPoint(p)) {
            hit(k);
            return;
        }
    }
}

void WhackAMolePlay::hit(int hole) {
    eng::Sprite* animal = animals[hole];
    const eng::Vec2 home = WhackAMoleRules::animalPoints[hole - 1];
    // Comes before the kind is looked at, so a bomb as the first hit starts the clock as well.
    startCountdown();
    const int kind = animal->getTag();
    if (kind != WhackAMoleRules::Bomb) {
        // Any value but Raised blocks a second tap, so a pop scores once. It must differ from
        // Moving too, or popAttempt would take the sinking animal for one that is only flapping
        // and stop it halfway.
        animal->setOpacity(WhackAMoleRules::Hit);
        if (kind == targetKind) {
            createParticle(this, "starExplosion.plist", 1, 0, animal->getPosition(), 0.2f)->setLocalZOrder(20);
            eng::audio().playEffect("particle.mp3");
        }
        // Scored against the board as it is now, not as it was at the pop: with 7 on the board a 7
        // earns 5 and an 8 costs 10, even if the 8 was the target when it rose.
        addCoins(WhackAMoleRules::hitValue(kind, targetKind));
        eng::audio().playEffect("HammerHit.mp3");
        animal->stopAllActions();
        animal->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.2),
            eng::Spawn::create(eng::MoveTo::create(0.2, home), eng::ScaleTo::create(0.2, 1, 0.5f)),
            eng::CallFunc::create([animal] { animal->setOpacity(WhackAMoleRules::Moving); })));
    } else {
        // The explosion needs a sprite of its own, because the hole's sprite turns invisible with
        // opacity 0 and sinks unseen, ready for the next pop.
        auto* burst = eng::Sprite::create(BombFrames[0]);
        burst->setScale(0.5f);
        burst->setPosition(animal->getPosition());
        addChild(burst, 20);
        burst->runAction(blast(FarAwayPosition));
        eng::audio().playEffect("bomb_1.mp3");
        eng::audio().playEffect("bomb_1.mp3");
        animal->setOpacity(WhackAMoleRules::Exploded);
        animal->stopAllActions();
        animal->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.2),
            eng::Spawn::create(eng::MoveTo::create(0.2, home), eng::ScaleTo::create(0.2, 0.5f, 0.25f)),
            eng::CallFunc::create([animal] { animal->setOpacity(WhackAMoleRules::Moving); })));
        addCoins(WhackAMoleRules::hitValue(kind, targetKind));
    }
    // The two turns cancel out, so the hammer ends at its starting angle. Its 0.4 s are over
    // before this hole can have another raised animal.
    eng::Sprite* hammer = hammers[hole];
    hammer->runAction(eng::Sequence::create(eng::FadeTo::create(0, 255), eng::RotateBy::create(0.2, -30),
                                            eng::RotateBy::create(0.2, 30), eng::FadeTo::create(0, 0)));
}

void WhackAMolePlay::timeUp() {
    for (int k = 1; k <= WhackAMoleRules::Holes; ++k) {
        eng::Sprite* animal = animals[k];
        // Flapping and any pending raise or sink must end first, or they would work against the
        // final move down.
        animal->stopAllActions();
        animal->runAction(eng::Spawn::create(eng::MoveTo::create(0.2, WhackAMoleRules::animalPoints[k - 1]),
                                             eng::ScaleTo::create(0.2, 0.5f, 0.25f)));
    }
    stopAllActions();  // ends the chain of pop attempts
}
