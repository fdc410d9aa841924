/*
 * Runs a round in which ten arrows are thrown one after another at a spinning wheel. loadNextArrow
 * brings an arrow to the launch point, fire sends it to the aim, and judge scores the landing and
 * calls loadNextArrow again, until no arrow is left and the round ends. An arrow's tag is its own
 * number while unused and -1 once judged. Scores are kept in the tags of the hidden zone sprites,
 * which changeBoard rewrites on a timer, so a landing is scored by the board showing at that
 * moment.
 */
#include "minigames/ArrowThrowPlay.hpp"

#include <string>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/SceneRegistry.hpp"

// seconds keeps its default of 0, so there is no countdown; the round ends when loadNextArrow
// finds nothing left to load.
const ArcadeProfile ArrowThrowPlay::Profile{
    .gameId = 2,
    .className = "ArrowThrowPlay",
    .screenName = "ArrowThrow",
    .startReason = GameOver,
    .helpButtonAt = {949, 465},
    .help = arcadeHelp("ArrowThrowPlay_Hint_Layer.png",
                       "Hit The Wheel By Tapping On The Center Button. Move Using Left/right/up/down Buttons.", 22,
                       {497, 547}),
    .coinPanelAt = {940, 549},
    .coinLabelAt = {970, 549},
};

eng::Scene* ArrowThrowPlay::createScene() { return playScene<ArrowThrowPlay>(); }

TILLOMAT_REGISTER_SCENE(ArrowThrowPlay);

namespace {
eng::Action* flap(const std::string& prefix) {
    return eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::create({prefix + "1.png", prefix + "2.png"}, 0.2f)));
}
}  // namespace

void ArrowThrowPlay::buildPlay() {
    eng::audio().preloadEffect("DartHit.mp3");
    addScaled("ArrowThrowPlay_Bg.png", {512, 384});
    auto* sea = addScaled("ArrowThrow_Water.png", {521, 493});
    // The four moves add up to zero on both axes (x: -2-2+2+2, y: 0+2+2-4), so the water does not
    // drift however often the loop repeats.
    sea->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveBy::create(1, {-2, 0}), eng::MoveBy::create(1, {-2, 2}),
                              eng::MoveBy::create(1, {2, 2}), eng::MoveBy::create(2, {2, -4}))));
    buildDecoration();

    addScaled("ArrowThrow_ArrowPanal.png", {46, 313});
    wheel = addScaled("ArrowThrow_Board_1.png", ArrowThrowRules::WheelAt);
    // 5 degrees every 0.1 s is 50 degrees a second, a full turn in 7.2 s.
    wheel->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.1, 5)));
    for (int z = 0; z < ArrowThrowRules::Zones; ++z) {
        // Zones are children of the wheel, so they turn with it while their boxes stay fixed in
        // wheel space, the space in which judge compares them.
        auto* zone = addScaled("GunShoot_Aim.png", ArrowThrowRules::ZonePoints[z], 0, wheel);
        zone->setScale(0.9f);
        zone->setVisible(false);
        zone->setTag(ArrowThrowRules::zoneScore(1, z));
        wheelZones[z] = zone;
    }
    for (int k = 1; k <= ArrowThrowRules::Arrows; ++k) {
        auto* arrow = addScaled("ArrowThrow_Arrow.png", ArrowThrowRules::ArrowRests[k - 1]);
        arrow->setScale(0.5f);
        // With this anchor the arrow's position is the middle of its top edge, and that is the
        // point judge tests.
        arrow->setAnchorPoint({0.5f, 1});
        arrow->setTag(k);
        arrows[k] = arrow;
    }
    const eng::Vec2 w = ArrowThrowRules::WheelAt;
    // Gives x 342 to 742 and y 295 to 655. This reaches beyond the wheel's radius of 155, so an
    // arrow can miss.
    buildAim({w.x - 200, w.x + 200, w.y - 200, w.y + 160});

    schedule([this](float) { changeBoard(); }, ArrowThrowRules::BoardChangeSeconds, "changeBoard");
    loadNextArrow();
}

void ArrowThrowPlay::buildDecoration() {
    auto* black = addScaled("ArrowThrow_BlackBirds_1.png", {1300, 645});
    auto* white = addScaled("ArrowThrow_WhiteBirds_1.png", {300, 550});
    white->setFlippedX(true);
    black->runAction(flap("ArrowThrow_BlackBirds_"));
    white->runAction(flap("ArrowThrow_WhiteBirds_"));
    struct Flight {
        eng::Sprite* flock;
        float toX, backX;
    };
    // Speed and heights are drawn once per flock, so each repeat flies the same line. The first
    // leg starts from the flock's initial place: black covers 1500 points, then 1400 on later legs
    // in the same time.
    for (Flight f : {Flight{black, -200, 1200}, Flight{white, 1200, -200}}) {
        int seconds = eng::randomInt(15, 20);
        float y1 = static_cast<float>(eng::randomInt(550, 645));
        float y2 = static_cast<float>(eng::randomInt(550, 645));
        f.flock->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveTo::create(seconds, {f.toX, y1}), eng::Place::create({f.backX, y2}))));
    }

    whale = addScaled("ArrowThrow_Whale.png", {1200, 502});
    spout = addScaled("ArrowThrow_whale_water_1.png", {25, 55}, 0, whale);
    spout->setOpacity(0);
    schedule(
        [this](float) {
            // 3 points every 0.3 s is 10 points a second, so a crossing from 1200 to -100 takes
            // about 130 s.
            whale->setPositionX(whale->getPositionX() - 3);
            if (whale->getPositionX() <= -100) whale->setPosition(1200, 502);
        },
        0.3f, "whaleSwim");
    schedule(
        [this](float) {
            // The check runs every second, but a new spout waits until the previous sequence has
            // finished, so sequences never pile up.
            if (spout->getNumberOfRunningActions() > 0) return;
            auto* frames =
                eng::Animation::create({"ArrowThrow_whale_water_1.png", "ArrowThrow_whale_water_2.png"}, 0.2f, 10);
            spout->runAction(eng::Sequence::create(
                eng::DelayTime::create(5), eng::CallFunc::create([this] { spout->setOpacity(255); }),
                eng::Animate::create(frames), eng::CallFunc::create([this] { spout->setOpacity(0); })));
        },
        1.0f, "whaleSpout");
}

// Picture and tags must change together, or the wheel would show values other than those scored.
// Zone 1, for example, goes from -25 on board 1 to 0 on board 2.
void ArrowThrowPlay::changeBoard() {
    boardPicture = boardPicture == 1 ? 2 : 1;
    wheel->setTexture(boardPicture == 1 ? "ArrowThrow_Board_1.png" : "ArrowThrow_Board_2.png");
    for (int z = 0; z < ArrowThrowRules::Zones; ++z) wheelZones[z]->setTag(ArrowThrowRules::zoneScore(boardPicture, z));
}

// Picks the lowest-numbered arrow whose tag still equals its index.
void ArrowThrowPlay::loadNextArrow() {
    for (int k = 1; k <= ArrowThrowRules::Arrows; ++k) {
        if (arrows[k]->getTag() != k) continue;
        currentArrow = k;
        // Arrow 1 already rests at the launch point, but the action still takes its second, and
        // fire refuses an arrow with a running action.
        arrows[k]->runAction(
            eng::Spawn::create(eng::MoveTo::create(1, ArrowThrowRules::LaunchPoint), eng::ScaleTo::create(1, 0.75f)));
        return;
    }
    // 0 makes any later fire return at once.
    currentArrow = 0;
    endGame(GameOver, 2);
}

void ArrowThrowPlay::fire() {
    if (currentArrow < 1) return;
    const int k = currentArrow;
    eng::Sprite* arrow = arrows[k];
    // Only an arrow resting at the launch point leaps.
    if (arrow->getNumberOfRunningActions() != 0 || arrow->getTag() != k) return;
    eng::audio().playEffect("arrow_hit.mp3");
    // The target is the aim's position at the moment of firing; moving the aim during the 0.8 s
    // flight does not bend it. The running action also blocks a second shot.
    arrow->runAction(eng::Sequence::create(eng::Spawn::create(eng::JumpTo::create(0.8, aim->getPosition(), 100, 1),
                                                              eng::EaseBackIn::create(eng::ScaleTo::create(0.8, 0.3f))),
                                           eng::CallFunc::create([this, k] { judge(k); })));
}

void ArrowThrowPlay::judge(int k) {
    eng::Sprite* arrow = arrows[k];
    const eng::Vec2 p = arrow->getPosition();
    if (ArrowThrowRules::onWheel(p, wheel->getPosition())) {
        eng::audio().playEffect("DartHit.mp3");
        // The wheel's current rotation enters here, so one screen point can fall in different
        // slices from one throw to the next.
        const eng::Vec2 local = wheel->convertToNodeSpace(p);
        arrow->removeFromParent();
        // The stuck arrow turns with the wheel from here on, upright on screen at the moment of the hit.
        auto* stuck = addScaled("ArrowThrow_OnDartBoard.png", local, 0, wheel);
        stuck->setRotation(-wheel->getRotation());
        stuck->setTag(-1);
        // The slot must hold the new sprite, since the old one has left the scene and
        // loadNextArrow reads the tag of the slots it passes.
        arrows[k] = stuck;
        std::vector<eng::Rect> boxes;
        std::vector<int> tags;
        for (eng::Sprite* zone : wheelZones) {
            boxes.push_back(zone->getBoundingBox());
            tags.push_back(zone->getTag());
        }
        addCoins(ArrowThrowRules::landingScore(local, boxes, tags));
    } else {
        // A miss drifts 20 points away from the wheel's middle, to the left when it landed left of
        // it.
        const float d = p.x < wheel->getPositionX() ? -20.0f : 20.0f;
        const float turn = static_cast<float>(eng::randomInt(-90, 90));
        // The height of the miss picks the fall: at y 300 the arrow drops 50 points in 0.3 s, at
        // 400 it drops 150 in 0.6 s, and above 456 it rises 20 while shrinking to nothing.
        if (p.y <= 370) {
            arrow->runAction(eng::Spawn::create(eng::ScaleTo::create(0.3, 0.2f), eng::MoveBy::create(0.3, {d, -50}),
                                                eng::RotateBy::create(0.3, turn)));
        } else if (p.y <= 456) {
            arrow->runAction(eng::Spawn::create(eng::ScaleTo::create(0.6, 0.2f), eng::MoveBy::create(0.6, {d, -150}),
                                                eng::RotateBy::create(0.6, turn)));
        } else {
            // Only misses in this highest band can hit the whale, which then hops 100 points to
            // the left.
            if (whale->getBoundingBox().intersectsRect(eng::Rect(p.x, p.y, 1, 1)))
                whale->runAction(eng::JumpBy::create(1, {-100, 0}, 50, 1));
            arrow->runAction(eng::Spawn::create(eng::ScaleTo::create(0.3, 0), eng::MoveBy::create(0.3, {d, 20})));
        }
        // Must come before loadNextArrow, which would otherwise choose the same arrow again.
        arrow->setTag(-1);
    }
    loadNextArrow();
}
