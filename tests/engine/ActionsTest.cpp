/*
 * Runs actions on nodes of a headless engine, steps the clock by hand and checks where each node
 * ends up. Durations are in seconds and one frame is 1/60 s, so every expected frame count follows
 * from the duration. The first test sends a table of finite actions through one loop; the later
 * ones each take a rule of their own, such as repeats, pausing, or stopping from inside a
 * callback. A node must be in the running scene before its actions move it.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/ProgressTimer.hpp"
#include "engine/Sprite.hpp"
#include "tests/engine/EngineFixture.hpp"

using namespace eng;

namespace {

// `make` is a function and not a ready action, so each action is created just before it runs on
// its row's own node.
struct Case {
    const char* name;
    std::function<Action*()> make;
    int framesToEnd;  // frames of 1/60 s until the action stops counting
    std::function<void(Node*)> check;
};

}  // namespace

class ActionsTest : public EngineTest {};

// Every interval action ends exactly on its target in the frame its duration is used up.
TEST_F(ActionsTest, IntervalActionsEndExactlyOnTheirTargets) {
    // Each count is the duration times 60, so 0.3 s gives 18. Targets build on the start state set
    // in the loop below, position (10, 10) and opacity 100: the move by -1000 ends at x = 10 -
    // 1000 = -990.
    const Case cases[] = {
        {"move to", [] { return MoveTo::create(0.5, {300, 400}); }, 30,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(300, 400)); }},
        {"move by", [] { return MoveBy::create(0.3, {-1000, 0}); }, 18,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-990, 10)); }},
        {"scale to with back-out ease", [] { return EaseBackOut::create(ScaleTo::create(0.5, 1.0f)); }, 30,
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 1.0f); }},
        {"scale to with back-in ease", [] { return EaseBackIn::create(ScaleTo::create(0.3, 0.0f)); }, 18,
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 0.0f); }},
        {"scale x and y", [] { return ScaleTo::create(0.2, 2.5f, 1.0f); }, 12,
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 2.5f); EXPECT_EQ(n->getScaleY(), 1.0f); }},
        {"fade to 254", [] { return FadeTo::create(0.2, 254); }, 12,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 254); }},
        {"fade out", [] { return FadeOut::create(1.0); }, 60, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"jump to with a dip", [] { return JumpTo::create(0.5, {50, 60}, -20, 2); }, 30,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(50, 60)); }},
        {"rotate by", [] { return RotateBy::create(1.0, -720); }, 60,
         [](Node* n) { EXPECT_EQ(n->getRotation(), -720.0f); }},
        {"blink leaves it visible", [] { return Blink::create(1.0, 3); }, 60,
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"spawn lasts as its longest part", [] {
             // 0.3 s plus the longer of 0.5 s and 0.8 s is 1.1 s, or 66 frames. The jump ends
             // earlier and must leave the node at (5, 5).
             return Sequence::create(MoveTo::create(0.3, {0, 0}),
                                     Spawn::create(JumpTo::create(0.5, {5, 5}, 50, 1), ScaleTo::create(0.8, 0.2f)));
         }, 66, [](Node* n) { EXPECT_EQ(n->getScaleX(), 0.2f); EXPECT_EQ(n->getPosition(), Vec2(5, 5)); }},
        {"zero-length steps run at the first step", [] {
             // Steps of no length all finish within one frame, but not inside `runAction`: the
             // sequence still counts until time is stepped.
             return Sequence::create(MoveTo::create(0, {7, 7}), FadeIn::create(0), ScaleTo::create(0, 0.0f));
         }, 1, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7, 7)); EXPECT_EQ(n->getScaleX(), 0.0f); }},
        {"repeat 4 of a 0.25 s scale", [] { return Repeat::create(ScaleBy::create(0.25, 2.0f), 4); }, 60,
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 16.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* n = Sprite::create("x.png");
        n->setPosition(10, 10);
        n->setOpacity(100);
        scene->addChild(n);
        n->runAction(c.make());
        // Stopping one frame short tells an action that ends too early from one that ends too
        // late. For the one-frame row this is `frames(0)`, which steps nothing.
        frames(c.framesToEnd - 1);
        EXPECT_EQ(n->getNumberOfRunningActions(), 1) << "still running one frame before its end";
        frames(1);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0) << "stops counting in the frame it ends";
        c.check(n);
        n->removeFromParent();
    }
}

TEST_F(ActionsTest, EaseBackOutOvershootsBeforeEndingOnOne) {
    auto* n = Node::create();
    n->setScale(0);
    scene->addChild(n);
    n->runAction(EaseBackOut::create(ScaleTo::create(0.5, 1.0f)));
    float peak = 0;
    // 0.5 s is 30 frames. The first 29 are searched for the highest scale; the 30th must land on
    // the target itself.
    for (int i = 0; i < 29; ++i) {
        frames(1);
        peak = std::max(peak, n->getScale());
    }
    EXPECT_GT(peak, 1.0f);
    frames(1);
    EXPECT_EQ(n->getScale(), 1.0f);
}

// One run takes 0.2 s and moves 1 px, so 20 s make 100 runs. Even the smallest count, 1000000,
// would last 200000 s, so the action must still be counted then.
TEST_F(ActionsTest, HugeRepeatCountsRunWithoutEnd) {
    for (uint64_t times : {uint64_t(4294967295u), uint64_t(1000000), uint64_t(9999999)}) {
        auto* n = Node::create();
        scene->addChild(n);
        auto* r = Repeat::create(Sequence::create(DelayTime::create(0.1), MoveBy::create(0.1, {1, 0})), times);
        EXPECT_GT(r->getDuration(), 1000.0);
        n->runAction(r);
        seconds(20);
        EXPECT_EQ(n->getNumberOfRunningActions(), 1);
        EXPECT_NEAR(n->getPositionX(), 100, 0.01);
        n->removeFromParent();
    }
}

TEST_F(ActionsTest, RepeatReadsStartValuesAgainEachRun) {
    auto* n = Node::create();
    scene->addChild(n);
    // A run is 0.5 s of moving and 0.5 s of rest. Three runs reach 30 only if each starts where
    // the last one ended; going back to the first start would give 10.
    n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5, {10, 0}), DelayTime::create(0.5))));
    seconds(3);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
}

// Although 720 is two full turns, a run covers one: half way the angle is 180, not 360. Index 29
// is frame 30, and index 89 is the middle of the second run.
TEST_F(ActionsTest, RotateToTurnsOnceEachRepetitionAndTakesTheShortWay) {
    auto* screw = Node::create();
    scene->addChild(screw);
    std::vector<float> seen;
    screw->runAction(Repeat::create(RotateTo::create(1.0, 720), 2));
    for (int i = 0; i < 120; ++i) {
        frames(1);
        seen.push_back(screw->getRotation());
    }
    EXPECT_NEAR(seen[29], 180, 1) << "half way through the first turn";
    EXPECT_NEAR(seen[89], 180, 1) << "the second run starts from 0 again";
    EXPECT_EQ(screw->getNumberOfRunningActions(), 0);

    auto* wheel = Node::create();
    // 723 is two full turns and 3 degrees. After 0.05 s, or 3 frames, the angle must read 0 and
    // not 720.
    wheel->setRotation(723);
    scene->addChild(wheel);
    wheel->runAction(RotateTo::create(0.05, 0));
    frames(3);
    EXPECT_FLOAT_EQ(wheel->getRotation(), 0);
}

// The first callback ends the very sequence it runs in, so the second must not follow. The endless
// rotation on the same node has to stop as well.
TEST_F(ActionsTest, CallbacksMayStopTheirOwnSequenceAndRemoveTheirNode) {
    auto* n = Node::create();
    scene->addChild(n);
    int after = 0;
    n->runAction(Sequence::create(CallFunc::create([n] {
                                      n->stopAllActions();
                                      n->removeFromParent();
                                  }),
                                  CallFunc::create([&] { ++after; })));
    n->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    frames(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // Remove-self at the end of a sequence while another action keeps moving the node.
    auto* m = Node::create();
    scene->addChild(m);
    // This move has no end of its own, so removing the node must stop it. The delay below takes 12
    // of the 20 frames.
    m->runAction(RepeatForever::create(MoveBy::create(0.1, {1, 0})));
    m->runAction(Sequence::create(DelayTime::create(0.2), RemoveSelf::create()));
    frames(20);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionsTest, PausedNodesKeepTheirActionsCountedButStill) {
    auto* n = Node::create();
    scene->addChild(n);
    n->runAction(MoveBy::create(1, {60, 0}));
    n->pause();
    frames(30);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    n->resume();
    frames(60);
    EXPECT_EQ(n->getPositionX(), 60);
}

TEST_F(ActionsTest, ActionsStartedInSetUpRunOnceTheSceneEntersAndPauseSurvivesEntry) {
    // The `RefPtr` keeps the scene alive through the five frames that pass before the director is
    // given it.
    RefPtr<Scene> next(Scene::create());
    auto* n = Node::create();
    next->addChild(n);
    n->runAction(MoveBy::create(0.5, {30, 0}));
    auto* held = Node::create();
    next->addChild(held);
    held->runAction(MoveBy::create(0.5, {30, 0}));
    held->pause();
    frames(5);
    EXPECT_EQ(n->getPositionX(), 0) << "not yet in the running scene";
    director()->replaceScene(next.get());
    // The move needs 30 of these 31 frames. The other node was paused before its scene entered,
    // and entering must not resume it.
    frames(31);
    EXPECT_EQ(n->getPositionX(), 30);
    EXPECT_EQ(held->getPositionX(), 0);
}

TEST_F(ActionsTest, ProgressAndFrameAnimation) {
    auto* bar = ProgressTimer::create(Sprite::create("bar.png"));
    bar->setType(ProgressTimer::Type::BAR);
    scene->addChild(bar);
    bar->runAction(Sequence::create(DelayTime::create(0), ProgressFromTo::create(5, 0, 100)));
    seconds(2.5);
    EXPECT_NEAR(bar->getPercentage(), 50, 0.5);
    seconds(2.5);
    EXPECT_EQ(bar->getPercentage(), 100);

    auto* s = Sprite::create("a1.png");
    scene->addChild(s);
    // Three images of 0.1 s, played twice, last 36 frames. Frame 7 is at 0.117 s, within the
    // second image; frame 37 is past the end.
    s->runAction(Animate::create(Animation::create({"a1.png", "a2.png", "a3.png"}, 0.1f, 2)));
    frames(7);
    EXPECT_EQ(s->getTexture(), "a2.png");
    frames(30);
    EXPECT_EQ(s->getTexture(), "a3.png") << "keeps the last frame";
}

TEST_F(ActionsTest, FarAwayMoveDoesNotOverflow) {
    auto* n = Node::create();
    scene->addChild(n);
    n->setPosition(500, 300);
    // The target lies far outside the 32-bit integer range, yet a float holds it exactly, so the
    // end can be compared with `EXPECT_EQ`. The first of 18 frames already covers about 6.9e8.
    n->runAction(MoveTo::create(0.3, {12345678848.f, 12345678848.f}));
    frames(1);
    EXPECT_GT(n->getPositionX(), 1e8);
    frames(17);
    EXPECT_EQ(n->getPositionX(), 12345678848.f);
}

// Nodes whose actions stop leave gaps that are closed between frames; the others keep their own actions.
TEST_F(ActionsTest, StoppingManyNodesActionsLeavesTheRestWithTheirOwn) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 300; ++i) {
        auto* n = Node::create();
        scene->addChild(n);
        // Node i moves i px in 60 frames, so its final x shows whether it kept its own action or
        // got another node's.
        n->runAction(MoveBy::create(1, {static_cast<float>(i), 0}));
        if (i % 5 == 0) n->runAction(RotateBy::create(1, 90));
        nodes.push_back(n);
    }
    frames(1);
    // Two of every three stop, enough to close the gaps at once; one of those starts again.
    for (int i = 0; i < 300; ++i)
        if (i % 3 != 0) nodes[i]->stopAllActions();
    nodes[1]->runAction(MoveBy::create(0.5, {0, 30}));
    frames(30);
    // A node kept through the closing of the gaps is still found by its own calls.
    EXPECT_EQ(nodes[297]->getNumberOfRunningActions(), 1);
    nodes[297]->stopAllActions();
    frames(30);
    // Node 297 was stopped after 1 + 30 frames, so it stands near 297 * 31 / 60 = 153.45.
    EXPECT_NEAR(nodes[297]->getPositionX(), 297.0f * 31 / 60, 3);
    // By now 61 frames have passed, one more than the moves need. Node 15, for example, must be at
    // x = 15 and turned by 90.
    for (int i = 0; i < 297; ++i) {
        if (i % 3 == 0) {
            EXPECT_FLOAT_EQ(nodes[i]->getPositionX(), static_cast<float>(i)) << "node " << i;
            EXPECT_FLOAT_EQ(nodes[i]->getRotation(), i % 5 == 0 ? 90.0f : 0.0f) << "node " << i;
        } else if (i != 1) {
            // A stopped node moved for one frame, i / 60 px. Node 100 is at 1.67, under its bound
            // of 10.01; had it kept going it would be at 100.
            EXPECT_LT(nodes[i]->getPositionX(), static_cast<float>(i) / 10 + 0.01f) << "node " << i;
            EXPECT_EQ(nodes[i]->getNumberOfRunningActions(), 0);
        }
    }
    EXPECT_FLOAT_EQ(nodes[1]->getPositionY(), 30);
}
