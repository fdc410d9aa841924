/*
 * Checks how nodes, timers, input and scene changes behave together as the director steps frames.
 * Within a frame updates run first, then timers, then actions, and an action started by any of
 * them waits for the next frame. Removed nodes leave the tree at once but stay valid until the
 * frame ends, which lets callbacks remove the node they belong to. Input goes to the director's
 * input scene, which during a fade is still the old one. Many expected values are frame counts, at
 * 1/60 s each.
 */
#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Event.hpp"
#include "engine/Layer.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"
#include "tests/engine/EngineFixture.hpp"

using namespace eng;

class NodeTest : public EngineTest {};

TEST_F(NodeTest, BoundingBoxIsTheOwnContentInTheParentsSpace) {
    auto* parent = Sprite::create();
    parent->setContentSize({200, 100});
    parent->setPosition(500, 400);
    parent->setScale(3);  // the parent's transform does not enter the child's box
    scene->addChild(parent);
    auto* s = Sprite::create();
    s->setContentSize({40, 20});
    s->setPosition(100, 50);
    // The box is centred on the position: 40 x 20 becomes 80 x 10 around (100, 50), so x runs from
    // 60 to 140 and y from 45 to 55. The large child added below must not widen it.
    s->setScale(2, 0.5f);
    parent->addChild(s);
    auto* tagChild = Sprite::create();
    tagChild->setContentSize({500, 500});
    s->addChild(tagChild);
    Rect b = s->getBoundingBox();
    EXPECT_FLOAT_EQ(b.getMinX(), 60);
    EXPECT_FLOAT_EQ(b.getMaxX(), 140);
    EXPECT_FLOAT_EQ(b.getMinY(), 45);
    EXPECT_FLOAT_EQ(b.getMaxY(), 55);
    EXPECT_TRUE(b.containsPoint({60, 45})) << "edges included";

    // A quarter turn swaps the sides, so the 80 x 10 box becomes 10 x 80.
    s->setRotation(90);
    b = s->getBoundingBox();
    EXPECT_NEAR(b.size.width, 10, 1e-3);
    EXPECT_NEAR(b.size.height, 80, 1e-3);

    s->setScale(0);
    EXPECT_FALSE(s->getBoundingBox().containsPoint({100, 50})) << "scale 0 takes the area away";
    s->setScale(1);
    s->setVisible(false);
    EXPECT_TRUE(s->getBoundingBox().containsPoint({100, 50})) << "hidden still takes touches";
}

TEST_F(NodeTest, ChildOriginIsTheParentsLowerLeftCornerAndConversionsRoundTrip) {
    auto* panel = Sprite::create();
    panel->setContentSize({300, 200});
    panel->setPosition(512, 384);
    // At scale 2 the panel covers 600 x 400 around (512, 384), which puts its lower left corner at
    // (212, 184). The child's (150, 100) is doubled and added to that corner, giving (512, 384)
    // again.
    panel->setScale(2);
    scene->addChild(panel);
    auto* child = Node::create();
    child->setPosition(150, 100);  // the panel's centre
    panel->addChild(child);
    Vec2 w = child->getParent()->convertToWorldSpace(child->getPosition());
    EXPECT_NEAR(w.x, 512, 1e-3);
    EXPECT_NEAR(w.y, 384, 1e-3);
    Vec2 back = panel->convertToNodeSpace({212, 184});
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);

    // A layer scaled to 0 hits nothing.
    auto* closed = Layer::create();
    // A scale of 0 cannot be undone by division, so the conversion has to give a point that falls
    // outside even this large rectangle.
    closed->setScale(0);
    scene->addChild(closed);
    Vec2 p = closed->convertToNodeSpace({512, 384});
    EXPECT_FALSE(Rect(0, 0, 2000, 2000).containsPoint(p));
}

TEST_F(NodeTest, LayersPlaceByCornerButScaleAboutTheirAnchor) {
    auto* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(1024, 768));
    // The anchor decides which point stays fixed while scaling, not where the layer is placed.
    // With its y at 0 the bottom edge stays at 0 and the top comes down to 691.2; an anchor in the
    // middle would lift the bottom to 38.4.
    layer->setAnchorPoint({0.5f, 0});
    layer->setScaleY(0.9f);
    scene->addChild(layer);
    Vec2 top = layer->convertToWorldSpace({512, 768});
    Vec2 bottom = layer->convertToWorldSpace({512, 0});
    EXPECT_NEAR(bottom.y, 0, 1e-3) << "shrinks toward its bottom edge";
    EXPECT_NEAR(top.y, 768 * 0.9f, 1e-3);
}

TEST_F(NodeTest, DrawOrderByZThenArrivalAndRaisedNodesGoOnTop) {
    auto* a = Node::create();
    auto* b = Node::create();
    auto* c = Node::create();
    scene->addChild(a, 50);
    scene->addChild(b, 50);
    scene->addChild(c, -1);
    auto order = scene->sortedChildren();
    EXPECT_EQ(order[0], c);
    EXPECT_EQ(order[1], a);
    EXPECT_EQ(order[2], b);
    // Leaving z 50 and coming back counts as a new arrival, so `a` now goes after `b`, which has
    // the same z.
    a->setLocalZOrder(10);
    a->setLocalZOrder(50);
    EXPECT_EQ(scene->sortedChildren().back(), a);
    b->setLocalZOrder(50);
    EXPECT_EQ(scene->sortedChildren().back(), a) << "setting the current z changes nothing";
}

TEST_F(NodeTest, RemovedNodesStayValidUntilTheFrameEndsAndTheirActionsStop) {
    auto* n = Sprite::create("x.png");
    scene->addChild(n);
    // The weak handle shows when the node is really freed. After the next frame `n` must not be
    // used any more, so the later checks look at the handle and the counter.
    WeakRef<Node> handle(n);
    int ran = 0;
    n->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([&] { ++ran; })));
    n->schedule([&](float) { ++ran; }, 0.05f, "tick");
    n->removeFromParent();
    EXPECT_TRUE(handle) << "alive until the frame ends";
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    frames(1);
    EXPECT_FALSE(handle);
    // Together with the frame before, this passes both the 3 frames of the timer and the 6 of the
    // delay, so either would have run by now.
    frames(20);
    EXPECT_EQ(ran, 0);
}

TEST_F(NodeTest, ChildrenSnapshotToleratesRemovalWhileIterating) {
    for (int i = 0; i < 6; ++i) {
        auto* s = Sprite::create();
        s->setName(i % 2 ? "BREAD" : "BAG");
        scene->addChild(s);
    }
    // The loop walks a copy of the child list, so removing a child does not disturb it. Of six
    // nodes the three with odd numbers go.
    for (Node* c : scene->getChildren())
        if (c->getName() == "BREAD") c->removeFromParent();
    EXPECT_EQ(scene->getChildrenCount(), 3u);
}

class SchedulerTest : public EngineTest {};

TEST_F(SchedulerTest, TimersFireOnTimeAndCatchUpWithinAFrame) {
    auto* n = Node::create();
    scene->addChild(n);
    int ticks = 0, once = 0, repeating = 0, delayed = 0;
    n->schedule([&](float) { ++ticks; }, 0.01f, "aim");
    n->scheduleOnce([&](float) { ++once; }, 0, "next");
    n->schedule([&](float) { ++repeating; }, 1.0f, "countdown");
    // The arguments are interval, repeat count, first delay and key, so this fires at 1.0 s and
    // then at 2.5 s. The 150 frames of this test end exactly at 2.5 s.
    n->schedule([&](float) { ++delayed; }, 1.5f, REPEAT_FOREVER, 1.0f, "spawn");
    frames(1);
    EXPECT_EQ(once, 1) << "a once-only timer with no delay runs on the next frame";
    // A frame of 0.0167 s holds one tick of 0.01 s, and the rest is carried over. Without the
    // carry, 60 frames would give 60 ticks and not 100.
    EXPECT_EQ(ticks, 1);
    frames(59);
    EXPECT_EQ(ticks, 100) << "0.01 s ticks catch up: 100 in one second";
    EXPECT_EQ(repeating, 1) << "a repeating timer first fires one interval after scheduling";
    EXPECT_EQ(delayed, 1) << "then the first delay";
    frames(90);
    EXPECT_EQ(repeating, 2);
    EXPECT_EQ(delayed, 2);
    EXPECT_EQ(once, 1);
}

TEST_F(SchedulerTest, RescheduleDoesNotDuplicateAndPauseHoldsTimers) {
    auto* n = Node::create();
    scene->addChild(n);
    int fired = 0;
    n->schedule([&](float) { ++fired; }, 1.0f, "idle");
    frames(30);
    // The same key replaces the callback but keeps the 0.5 s already waited, so the timer fires
    // after 30 more frames. Starting afresh would give 0 here, and a second copy 2.
    n->schedule([&](float) { ++fired; }, 1.0f, "idle");
    frames(30);
    EXPECT_EQ(fired, 1) << "one copy, and the elapsed time is kept";
    n->pause();
    frames(120);
    EXPECT_EQ(fired, 1);
    n->resume();
    frames(60);
    EXPECT_EQ(fired, 2);
    n->unscheduleAllCallbacks();
    frames(120);
    EXPECT_EQ(fired, 2);
}

TEST_F(SchedulerTest, UpdatesRunBeforeActionsInAFrame) {
    std::vector<std::string> order;
    struct Probe : Node {
        std::vector<std::string>* log = nullptr;
        void update(float) override { log->push_back("update"); }
    };
    auto* p = makeAuto<Probe>();
    // Must be set before the first frame, because `update` uses the pointer without a check.
    p->log = &order;
    scene->addChild(p);
    p->scheduleUpdate();
    // The action is registered before the timer and still has to run after it, so the order comes
    // from the phases of the frame and not from the calls.
    p->runAction(CallFunc::create([&] { order.push_back("action"); }));
    p->scheduleOnce([&](float) { order.push_back("timer"); }, 0, "t");
    frames(1);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], "update");
    EXPECT_EQ(order[1], "timer");
    EXPECT_EQ(order[2], "action");
}

class EventsTest : public EngineTest {
protected:
    void touch(EventDispatcher::Phase ph, Vec2 p) {
        // The touch lives on the stack and is passed by pointer, so it is valid for the length of
        // this dispatch.
        Touch t(0, p);
        director()->eventDispatcher().dispatchTouches(director()->inputScene(), ph, {&t});
    }
};

TEST_F(EventsTest, FrontMostNodeFirstAndNoneSwallows) {
    std::vector<std::string> seen;
    auto* sceneLayer = Layer::create();
    scene->addChild(sceneLayer);
    auto* control = Layer::create();
    sceneLayer->addChild(control, 100);
    auto listen = [&](Node* n, std::string name) {
        auto* l = EventListenerTouchAllAtOnce::create();
        // `name` is copied because it is a parameter of `listen` and gone when the handler runs;
        // `seen` outlives the handlers' use and is taken by reference.
        l->onTouchesBegan = [&seen, name](const Touches&, Event*) { seen.push_back(name); };
        l->onTouchesEnded = [&seen, name](const Touches&, Event*) { seen.push_back(name + " ended"); };
        n->addEventListener(l);
    };
    listen(sceneLayer, "scene");
    listen(control, "control");
    touch(EventDispatcher::Phase::Began, {1, 1});
    touch(EventDispatcher::Phase::Cancelled, {1, 1});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], "control");
    EXPECT_EQ(seen[1], "scene");
    EXPECT_EQ(seen[2], "control ended") << "a cancelled touch arrives as ended";
}

TEST_F(EventsTest, ListenersAddedDuringDispatchMissThatEventAndRemovedOnesGetNoMore) {
    int popupKeys = 0, sceneKeys = 0;
    auto* layer = Layer::create();
    scene->addChild(layer);
    auto* k = EventListenerKeyboard::create();
    k->onKeyReleased = [&](int code, Event*) {
        if (code != KeyCode::BACK) return;
        ++sceneKeys;
        auto* popup = Layer::create();
        layer->addChild(popup, 101);
        auto* pk = EventListenerKeyboard::create();
        // `popup` is captured by value, since it is a local of the outer handler, which has
        // returned by the time this one runs.
        pk->onKeyReleased = [&, popup](int, Event*) {
            ++popupKeys;
            popup->removeFromParent();
        };
        popup->addEventListener(pk);
    };
    layer->addEventListener(k);
    director()->eventDispatcher().dispatchKey(scene, KeyCode::BACK, false);
    EXPECT_EQ(sceneKeys, 1);
    EXPECT_EQ(popupKeys, 0);
    // The popup's handler runs and removes its own layer. The layer's handler then opens a second
    // popup, which misses this key just as the first missed its own, so `popupKeys` is 1 and not
    // 2.
    director()->eventDispatcher().dispatchKey(scene, KeyCode::BACK, false);
    EXPECT_EQ(popupKeys, 1);
    EXPECT_EQ(sceneKeys, 2);
}

TEST_F(EventsTest, TheGlobalSwitchDropsTouchesAndKeys) {
    int got = 0;
    auto* layer = Layer::create();
    scene->addChild(layer);
    auto* l = EventListenerTouchAllAtOnce::create();
    l->onTouchesBegan = [&](const Touches&, Event*) { ++got; };
    layer->addEventListener(l);
    auto* k = EventListenerKeyboard::create();
    k->onKeyReleased = [&](int, Event*) { ++got; };
    layer->addEventListener(k);
    director()->eventDispatcher().setEnabled(false);
    touch(EventDispatcher::Phase::Began, {1, 1});
    director()->eventDispatcher().dispatchKey(scene, KeyCode::BACK, false);
    EXPECT_EQ(got, 0);
    director()->eventDispatcher().setEnabled(true);
    // Input dropped while the switch was off is not delivered later: the count is 1, from this
    // touch alone.
    touch(EventDispatcher::Phase::Began, {1, 1});
    EXPECT_EQ(got, 1);

    // A front listener switching it off does not cut the same touch short for the one behind.
    auto* front = Layer::create();
    scene->addChild(front, 10);
    auto* f = EventListenerTouchAllAtOnce::create();
    f->onTouchesBegan = [&](const Touches&, Event*) { director()->eventDispatcher().setEnabled(false); };
    front->addEventListener(f);
    // The switch is looked at when a dispatch begins, not before each listener. The layer behind
    // still gets this touch, and the next one reaches nobody.
    touch(EventDispatcher::Phase::Began, {1, 1});
    EXPECT_EQ(got, 2);
    touch(EventDispatcher::Phase::Began, {1, 1});
    EXPECT_EQ(got, 2);
}

TEST_F(EventsTest, DuringAFadeTheOldSceneTakesInputAndTheNewOneRuns) {
    int oldTouches = 0;
    auto* layer = Layer::create();
    scene->addChild(layer);
    auto* l = EventListenerTouchAllAtOnce::create();
    l->onTouchesBegan = [&](const Touches&, Event*) { ++oldTouches; };
    layer->addEventListener(l);
    auto* next = Scene::create();
    next->setClassName("Next");
    auto* mover = Node::create();
    next->addChild(mover);
    mover->runAction(MoveBy::create(0.5, {30, 0}));
    // From here the two questions have different answers: `getRunningScene` already names the new
    // scene, while `inputScene` stays with the old one until the 30 frames of the fade are over.
    director()->replaceScene(TransitionFade::create(0.5, next));
    EXPECT_EQ(director()->getRunningScene(), next) << "the scene last handed over";
    frames(1);
    touch(EventDispatcher::Phase::Began, {1, 1});
    EXPECT_EQ(oldTouches, 1);
    EXPECT_TRUE(director()->isInTransition());
    frames(30);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(director()->inputScene(), next);
    EXPECT_EQ(mover->getPositionX(), 30) << "the incoming scene ran during the fade";
}

class DirectorTest : public EngineTest {};

TEST_F(DirectorTest, BackgroundStopsTimeAndTheFirstFrameBackCarriesNone) {
    auto* n = Node::create();
    scene->addChild(n);
    // The move covers 1 px per frame, so x counts the frames in which time passed: 10 before the
    // stop, none for the first frame back, then 11.
    n->runAction(MoveBy::create(1, {60, 0}));
    frames(10);
    director()->stopAnimation();
    frames(100);
    EXPECT_EQ(n->getPositionX(), 10);
    director()->startAnimation();
    frames(1);
    EXPECT_EQ(n->getPositionX(), 10) << "no background time carried";
    frames(1);
    EXPECT_EQ(n->getPositionX(), 11);
}

TEST_F(DirectorTest, ASceneChangeDuringAFadeCompletesThatFadeFirst) {
    auto* a = Scene::create();
    a->setClassName("A");
    director()->replaceScene(TransitionFade::create(0.5f, a));
    frames(5);
    auto* b = Scene::create();
    b->setClassName("B");
    EXPECT_EQ(director()->inputScene(), scene);
    // The fade to A is 5 of 30 frames in. Asking for B ends it early, so after one frame A takes
    // the input as the old scene of the new fade. That fade lasts 0.3 s, or 18 frames, and then B
    // takes over.
    director()->replaceScene(TransitionFade::create(0.3f, b));
    EXPECT_EQ(director()->getRunningScene()->sceneClassName(), "B");
    frames(1);
    EXPECT_EQ(director()->inputScene()->sceneClassName(), "A");
    frames(18);
    EXPECT_EQ(director()->inputScene()->sceneClassName(), "B");
    EXPECT_FALSE(director()->isInTransition());
}

TEST_F(DirectorTest, ParticleBurstsLeaveTheGamesRandomDrawsAlone) {
    e->random.seed(7);
    auto* burst = ParticleSystem::create("no-such-file");
    burst->setDuration(-1);
    scene->addChild(burst);
    frames(30);
    EXPECT_FALSE(burst->particles().empty());
    // A second generator with the same seed gives the undisturbed sequence. One draw by the
    // particles from `e->random` would shift its numbers against this one.
    Random fresh(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(e->random.randomInt(1, 1000), fresh.randomInt(1, 1000));
}

TEST_F(SchedulerTest, ActionsStartedByAnUpdateOrATimerMoveFromTheNextFrame) {
    auto* n = Node::create();
    scene->addChild(n);
    // Timers run before actions, so without the rule this move would take its first 10 px in the
    // frame that started it. Instead it stands at 0, then 10, and reaches 30 in frame 4.
    n->scheduleOnce([n](float) { n->runAction(MoveBy::create(3.0 / 60, {30, 0})); }, 0, "start");
    frames(1);
    EXPECT_EQ(n->getPositionX(), 0) << "no time of the frame that started it";
    frames(1);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
    frames(2);
    EXPECT_EQ(n->getPositionX(), 30);
}

// Stopping reuses slots that are closed only at the frame's end: what a callback stops, re-adds or leaves
// running must still count and run exactly as before.
TEST_F(SchedulerTest, NodesStoppedAndRestartedInsideAFrameKeepTheirOwnActionsAndTimers) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 200; ++i) {
        auto* n = Node::create();
        scene->addChild(n);
        n->runAction(MoveBy::create(10.0 / 60, {10, 0}));
        n->schedule([](float) {}, 1.0f / 60, "tick");
        nodes.push_back(n);
    }
    int restarted = 0;
    // The first node's action, in its first step, stops every odd node and gives node 2 a second action.
    nodes[0]->runAction(CallFunc::create([&] {
        // Node 0 acts first, so the odd nodes are stopped before their own first step and stay at
        // 0. Their timers go too, which leaves 100 of 200.
        for (size_t i = 1; i < nodes.size(); i += 2) {
            nodes[i]->stopAllActions();
            nodes[i]->unscheduleAllCallbacks();
        }
        nodes[2]->runAction(CallFunc::create([&] { ++restarted; }));
        // Node 3 was stopped just above, so this is its one action. Node 2 keeps its move and has
        // two.
        nodes[3]->runAction(CallFunc::create([&] { ++restarted; }));
    }));
    frames(1);
    EXPECT_EQ(restarted, 0) << "actions started during the frame wait for the next";
    EXPECT_EQ(nodes[1]->getNumberOfRunningActions(), 0);
    EXPECT_EQ(nodes[3]->getNumberOfRunningActions(), 1);
    EXPECT_EQ(nodes[2]->getNumberOfRunningActions(), 2);
    EXPECT_FALSE(nodes[5]->isScheduled("tick"));
    EXPECT_TRUE(nodes[4]->isScheduled("tick"));
    EXPECT_EQ(e->director->scheduler().timerCount(), 100u);
    frames(1);
    EXPECT_EQ(restarted, 2);
    frames(10);
    EXPECT_EQ(nodes[4]->getPositionX(), 10);
    EXPECT_EQ(nodes[5]->getPositionX(), 0) << "stopped before its turn in that frame";
    EXPECT_EQ(e->director->actionManager().totalActions(), 0u);

    // Leaving at once with most nodes gone keeps the rest running.
    Node* kept = nodes[198];
    // The removed nodes are freed when the next frame ends, so from here on `kept` is the one
    // pointer in the list that may be used.
    for (Node* n : nodes)
        if (n != kept) n->removeFromParent();
    // Lasts a single frame and adds 5 to the 10 already covered. The one timer left is the node's
    // own "tick".
    kept->runAction(MoveBy::create(1.0 / 60, {5, 0}));
    frames(1);
    EXPECT_EQ(kept->getPositionX(), 15);
    EXPECT_EQ(e->director->scheduler().timerCount(), 1u);
}
