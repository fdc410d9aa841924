/*
 * Plays a loop around one selected child. chooseKid picks the child, gum dragged from the bowl to
 * the mouth leads to blow, and a tap during the swing leads to stopBubble, which judges the gauge,
 * changes the coins and a second later calls chooseKid again. Running actions double as state:
 * they decide whether gum may be taken and whether a tap on the child counts. timeUp breaks the
 * loop by stopping the actions that would carry it on.
 */
#include "minigames/BubbleGumContestPlay.hpp"

#include <string>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/GameState.hpp"
#include "shell/Hint.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/Toolkit.hpp"

const ArcadeProfile BubbleGumContestPlay::Profile{
    .gameId = 7,
    .className = "BubbleGumContestPlay",
    .screenName = "BGCP",
    .seconds = BubbleGumRules::Seconds,
    .startReason = TimesUp,
    .helpButtonAt = {71, 65},
    .helpButtonZ = 6,
    .help = arcadeHelp("BubbleGumContestPlay_Hint_layer.png",
                       "Feed Bubblegum To Kids And Blow Bubble Successfully As Many Times Before Time Runs Out", 20,
                       {495, 135}),
    .helpOpenAtStart = true,
    .backBeforeHelp = true,
    .clockAt = {73, 165},
    .clockZ = 6,
    .endDelay = 1.5f,
    .hintZ = 98,
};

eng::Scene* BubbleGumContestPlay::createScene() { return playScene<BubbleGumContestPlay>(); }

TILLOMAT_REGISTER_SCENE(BubbleGumContestPlay);

namespace {
const char* const Bubble = "BubbleGum_BubbleGum.png";
const char* const Deflated = "BubbleGum_BubbleGum_Deflated.png";
constexpr const char* BlowingSound = "BalloonInflate.mp3";
}  // namespace

void BubbleGumContestPlay::buildPlay() {
    addScaled("BubbleGumContestPlay_Bg.png", {512, 384});
    addScaled("BubbleGumContestPlay_Bg_2.png", {512, 384}, 5);
    bowl = addScaled("BubbleGum_Bowl_1.png", BubbleGumRules::BowlAt, 5);
    bowlFront = addScaled("BubbleGum_Bowl_2.png", BubbleGumRules::BowlAt, 5);
    // Between drags the gum is parked at FarAwayPosition instead of being hidden.
    gumPiece = addScaled("BubbleGum_Candy_1.png", FarAwayPosition, 6);
    for (int k = 1; k <= BubbleGumRules::Kids; ++k) {
        kids[k] = addScaled("BubbleGum_Person" + std::to_string(k) + "_1.png", BubbleGumRules::KidPoints[k - 1]);
        kids[k]->setTag(k);
        auto* frame = addScaled("BubbleGum_Prog_White.png", BubbleGumRules::GaugePoints[k - 1], 6);
        const eng::Size size = frame->getContentSize();
        gauges[k] = eng::ProgressTimer::create(eng::Sprite::create("BubbleGum_Prog_1.png"));
        gauges[k]->setType(eng::ProgressTimer::Type::BAR);
        // Midpoint and change rate together make the bar fill horizontally from its right edge.
        gauges[k]->setMidpoint({1, 0});
        gauges[k]->setBarChangeRate({1, 0});
        gauges[k]->setPercentage(0);
        gauges[k]->setPosition(size.width / 2, size.height / 2);
        frame->addChild(gauges[k]);
        auto* marker = addScaled("BubbleGum_Prog_2.png", {size.width / 2, size.height / 2}, 0, frame);
        marker->setColor(eng::Color3B::BLACK);
        bubbles[k] = addScaled(Bubble, BubbleGumRules::BubblePoints[k - 1]);
        bubbles[k]->setScale(0);
        // Never shown until the child is fed, yet its box is the drop target for the gum.
        mouthPoints[k] = addScaled("BubbleGum_Candy_2.png", BubbleGumRules::MouthPoints[k - 1]);
        mouthPoints[k]->setVisible(false);
    }
    // Must be set before chooseKid, which uses it to show the hand.
    hint = hintLayer;
    chooseKid();
}

// Picture 2 marks the chosen child, 3 the blowing one, 1 follows a good bubble and 4 a failed one.
void BubbleGumContestPlay::setKidPicture(int k, int picture) {
    kids[k]->setTexture("BubbleGum_Person" + std::to_string(k) + "_" + std::to_string(picture) + ".png");
}

void BubbleGumContestPlay::showHintHand() {
    hint->HideHandHint();
    hint->OneWayHint(0, bowlFront->getPosition(), mouthPoints[selectedKid]->getPosition());
}

void BubbleGumContestPlay::chooseKid() {
    if (isGameOver) return;
    // Draws again until the child differs from the last one. previousKid starts at 0, so the first
    // draw is free; the loop can end only because there is more than one child.
    int k = eng::randomInt(1, BubbleGumRules::Kids);
    while (k == previousKid) k = eng::randomInt(1, BubbleGumRules::Kids);
    selectedKid = k;
    setKidPicture(k, 2);
    showHintHand();
}

void BubbleGumContestPlay::playTouchBegan(eng::Vec2 p) {
    if (selectedKid == 0) return;
    // Gum can be taken only while neither the gum nor the chosen child's bubble has a running
    // action, which rules out feeding a child twice.
    if (bowl->getBoundingBox().containsPoint(p) && gumPiece->getNumberOfRunningActions() == 0 &&
        bubbles[selectedKid]->getNumberOfRunningActions() == 0) {
        gumPiece->setPosition(p);
        hint->HideHandHint();
        isDragging = true;
        return;
    }
    // A tap counts only while the gauge swings; once stopBubble has stopped it, a second tap does
    // nothing.
    if (kids[selectedKid]->getBoundingBox().containsPoint(p) && gauges[selectedKid]->getNumberOfRunningActions() > 0)
        stopBubble(selectedKid);
}

void BubbleGumContestPlay::playTouchMoved(eng::Vec2 p) {
    if (isDragging && selectedKid != 0) gumPiece->setPosition(p);
}

void BubbleGumContestPlay::playTouchEnded(eng::Vec2) {
    if (!isDragging || selectedKid == 0) return;
    const int k = selectedKid;
    eng::Sprite* mouth = mouthPoints[k];
    if (mouth->getBoundingBox().intersectsRect(gumPiece->getBoundingBox())) {
        mouth->setVisible(true);
        mouth->setScale(1);
        mouth->runAction(eng::Sequence::create(eng::ScaleTo::create(1, 0), eng::CallFunc::create([this, mouth, k] {
                                                   mouth->setVisible(false);
                                                   // Scale 1 is restored because the box would stay
                                                   // empty at scale 0 and the child could not be fed
                                                   // again.
                                                   mouth->setScale(1);
                                                   blow(k);
                                               })));
        // This empty action keeps the gum busy for the second in which the mouth piece shrinks;
        // from then on the bubble's own actions block new gum.
        gumPiece->runAction(eng::DelayTime::create(1));
        startCountdown();
    } else {
        // A drop beside the mouth costs nothing and does not start the countdown.
        showHintHand();
    }
    isDragging = false;
    gumPiece->setPosition(FarAwayPosition);
}

void BubbleGumContestPlay::blow(int k) {
    if (isGameOver) return;  // gum that went in as the time ran out blows nothing
    eng::audio().playEffect(BlowingSound, true);
    setKidPicture(k, 3);
    if (gauges[k]->getNumberOfRunningActions() > 0) return;
    // One swing takes 1.4 s. The good band from 46 to 60 is crossed between 0.322 and 0.42 s on
    // the way up and between 0.98 and 1.078 s on the way down, about a tenth of a second each
    // time.
    gauges[k]->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ProgressTo::create(0.7, 100), eng::ProgressTo::create(0.7, 0))));
    // The same 0.7 s legs as the gauge, so the bubble's size follows the percentage.
    bubbles[k]->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.7, 1), eng::ScaleTo::create(0.7, 0.1f))));
}

void BubbleGumContestPlay::stopBubble(int k) {
    // The gauge keeps the percentage it was stopped at, which is read below and stays on show
    // until the delayed reset.
    gauges[k]->stopAllActions();
    bubbles[k]->stopAllActions();
    previousKid = selectedKid;
    // Ends the blowing sound, and has to come before the result's sound, which it would otherwise
    // cut off.
    eng::audio().stopAllEffects();
    // A gauge at 50 is good and earns 10, while 45 is too small and 61 bursts, each costing 5.
    const BubbleGumRules::Bubble result = BubbleGumRules::judge(gauges[k]->getPercentage());
    switch (result) {
        case BubbleGumRules::Bubble::TooSmall:
            bubbles[k]->setTexture(Deflated);
            eng::audio().playEffect("small BalloonPop.mp3");
            break;
        case BubbleGumRules::Bubble::Good:
            eng::audio().playEffect("particle.mp3");
            createParticle(this, "starExplosionCoin.plist", 0.5f, 0, mouthPoints[k]->getPosition(), 0.1f)
                ->setLocalZOrder(20);
            break;
        case BubbleGumRules::Bubble::Burst:
            eng::audio().playEffect("BaloonPop.mp3");
            bubbles[k]->setTexture(Deflated);
            break;
    }
    addCoins(BubbleGumRules::value(result));
    const int picture = result == BubbleGumRules::Bubble::Good ? 1 : 4;
    // Running the delay on the bubble keeps it busy, so no gum can be taken during that second,
    // and lets timeUp cancel the choice of the next child.
    bubbles[k]->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::CallFunc::create([this, k, picture] {
                                                    bubbles[k]->setScale(0);
                                                    bubbles[k]->setTexture(Bubble);
                                                    setKidPicture(k, picture);
                                                    gauges[k]->setPercentage(0);
                                                    chooseKid();
                                                })));
}

void BubbleGumContestPlay::timeUp() {
    stopAllActions();
    for (int k = 1; k <= BubbleGumRules::Kids; ++k) {
        gauges[k]->stopAllActions();
        gauges[k]->setPercentage(0);
        bubbles[k]->stopAllActions();
        bubbles[k]->setScale(0);
        // Stopping the shrink also drops its callback, so blow is not called, and the hiding and
        // rescaling it would have done are done here.
        mouthPoints[k]->stopAllActions();
        mouthPoints[k]->setVisible(false);
        mouthPoints[k]->setScale(1);
    }
    eng::audio().stopAllEffects();
    hint->HideHandHint();
    // Clears a drag that was under way when time ran out, so later touch moves leave the gum
    // parked.
    isDragging = false;
    gumPiece->setPosition(FarAwayPosition);
}
