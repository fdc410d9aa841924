/*
 * Lets the player drag a rocket sideways beneath a fixed pool of sprites that are reused as coins,
 * empty drops and meteors. play() starts a repeating pass, and dropPass() relaunches each slot
 * whose actions have ended and tests every slot against the rocket. Contact is therefore checked
 * at the rate of the passes, not of the frames. A slot's tag tells contact() what it holds and
 * turns to Taken once it has counted. Losing the last life blows up the rocket and ends the round.
 */
#include "minigames/RocketShipPlay.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "minigames/ArcadeScore.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"

namespace {
HelpPanelStyle rocketHelp() {
    // Three left-aligned lines, built by decorateHelp.
    return arcadeHelp("RocketShip_Hint_Layer.png", "", 18, {499, 213}, {630, 35});
}
const char* const HelpLines[3] = {"- Collect As Much Coins As You Can, Without Getting Hit By A Meteorite",
                                  "- You Have Total 5 Lives. Get Hit By A Meteorite And You Lose A Life",
                                  "- Your Game Is Over When Your All Lives Lost Or Time's Up"};
constexpr float HelpLineY[3] = {213, 165, 125};
const char* const Rock = "RocketMenPlay_Rock.png";
const char* const CoinPicture = "RocketMenPlay_CoinPoints.png";
}  // namespace

const ArcadeProfile RocketShipPlay::Profile{
    .gameId = 6,
    .className = "RocketShipPlay",
    .screenName = "RocketShipPlay",
    .seconds = RocketShipRules::Seconds,
    .startReason = TimesUp,
    .helpButtonPicture = "RocketGame_Help.png",
    .helpButtonAt = {960, 548},
    .helpButtonZ = 10,
    .help = rocketHelp(),
    .helpOpenAtStart = true,
    .backBeforeHelp = true,
    .hasCoinPanel = false,
    .clockPicture = "RocketMenPlay_Timer.png",
    .clockAt = {380, 620},
    .clockZ = 10,
    .clockFontSize = 30,
    .clockTextOffset = {35, 0},
    .moreGamesSpot = {60, 534},
};

eng::Scene* RocketShipPlay::createScene() { return playScene<RocketShipPlay>(); }

TILLOMAT_REGISTER_SCENE(RocketShipPlay);

// Minutes and two-digit seconds: 75 gives 1:15.
std::string RocketShipPlay::clockText(int seconds) const {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

void RocketShipPlay::buildPlay() {
    auto* sky = addScaled("RocketShipPlay_Bg.png", {512, 768});
    // The sky sinks 768 points in 15 s and then jumps back to its start. The jump goes unseen only
    // if the picture repeats every 768 points.
    sky->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveBy::create(15, at(0, -768)), eng::Place::create(at(512, 768)))));
    playButton = addScaled("RocketMenPlay_Play.png", {512, 384}, 10);

    auto* points = addScaled("RocketMenPlay_Points.png", {897, 620}, 10);
    coinLabel = eng::Label::createWithTTF(ArcadeScore::text(coinpoints), "tt0144m_.ttf", 30);
    coinLabel->setPosition(points->getContentSize().width / 2, points->getContentSize().height / 2);
    points->addChild(coinLabel);
    auto* health = addScaled("RocketMenPlay_Health.png", {190, 615}, 10);
    livesLabel = eng::Label::createWithTTF(std::to_string(livesLeft), "tt0144m_.ttf", 30);
    livesLabel->setPosition(health->getContentSize().width / 2 + 15, health->getContentSize().height / 2 + 5);
    health->addChild(livesLabel);

    // Waits below the bottom edge until play() brings it up to its flying height.
    rocket = addScaled("RocketMenPlay_Rocket.png", {503, -120}, 1);
    rocket->setScale(0.8f * sx, 0.8f * sy);
    rocketFlame = eng::Sprite::create("RocketMenPlay_Booster.png");
    rocketFlame->setPosition(rocket->getContentSize().width / 2, 0);
    rocketFlame->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveBy::create(0.1, {0, -10}), eng::MoveBy::create(0.1, {0, 10}))));
    // As a child the flame moves and scales with the rocket, and z -1 draws it behind the hull.
    rocket->addChild(rocketFlame, -1);

    for (int n = 1; n <= RocketShipRules::Slots; ++n) {
        const int row = (n - 1) / RocketShipRules::Columns;
        fallingObjects[n] = addScaled(CoinPicture, {RocketShipRules::columnX(n), 900.0f + 60 * row});
        // At scale 0 a slot is invisible and contact() ignores it, so nothing can be caught before
        // the first drop().
        fallingObjects[n]->setScale(0);
        falling.push_back(fallingObjects[n]);
    }
}

void RocketShipPlay::decorateHelp() {
    for (int i = 0; i < 3; ++i) {
        eng::Label* line = i == 0 ? helpPanel->helpText
                                  : eng::Label::createWithTTF("", "GothamMedium_0.ttf", 18, {630, 35},
                                                              eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
        line->setString(HelpLines[i]);
        line->setAlignment(eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
        line->setPosition(499, HelpLineY[i]);
        // The first line is the panel's own label; only the two created here need a parent.
        if (i > 0) helpPanel->addChild(line);
    }
}

void RocketShipPlay::playTouchBegan(eng::Vec2 p) {
    if (rocket->getBoundingBox().containsPoint(p)) isDragging = true;
    // The button takes 1 s to slide away, so without the flag a second touch on it would start the
    // round again.
    if (!isPlaying_ && playButton->getBoundingBox().containsPoint(p)) play();
}

void RocketShipPlay::playTouchMoved(eng::Vec2 p) {
    // Only x follows the finger; the rocket stays at its flying height.
    if (isDragging) rocket->setPosition(p.x, RocketShipRules::RocketY * sy);
}

void RocketShipPlay::helpToggled(bool open) {
    // Before Play nothing falls; once it has started, the drops stand still while the help is read.
    if (isTimerStarted()) holdFalling(open);
}

void RocketShipPlay::play() {
    isPlaying_ = true;
    playButton->runAction(eng::EaseBackIn::create(eng::MoveTo::create(1, at(512, 1000))));
    rocket->runAction(eng::MoveTo::create(1, at(503, RocketShipRules::RocketY)));
    // Called once directly, so the first drops are set going at once and not one pass interval
    // later.
    dropPass();
    // On the layer, so the exit popup's pause of the layer holds the passes.
    schedule([this](float) { dropPass(); }, RocketShipRules::PassSeconds, "dropPass");
    startCountdown();
}

void RocketShipPlay::dropPass() {
    for (int n = 1; n <= RocketShipRules::Slots; ++n) {
        // No running action means the fall is over. A coin or rock already taken still has its
        // fall running, so its slot comes back only when that ends. The first pass staggers the
        // slots by firstDelay(); later ones relaunch without delay.
        if (fallingObjects[n]->getNumberOfRunningActions() == 0)
            drop(n, isFirstPassDone ? 0 : RocketShipRules::firstDelay(n));
        contact(n);
    }
    // Set after the loop, so that every slot of the first pass gets its own delay.
    isFirstPassDone = true;
}

void RocketShipPlay::drop(int n, int delay) {
    eng::Sprite* s = fallingObjects[n];
    const RocketShipRules::Drop kind = RocketShipRules::dropOf(eng::randomInt(1, 10));
    // Starts above the top edge, up to 50 points to either side of its column: a column at x = 300
    // drops between 250 and 350.
    s->setPosition(at(RocketShipRules::columnX(n) + eng::randomFloat(-50, 50), eng::randomFloat(800, 840)));
    // The sprite is reused, so the fade and the spin left over from an earlier meteor have to be
    // undone.
    s->setOpacity(255);
    s->setRotation(0);
    auto* fall = eng::MoveBy::create(RocketShipRules::FallSeconds, at(0, RocketShipRules::FallBy));
    if (kind != RocketShipRules::Drop::Meteor) {
        s->setTexture(CoinPicture);
        s->setFlippedX(false);
        // An empty drop is a coin at scale 0. It still occupies its slot for the whole fall, which
        // leaves a gap in the column, and contact() skips it for its zero height.
        s->setScale(kind == RocketShipRules::Drop::Empty ? 0 : 1);
        s->setTag(RocketShipRules::Coin);
        s->runAction(eng::Sequence::create(eng::DelayTime::create(delay), fall));
        return;
    }
    s->setTexture(Rock);
    // Width and height are drawn separately from 0.5 to 1, so draws of 5 and 10 give a rock of
    // half width and full height.
    s->setScale(eng::randomInt(5, 10) / 10.0f, eng::randomInt(5, 10) / 10.0f);
    s->setFlippedX(eng::randomInt(1, 2) == 1);
    s->setTag(RocketShipRules::Meteor);
    s->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay),
        eng::Spawn::create(fall, eng::RotateBy::create(RocketShipRules::FallSeconds, eng::randomFloat(-720, 720)))));
}

void RocketShipPlay::contact(int n) {
    eng::Sprite* s = fallingObjects[n];
    // Nothing counts after the round's end, for a rocket that is not fully opaque (explode() sets
    // its opacity to 0), or for a drop of zero height.
    if (isGameOver || rocket->getOpacity() != 255 || s->getScaleY() == 0) return;
    // Half the height as currently scaled: a picture 100 points tall at 0.6 gives a radius of 30.
    // The width scale of a rock plays no part.
    const float radius = s->getContentSize().height / 2 * s->getScaleY();
    if (!RocketShipRules::meets(rocket->getBoundingBox(), s->getPosition(), radius)) return;
    if (s->getTag() == RocketShipRules::Meteor) {
        livesLeft -= 1;
        // The rock goes on falling while it fades, so later passes may meet it again; the new tag
        // keeps it from costing a second life.
        s->setTag(RocketShipRules::Taken);
        s->runAction(eng::FadeOut::create(0.2));
        // The picture follows the lives left: a hit that leaves 4 loads
        // RocketMenPlay_Rocket_4.png.
        rocket->setTexture("RocketMenPlay_Rocket_" + std::to_string(livesLeft) + ".png");
        // The pieces are children of the rock, so they share its fall while they scatter, spin and
        // shrink for 1 s.
        for (int i = 0; i < 6; ++i) {
            auto* debris = eng::Sprite::create(Rock);
            debris->setPosition(s->getContentSize().width / 2, s->getContentSize().height / 2);
            s->addChild(debris, 5);
            debris->runAction(eng::Spawn::create(
                eng::MoveBy::create(1, {eng::randomFloat(-100, 100), eng::randomFloat(-100, 100)}),
                eng::RotateBy::create(1, -720), eng::ScaleTo::create(1, 0), eng::FadeOut::create(1)));
        }
        eng::audio().playEffect("RockBreaking.mp3");
        addCoins(-RocketShipRules::meteorPenalty);
    } else if (s->getTag() == RocketShipRules::Coin) {
        if (auto* burst = createParticle(this, "starExplosionCoin.plist", 0.5f, 0, s->getPosition(), 0.1f))
            burst->setLocalZOrder(20);
        s->setTag(RocketShipRules::Taken);
        s->runAction(eng::ScaleTo::create(0.2, 0));
        eng::audio().playEffect("blub.mp3");
        addCoins(RocketShipRules::pointsPerCoin);
    } else {
        // A slot already taken changes nothing, so the lives label and the check for the last life
        // are skipped.
        return;
    }
    livesLabel->setString(std::to_string(livesLeft));
    if (livesLeft == 0) {
        explode();
        endGame(LivesOver, profile().endDelay);
    }
}

// A separate sprite plays the blast, because the rocket itself is put out of play here.
void RocketShipPlay::explode() {
    eng::audio().playEffect("bomb_1.mp3");
    auto* wreck = eng::Sprite::create("RocketMenPlay_Rocket.png");
    wreck->setScale(0.8f * sx, 0.8f * sy);
    // Copied before the rocket is moved away below, so that the blast happens where it was hit.
    wreck->setPosition(rocket->getPosition());
    addChild(wreck, 20);
    wreck->runAction(blast(FarAwayPosition));
    rocket->setVisible(false);
    // The zero opacity is what makes contact() return early from now on.
    rocket->setOpacity(0);
    rocket->setScale(0);
    rocket->setPosition(FarAwayPosition);
}
