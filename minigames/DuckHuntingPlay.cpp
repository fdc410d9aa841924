/*
 * Runs the duck pond, the crane and the catch. Every duck swims leg after leg, as swim calls
 * itself at the end of each, with an unseen head sprite moving beside it as the target. The
 * joystick moves the hook and calls testCatch on its ticks, and a hit starts catchDuck, a timed
 * script that carries the duck away and lets another join. While isCatching is set, new touches
 * and further catches are refused. Ducks and heads share the indexes 1 to 10, and a duck's tag
 * turns to Caught once it is taken.
 */
#include "minigames/DuckHuntingPlay.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"

using Rules = DuckHuntingRules;

const ArcadeProfile DuckHuntingPlay::Profile{
    .gameId = 8,
    .className = "DuckHuntingPlay",
    .screenName = "DuckHunting",
    .seconds = Rules::Seconds,
    .startReason = GameOver,
    .helpButtonAt = {77, 75},
    .help = arcadeHelp("DuckHuntingPlay_Hint_Layer.png",
                       "Adjust The Hook Over The Duck To Catch It. Move The Hook Using Left/right/up/down Buttons, In "
                       "Limited Time",
                       18, {497, 134}),
    .helpOpenAtStart = true,
    .backBeforeHelp = true,
    .clockAt = {73, 175},
};

eng::Scene* DuckHuntingPlay::createScene() { return playScene<DuckHuntingPlay>(); }

TILLOMAT_REGISTER_SCENE(DuckHuntingPlay);

namespace {
// The picture and point tables share one order: left, right, up, down. A joystick zone can
// therefore index them directly. Left and right use the same picture, which buildPlay mirrors for
// left.
const char* const ButtonPictures[4] = {"HuntingDuck_MoveBtn.png", "HuntingDuck_MoveBtn.png",
                                       "HuntingDuck_MoveBtnUp.png", "HuntingDuck_MoveBtnDown.png"};
const char* const PressedPictures[4] = {"HuntingDuck_MoveBtn_Taped.png", "HuntingDuck_MoveBtn_Taped.png",
                                        "HuntingDuck_MoveBtnUpPressed.png", "HuntingDuck_MoveBtnDownPressed.png"};
constexpr eng::Vec2 ButtonPoints[4] = {{600, 185}, {710, 185}, {350, 185}, {475, 185}};

// In design units, as are all the points in the rules; at and addScaled turn them into screen
// positions.
eng::Vec2 pondPoint() {
    return {eng::randomFloat(Rules::MinX, Rules::MaxX), eng::randomFloat(Rules::MinY, Rules::MaxY)};
}
eng::Animation* paddle(const std::string& way) {
    return eng::Animation::create({"Duck_Go" + way + "_1.png", "Duck_Go" + way + "_2.png"}, 0.5f);
}
}  // namespace

void DuckHuntingPlay::buildPlay() {
    eng::audio().preloadEffect("duck_hold.mp3");
    addScaled("HuntingDuck_Bg.png", {512, 384});
    addScaled("HuntingDuck_Tub.png", {512, 304});
    auto* water = addScaled("HuntingDuck_Water_1.png", {550, 389});
    std::vector<std::string> waves;
    for (int f = 1; f <= 5; ++f) waves.push_back("HuntingDuck_Water_" + std::to_string(f) + ".png");
    water->runAction(eng::RepeatForever::create(eng::Animate::create(eng::Animation::create(waves, 0.2f))));
    addScaled("HuntingDuck_Bucket.png", Rules::Bucket);
    addScaled("HuntingDuck_BucketFront.png", Rules::Bucket, 10);

    for (int k = 1; k <= Rules::Ducks; ++k) {
        ducks[k] = addScaled("Duck_GoLeft_1.png", pondPoint());
        ducks[k]->setTag(k);
        // Ducks 7 to 10 wait unseen at scale 0, which swim takes as the sign to grow them into
        // view.
        if (k > Rules::StartingDucks) ducks[k]->setScale(0);
        duckHeads[k] = addScaled("LiquidDrop.png", pondPoint());
        duckHeads[k]->setVisible(false);
        // Gives the head a valid target, its own place, in case the duck's first leg sets none.
        headTarget_[k] = duckHeads[k]->getPosition();
    }
    for (int k = 1; k <= Rules::StartingDucks; ++k) swim(k);

    // The hook is only a transparent catch box; the crane hangs on it as a child and moves with
    // it. At z 11 it stays over the ducks, which update keeps at 1 to 10.
    hook = addScaled("LiquidDrop.png", Rules::HookStart, 11);
    hook->setOpacity(0);
    crane = eng::Sprite::create("HuntingDuck_Crane_open.png");
    crane->setAnchorPoint({0.5f, 0});
    crane->setPosition(hook->getContentSize().width / 2, 0);
    hook->addChild(crane, 5);

    for (int d = 0; d < 4; ++d) {
        buttons[d] = addScaled(ButtonPictures[d], ButtonPoints[d]);
        if (d == ArcadeJoystick::Left) buttons[d]->setFlippedX(true);
    }
    joystick.use(this, hook, Rules::HookBounds, buttons);
    joystick.tickWhileIdle = true;
    joystick.onTick = [this] { testCatch(); };
}

// Swims one leg and calls itself at its end, until catchDuck stops the duck's actions.
void DuckHuntingPlay::swim(int k) {
    eng::Sprite* duck = ducks[k];
    eng::Sprite* head = duckHeads[k];
    // Back to design units, which legFrom expects. This local hides the method at, hence this->at
    // below.
    const eng::Vec2 at{duck->getPositionX() / sx, duck->getPositionY() / sy};
    // A new duck at (400, 400) has 127 points to its left and 400 to its right, so it goes right
    // for 400 / 100 = 4 seconds. If that leg ends at (700, 400), there are 120 points above and 64
    // below, so it goes up for 120 / 50 = 2 seconds.
    const Rules::Leg leg = Rules::legFrom(at, wasHorizontal[k]);
    eng::Vec2 to;
    if (leg.way == Rules::Way::Anywhere) {
        to = {static_cast<float>(eng::randomInt(273, 800)), static_cast<float>(eng::randomInt(336, 520))};
    } else {
        // Ends the last leg's endless paddling, which would otherwise run along with the new one.
        duck->stopAllActions();
        // From the duck's centre to its head, which lies to the side when it swims left or right.
        eng::Vec2 headOffset{0, 25};
        switch (leg.way) {
            case Rules::Way::Up:
                duck->setTexture("Duck_GoUp.png");
                to = {at.x, eng::randomFloat(470, 520)};
                break;
            case Rules::Way::Down:
                duck->runAction(eng::RepeatForever::create(eng::Animate::create(paddle("Down"))));
                to = {at.x, eng::randomFloat(336, 386)};
                break;
            case Rules::Way::Left:
                duck->runAction(eng::RepeatForever::create(eng::Animate::create(paddle("Left"))));
                to = {eng::randomFloat(273, 423), at.y};
                headOffset = {-19, 25};
                break;
            default:
                duck->runAction(eng::RepeatForever::create(eng::Animate::create(paddle("Right"))));
                to = {eng::randomFloat(650, 800), at.y};
                headOffset = {15, 22};
                break;
        }
        // The farther edge is chosen, so a sideways leg lasts at least 2 seconds and an upright
        // one at least 1. The time is still 0 only when a duck's very first leg is Anywhere, and
        // then the one-frame minimum below applies.
        legSeconds_[k] = static_cast<float>(leg.seconds);
        wasHorizontal[k] = leg.way == Rules::Way::Left || leg.way == Rules::Way::Right;
        head->stopAllActions();
        head->setPosition(this->at(at + headOffset));
        headTarget_[k] = this->at(to + headOffset);
    }
    // A joining duck comes into view.
    if (duck->getScale() == 0) duck->runAction(eng::ScaleTo::create(1, sx, sy));
    // Never a leg of no time: a duck always gets at least one frame of swimming.
    const float seconds = std::max(legSeconds_[k], 1.0f / 60);
    duck->runAction(eng::Sequence::create(eng::MoveTo::create(seconds, this->at(to)),
                                          eng::CallFunc::create([this, k] { swim(k); })));
    // The same time as the duck's own move keeps the head level with it through the leg.
    head->runAction(eng::MoveTo::create(seconds, headTarget_[k]));
}

void DuckHuntingPlay::update(float) {
    // Lower ducks are drawn in front: the highest z 1, the lowest z 10.
    std::vector<eng::Sprite*> byHeight(ducks + 1, ducks + Rules::Ducks + 1);
    // The stable sort keeps ducks of equal height in index order, so they don't swap places from
    // frame to frame.
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [](eng::Sprite* a, eng::Sprite* b) { return a->getPositionY() > b->getPositionY(); });
    for (int z = 0; z < Rules::Ducks; ++z)
        if (byHeight[z]->getLocalZOrder() != z + 1) byHeight[z]->setLocalZOrder(z + 1);
}

void DuckHuntingPlay::touchBegan(eng::Vec2 p) {
    if (!isCatching) ArcadeGame::touchBegan(p);
}

void DuckHuntingPlay::playTouchBegan(eng::Vec2 p) {
    if (joystick.press(p)) buttons[joystick.zoneAt(p)]->setTexture(PressedPictures[joystick.zoneAt(p)]);
    // The hook tick runs while a finger is down, on a button or not: a duck under a still hook is caught.
    joystick.startTicking();
}

void DuckHuntingPlay::playTouchMoved(eng::Vec2 p) {
    joystick.slide(p);
    // Sliding off the buttons puts the resting pictures back though the finger is still down.
    if (joystick.zoneAt(p) == ArcadeJoystick::None) showButtons();
}

void DuckHuntingPlay::playTouchEnded(eng::Vec2) {
    joystick.release();
    showButtons();
}

// Resets all four, so nothing has to remember which one was pressed.
void DuckHuntingPlay::showButtons() {
    for (int d = 0; d < 4; ++d) buttons[d]->setTexture(ButtonPictures[d]);
}

void DuckHuntingPlay::testCatch() {
    if (isCatching || isGameOver) return;
    // Stops at activeDucks because the heads of the waiting ducks already lie in the pond, and the
    // hook could otherwise catch a duck nobody sees. Where two heads overlap the hook, the lower
    // index is taken, one duck at a time.
    for (int k = 1; k <= activeDucks; ++k) {
        if (ducks[k]->getTag() == Rules::Caught) continue;
        if (duckHeads[k]->getBoundingBox().intersectsRect(hook->getBoundingBox())) {
            catchDuck(k);
            return;
        }
    }
}

// Timeline: for 1 second hook, duck and head travel to above the bucket. The crane then opens and
// the duck drops for half a second. At 1.5 seconds the stars burst and a new duck may join, and at
// 2.5 the hook is home and touches count again.
void DuckHuntingPlay::catchDuck(int k) {
    isCatching = true;
    startCountdown();
    crane->setTexture("HuntingDuck_Crane_Close.png");
    eng::audio().playEffect("duck_hold.mp3");
    eng::audio().playEffect("DeckQuake.mp3");
    eng::Sprite* duck = ducks[k];
    eng::Sprite* head = duckHeads[k];
    // Stopping the duck also drops the pending call to swim, which would send it off again. Both
    // sprites start from the hook so that the three move as one.
    for (eng::Sprite* s : {duck, head}) {
        s->stopAllActions();
        s->setPosition(hook->getPosition());
    }
    // From here testCatch passes over the duck and the check for the end counts it.
    duck->setTag(Rules::Caught);
    hook->runAction(eng::Sequence::create(
        eng::MoveTo::create(1, at(Rules::OverBucket)),
        eng::CallFunc::create([this] { crane->setTexture("HuntingDuck_Crane_open.png"); }), eng::DelayTime::create(0.5),
        eng::MoveTo::create(1, at(Rules::HookHome)), eng::CallFunc::create([this] { isCatching = false; })));
    // The last step takes no time: the duck vanishes as it reaches the bucket.
    duck->runAction(eng::Sequence::create(eng::MoveTo::create(1, at(Rules::OverBucket)),
                                          eng::MoveTo::create(0.5, at(Rules::InBucket)), eng::ScaleTo::create(0, 0)));
    head->runAction(eng::Sequence::create(eng::MoveTo::create(1, at(Rules::OverBucket)),
                                          eng::MoveTo::create(0.5, at(Rules::InBucket))));
    addCoins(Rules::pointsPerCatch);
    // The finger may still be on a button; its press ends here, as the script now moves the hook.
    joystick.release();
    showButtons();

    // Runs on the layer, apart from the duck's own actions.
    runAction(eng::Sequence::create(eng::DelayTime::create(1.5), eng::CallFunc::create([this] {
                                        eng::audio().playEffect("particle.mp3");
                                        if (auto* burst = createParticle(this, "starExplosion.plist", 1, 0,
                                                                         at(Rules::Bucket), 0.2f))
                                            burst->setLocalZOrder(21);
                                        // Read when the delay is over, since the clock may run out
                                        // in between. The first four catches bring in ducks 7 to
                                        // 10; later ones add none.
                                        if (activeDucks < Rules::Ducks && !isGameOver) {
                                            activeDucks += 1;
                                            swim(activeDucks);
                                        }
                                    })));
    // Ducks that haven't joined yet count as uncaught too, so only the tenth catch gets past this
    // loop.
    for (int d = 1; d <= Rules::Ducks; ++d)
        if (ducks[d]->getTag() != Rules::Caught) return;
    endGame(GameOver, profile().endDelay);
}

void DuckHuntingPlay::timeUp() {
    // The ducks swim on under the result; the hook and the depth ordering stop.
    unschedule(ArcadeJoystick::TickKey);
    unscheduleUpdate();
}
