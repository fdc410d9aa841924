/*
 * Runs the falling, catching and scoring for a game described by a CatchingRules. Once buildPlay
 * has set them up, the twelve fallers each repeat their own cycle through fall, while update tests
 * them against one point in the bag every frame. A hit goes to catchFaller, which settles score
 * and lives and sends the faller back up through restart. The running score stays in score and
 * reaches coinpoints only when the round ends.
 */
#include "minigames/CatchingGame.hpp"

#include <cstdio>
#include <string>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/GameState.hpp"

namespace {
std::string pictureOf(const char* pattern, int kind) {
    // Names longer than 63 characters would be cut off.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, kind);
    return buffer;
}
}  // namespace

void CatchingGame::buildPlay() {
    buildBackground();
    livesLeft = rules_.lives;
    // Fallers count from 1 and leave slot 0 empty, while Table counts from 0, hence k - 1 at each
    // lookup.
    for (int k = 1; k <= CatchingRules::Fallers; ++k) {
        const CatchingRules::Faller& f = CatchingRules::Table[k - 1];
        fallers[k] = addScaled(pictureOf(rules_.fallerPicture, 1), {f.x, CatchingRules::StartHeight}, 12);
        setKind(k, rules_.firstKinds == 0 ? k : eng::randomInt(1, rules_.firstKinds));
        falling.push_back(fallers[k]);
        fall(k);
    }
    bagBack = addScaled(rules_.bagBack, rules_.bagAt);
    bagFront = addScaled(rules_.bagFront, rules_.bagAt, 10);
    const eng::Size bag = bagBack->getContentSize();
    // As a child of the bag's back half the point follows every slide and dip. It sits 50 units
    // below the bag's top edge, in the bag's own coordinates.
    catchPoint = eng::Sprite::create("dot1.png");
    catchPoint->setPosition(bag.width / 2, bag.height - 50);
    catchPoint->setVisible(false);
    bagBack->addChild(catchPoint, -10);

    scorePanel = addScaled(rules_.scorePanel, rules_.scorePanelAt, rules_.scorePanelZ);
    scoreLabel = eng::Label::createWithTTF(rules_.scoreText(coinpoints), rules_.scoreFont, rules_.scoreFontSize);
    scoreLabel->setColor(rules_.scoreColor);
    const eng::Size panel = scorePanel->getContentSize();
    scoreLabel->setPosition(panel.width / 2 + rules_.scoreOffset.x, panel.height / 2 + rules_.scoreOffset.y);
    scorePanel->addChild(scoreLabel);
    if (rules_.lifePanel) {
        addScaled(rules_.lifePanel, rules_.lifePanelAt, rules_.scorePanelZ);
        // Bounded by 3 as well, the number of icon slots.
        for (int i = 0; i < rules_.lives && i < 3; ++i)
            lifeIcons[i] = addScaled("CandyShop_life.png", rules_.lifeIconsAt[i], rules_.scorePanelZ);
    }
    // The countdown starts on its own, on the layer, so the end's stop of the layer's timers ends it too.
    scheduleOnce([this](float) { startCountdown(); }, CatchingRules::CountdownStart, "countdownStart");
}

// Picture and tag change together, because the catch test and the scoring read the kind from the
// tag.
void CatchingGame::setKind(int k, int kind) {
    fallers[k]->setTexture(pictureOf(rules_.fallerPicture, kind));
    fallers[k]->setTag(kind);
}

// One cycle: wait, fall for 6 seconds, jump back up, take a new random kind and call fall again.
// Faller 3 waits 4 seconds before each fall until its first catch, then 3; being missed doesn't
// shorten the wait.
void CatchingGame::fall(int k) {
    const CatchingRules::Faller& f = CatchingRules::Table[k - 1];
    eng::Sprite* s = fallers[k];
    s->runAction(eng::Sequence::create(eng::DelayTime::create(caughtOnce_[k] ? f.afterCatchDelay : f.firstDelay),
                                       eng::MoveTo::create(CatchingRules::FallSeconds, at(f.x, CatchingRules::BottomY)),
                                       eng::Place::create(at(f.x, f.restartY)), eng::CallFunc::create([this, k] {
                                           setKind(k, eng::randomInt(1, rules_.kinds));
                                           // Brings faller 1 back in front of the bag after the
                                           // fall it spent between the halves.
                                           fallers[k]->setLocalZOrder(12);
                                           fall(k);
                                       })));
}

void CatchingGame::update(float) {
    if (!catchPoint) return;
    // The fallers' boxes are in the layer's coordinates, so the point goes from bag space through
    // world space to the layer.
    const eng::Vec2 point = convertToNodeSpace(bagBack->convertToWorldSpace(catchPoint->getPosition()));
    for (int k = 1; k <= CatchingRules::Fallers && !isGameOver; ++k)
        if (fallers[k]->getTag() > 0 && fallers[k]->getBoundingBox().containsPoint(point)) catchFaller(k);
}

void CatchingGame::catchFaller(int k) {
    const int kind = fallers[k]->getTag();
    if (rules_.isCandy(kind)) {
        for (eng::Sprite* half : {bagBack, bagFront}) {
            // A second catch during a dip would start the next one from a lowered bag, so the dip
            // is stopped and the height reset first.
            half->stopAllActions();
            half->setPositionY(at(rules_.bagAt).y);
            half->runAction(eng::JumpBy::create(0.5, {0, 0}, -20, 1));
        }
    } else if (rules_.lives > 0) {
        // Tested before a life is taken: with 3 lives, three wrong foods use up the icons and the
        // fourth ends the round. It also keeps the icon index below from going under 0.
        if (livesLeft == 0) {
            // A wrong food with no life left ends the round at once.
            coinpoints = score;
            stopPlay();
            endGame(LivesOver, 0);
            // Leaving here skips restart, which would set the faller falling again.
            return;
        }
        eng::Sprite* icon = lifeIcons[livesLeft - 1];
        icon->runAction(
            eng::Sequence::create(eng::JumpBy::create(0.5, {0, -100 * sy}, 50, 1), eng::FadeOut::create(0.2)));
        livesLeft -= 1;
    }
    score = rules_.scoreAfter(score, kind);
    scoreLabel->setString(rules_.scoreText(score));
    restart(k);
}

void CatchingGame::restart(int k) {
    eng::Sprite* s = fallers[k];
    // Without this the old cycle would go on beside the new one, and both would call fall.
    s->stopAllActions();
    s->setTag(0);
    s->setLocalZOrder(9);
    const CatchingRules::Faller& f = CatchingRules::Table[k - 1];
    s->setPosition(at(f.x, f.restartY));
    setKind(k, eng::randomInt(1, rules_.kinds));
    // The first faller stays between the bag's halves through its next fall.
    if (k != 1) s->setLocalZOrder(12);
    // Set before fall, which reads it to choose the delay.
    caughtOnce_[k] = true;
    fall(k);
}

// A finger outside the range leaves the bag where it is; it isn't moved to the limit.
void CatchingGame::playTouchMoved(eng::Vec2 p) {
    if (helpPanel->isOpen() || p.x < CatchingRules::BagMinX * sx || p.x > CatchingRules::BagMaxX * sx) return;
    for (eng::Sprite* half : {bagBack, bagFront}) {
        // A dip under way would put the bag back where it began.
        half->stopAllActions();
        half->setPosition(p.x, at(rules_.bagAt).y);
    }
}

void CatchingGame::timeUp() {
    coinpoints = score;
    stopPlay();
}

void CatchingGame::stopPlay() {
    for (int k = 1; k <= CatchingRules::Fallers; ++k) fallers[k]->stopAllActions();
    unscheduleUpdate();
    // Cancels a countdown start that is still waiting, so the clock can't start after play has
    // stopped.
    unschedule("countdownStart");
}
