/*
 * Tosses fruits and bombs in waves and lets a swipe cut or set them off. A fixed set of sprites is
 * used again and again: launch throws those that are ready, and reroll gives the finished ones a
 * new kind and place. Each sprite carries its own state: the tag is its kind or Gone, the name its
 * lane, and an opacity of 255 means it can be struck. Touches go through strikeAt to cut or
 * explode. Both mark the sprite Gone, which keeps launch off it until reroll has placed it anew.
 */
#include "minigames/FruitCutPlay.hpp"

#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "minigames/ArcadeScore.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"

namespace {
HelpPanelStyle fruitHelp() {
    return arcadeHelp("FruitCut_Hint_Layer.png", "Swipe to cut the fruits and get the points", 20, {330, 130},
                      {292, 66});
}
// Frame 1 is the whole piece. Frame 2 is a cut half for a fruit, and the other picture of the
// flicker for a bomb.
std::string fruitPicture(int kind, int frame) {
    return "FruitCut_Fruit_" + std::to_string(kind) + "_" + std::to_string(frame) + ".png";
}
}  // namespace

const ArcadeProfile FruitCutPlay::Profile{
    .gameId = 5,
    .className = "FruitCutPlay",
    .screenName = "FruitCutPlay",
    .startReason = LivesOver,
    .helpButtonPicture = "GunShoot_Hint.png",
    .helpButtonAt = {985, 515},
    .help = fruitHelp(),
    .coinPanelAt = {938, 590},
};

eng::Scene* FruitCutPlay::createScene() { return playScene<FruitCutPlay>(); }

TILLOMAT_REGISTER_SCENE(FruitCutPlay);

void FruitCutPlay::buildPlay() {
    for (const std::string& effect : {std::string("bomb_1.mp3"), std::string("FuseSound.mp3")})
        eng::audio().preloadEffect(effect);
    for (int k = 1; k <= 6; ++k) eng::audio().preloadEffect("fruit_crush_" + std::to_string(k) + ".mp3");
    addScaled("FruitCutPlay_Bg.png", {512, 384});
    addScaled("FruitCutPlay_LifeBar.png", {82, 540});
    for (int i = 0; i < FruitCutRules::Lives; ++i)
        lifeIcons[i] = addScaled("FruitCutPlay_Life.png", FruitCutRules::LifeIcons[i]);
    for (int i = 0; i < FruitCutRules::Fruits; ++i) {
        fruits[i] = addScaled(fruitPicture(1, 1), {0, 0}, 2);
        // The first set holds no bombs.
        place(i, eng::randomInt(1, 12));
    }
    // The opening wave has 1 to 4 pieces; reroll sets later ones to 4 to 6.
    waveSize = eng::randomInt(1, 4);
    launch();
    // Launch and reroll take turns, one CycleStep apart: the launch above comes at 0, a reroll at
    // 1 step, a launch at 2, a reroll at 3. These actions belong to the layer, so stopping the
    // layer's actions ends the cycle.
    runAction(eng::Sequence::create(
        eng::DelayTime::create(FruitCutRules::CycleStep), eng::CallFunc::create([this] { reroll(); }),
        eng::DelayTime::create(FruitCutRules::CycleStep), eng::CallFunc::create([this] {
            // An endless action can't be a step of a sequence, so a callback starts the loop
            // separately.
            runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::CallFunc::create([this] { launch(); }), eng::DelayTime::create(FruitCutRules::CycleStep),
                eng::CallFunc::create([this] { reroll(); }), eng::DelayTime::create(FruitCutRules::CycleStep))));
        })));
}

// Adds a second sentence to the panel, placed in the panel's own coordinates.
void FruitCutPlay::decorateHelp() {
    auto* second = eng::Label::createWithTTF("Do not Swipe The Bomb, Your Lives Will Be Lost", "GothamMedium_0.ttf", 20,
                                             {292, 66}, eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    second->setPosition(668, 133);
    helpPanel->addChild(second);
}

// Makes a used sprite like new: the toss has turned it, and a cut or blast has changed its
// opacity. Lane 1 starts at a random x along the bottom, lanes 2 and 3 at the lower left and
// right.
void FruitCutPlay::place(int i, int kind) {
    eng::Sprite* f = fruits[i];
    const int lane = eng::randomInt(1, 3);
    f->setTexture(fruitPicture(kind, 1));
    f->setScale(sx, sy);
    f->setRotation(0);
    f->setOpacity(255);
    f->setName(std::to_string(lane));
    f->setTag(kind);
    const eng::Vec2 point = lane == 1   ? eng::Vec2{eng::randomFloat(150, 874), FruitCutRules::LaneOneY}
                            : lane == 2 ? FruitCutRules::LowerLeft
                                        : FruitCutRules::LowerRight;
    f->setPosition(at(point));
}

void FruitCutPlay::launch() {
    for (int i = 0; i < FruitCutRules::Fruits; ++i) {
        eng::Sprite* f = fruits[i];
        // Skips cut or exploded pieces and those still running an action, such as a toss.
        if (f->getTag() == FruitCutRules::Gone || f->getNumberOfRunningActions() > 0) continue;
        f->setLocalZOrder(1);
        const std::string& lane = f->getName();
        eng::ActionInterval* toss = nullptr;
        if (lane == "1") {
            // Lane 1 goes straight up and lands where it began after 2 seconds. The other lanes
            // cross to the opposite lower corner in 3.
            toss = eng::Spawn::create(eng::JumpBy::create(2, {0, 0}, eng::randomFloat(700, 950) * sy, 1),
                                      eng::RotateBy::create(2, eng::randomFloat(-720, 720)));
        } else {
            const eng::Vec2 to = lane == "2" ? FruitCutRules::LowerRight : FruitCutRules::LowerLeft;
            toss = eng::Spawn::create(eng::JumpTo::create(3, at(to), eng::randomFloat(700, 900) * sy, 1),
                                      eng::RotateBy::create(3, eng::randomFloat(-720, 720)));
        }
        // Each piece waits one WaveGap longer than the one before: a wave of 3 leaves at 0, 1 and
        // 2 gaps.
        f->runAction(eng::Sequence::create(eng::DelayTime::create(waveDelay), toss));
        if (f->getTag() == FruitCutRules::Bomb) {
            // Runs beside the toss, so a bomb has two actions in flight and one after landing. The
            // test in reroll relies on that count.
            f->runAction(eng::RepeatForever::create(eng::Animate::create(eng::Animation::create(
                {fruitPicture(FruitCutRules::Bomb, 1), fruitPicture(FruitCutRules::Bomb, 2)}, 0.1f))));
            f->setLocalZOrder(2);
            // Kept so that explode can stop this bomb's own sound.
            fuseSounds[i] = eng::audio().playEffect("FuseSound.mp3");
        }
        waveCount += 1;
        waveDelay += FruitCutRules::WaveGap;
        if (waveCount == waveSize) {
            waveCount = 0;
            waveDelay = 0;
            // The wave is full; the remaining pieces stay ready for a later launch.
            break;
        }
    }
}

void FruitCutPlay::reroll() {
    for (int i = 0; i < FruitCutRules::Fruits; ++i) {
        eng::Sprite* f = fruits[i];
        const int running = f->getNumberOfRunningActions();
        // Idle, or gone and only finishing its unseen flight or explosion, or a bomb whose flight is over.
        const bool free = running == 0 ||
                          (running == 1 && (f->getTag() == FruitCutRules::Gone || f->getTag() == FruitCutRules::Bomb));
        if (!free) continue;
        // A landed bomb is still flickering, and without this the loop would go on under its new
        // picture.
        f->stopAllActions();
        place(i, FruitCutRules::kindOf(eng::randomInt(1, 14)));
    }
    waveSize = eng::randomInt(4, 6);
}

void FruitCutPlay::playTouchMoved(eng::Vec2 p) {
    // A swipe cuts each fruit it crosses.
    if (!helpPanel->isOpen()) strikeAt(p);
}

void FruitCutPlay::strikeAt(eng::Vec2 p) {
    for (int i = 0; i < FruitCutRules::Fruits; ++i) {
        eng::Sprite* f = fruits[i];
        // A cut leaves opacity 0 and a blast 250, so neither can be struck twice.
        if (f->getOpacity() != 255) continue;
        if (!FruitCutRules::hitBox(f->getPosition(), f->getContentSize().height * sy).containsPoint(p)) continue;
        if (f->getTag() == FruitCutRules::Bomb)
            explode(i);
        else
            cut(i);
        // One touch point strikes at most one piece; a swipe reaches others through its later
        // moves.
        return;
    }
}

// Hides the fruit and throws two halves from its place. Both use the same picture, the second
// mirrored, and they fly apart to either side with opposite spins while shrinking to half size.
void FruitCutPlay::cut(int i) {
    eng::Sprite* f = fruits[i];
    const int kind = f->getTag();
    f->setOpacity(0);  // it flies on unseen
    for (int half = 0; half < 2; ++half) {
        auto* piece = eng::Sprite::create(fruitPicture(kind, 2));
        piece->setPosition(f->getPosition());
        piece->setScale(sx, sy);
        piece->setFlippedX(half == 1);
        addChild(piece, 3);
        const float d = eng::randomFloat(200, 350);
        const float turn = half == 0 ? eng::randomFloat(-720, -360) : eng::randomFloat(360, 720);
        const eng::Vec2 to{f->getPositionX() + (half == 0 ? -d : d) * sx, -400 * sy};
        // The halves are made anew for each cut, so they must remove themselves or they would pile
        // up on the layer.
        piece->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::JumpTo::create(2, to, 500 * sy, 1), eng::RotateBy::create(2, turn),
                               eng::ScaleTo::create(2, 0.5f * sx, 0.5f * sy)),
            eng::ScaleTo::create(0.1, 0), eng::RemoveSelf::create()));
    }
    eng::audio().playEffect("fruit_crush_" + std::to_string(eng::randomInt(1, 6)) + ".mp3");
    addCoins(FruitCutRules::strikeValue(kind));
    // Set last, as the picture and the points need the kind. The unseen toss is still running, and
    // reroll takes the sprite back even before it ends.
    f->setTag(FruitCutRules::Gone);
}

void FruitCutPlay::explode(int i) {
    eng::Sprite* f = fruits[i];
    // Ends the toss and the flicker, so the blast plays where the bomb was struck.
    f->stopAllActions();
    f->setOpacity(250);
    f->runAction(blast(at(1500, 1500)));
    f->setTag(FruitCutRules::Gone);
    eng::audio().stopEffect(fuseSounds[i]);
    eng::audio().playEffect("bomb_1.mp3");
    livesLeft = ArcadeScore::used(livesLeft);
    addCoins(FruitCutRules::strikeValue(FruitCutRules::Bomb));
    showLives();
    if (livesLeft == 0) {
        // The fruit cycle ends; fruits already in the air finish their flights.
        stopAllActions();
        endGame(LivesOver, profile().endDelay);
    }
}

// Shrinks every icon from the last down to index livesLeft. Those lost earlier run it again from 0
// to 0, which shows nothing.
void FruitCutPlay::showLives() {
    for (int i = FruitCutRules::Lives - 1; i >= livesLeft; --i)
        lifeIcons[i]->runAction(eng::EaseBackIn::create(eng::ScaleTo::create(1, 0)));
}
