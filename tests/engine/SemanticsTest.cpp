/*
 * Pins down the engine behaviour that game code leans on, by running real nodes and actions for a
 * counted number of frames and reading their state back. Tests that need time put nodes into the
 * fixture's scene and call frames(n); the durations work out at 60 frames a second, so 30 frames
 * are half a second. Many values are sampled part way, since an action can end right and still
 * take a wrong path. The tests of boxes, labels, sound and random numbers call their objects
 * directly. Where a test is a table, one loop runs its rows and SCOPED_TRACE tells which row
 * failed.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Event.hpp"
#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/ProgressTimer.hpp"
#include "engine/Sprite.hpp"
#include "tests/engine/EngineFixture.hpp"

using namespace eng;

// Adds nothing to EngineTest; it gives these tests a suite name of their own while they share its
// scene and frame stepping.
class SemanticsTest : public EngineTest {};

// Sampled mid-way values of the actions the game builds, one row per action and parameter set.
TEST_F(SemanticsTest, ActionsPassThroughTheirMiddleValues) {
    // make is a factory and not a ready action, so the action is built when its row runs and no
    // two sprites share one.
    struct Row {
        const char* name;
        std::function<Action*()> make;
        int frames;
        std::function<void(Sprite*)> check;
    };
    // The frame count picks the moment to sample. Two hops in 1 s are at their top after 15 frames
    // and down again after 30; 45 degrees a second for 150 frames is 2.5 x 45 = 112.5. The 0.1 s
    // delay before Place lasts 6 frames, so it is looked at in frame 7.
    const Row rows[] = {
        {"jump with a dip goes below its line", [] { return JumpBy::create(1.0, {0, 0}, -20, 1); }, 30,
         [](Sprite* s) { EXPECT_NEAR(s->getPositionY(), 100 - 20, 0.01); }},
        {"two hops touch down half way", [] { return JumpTo::create(1.0, {200, 100}, 50, 2); }, 30,
         [](Sprite* s) { EXPECT_NEAR(s->getPositionY(), 100, 0.01); EXPECT_NEAR(s->getPositionX(), 150, 0.01); }},
        {"two hops are at their top a quarter in", [] { return JumpTo::create(1.0, {100, 100}, 50, 2); }, 15,
         [](Sprite* s) { EXPECT_NEAR(s->getPositionY(), 150, 0.01); }},
        {"a jump to its own position bounces in place", [] { return JumpTo::create(0.5, {100, 100}, 80, 1); }, 15,
         [](Sprite* s) { EXPECT_NEAR(s->getPositionY(), 180, 0.01); EXPECT_EQ(s->getPositionX(), 100); }},
        {"blink once hides the node in its first half", [] { return Blink::create(1.0, 1); }, 20,
         [](Sprite* s) { EXPECT_FALSE(s->isVisible()); }},
        {"blink once shows it again in its second half", [] { return Blink::create(1.0, 1); }, 40,
         [](Sprite* s) { EXPECT_TRUE(s->isVisible()); }},
        {"flip x then unflip inside a loop",
         [] { return RepeatForever::create(Sequence::create(FlipX::create(true), DelayTime::create(0.5),
                                                            FlipX::create(false), DelayTime::create(0.5))); },
         20, [](Sprite* s) { EXPECT_TRUE(s->isFlippedX()); }},
        {"flip y upside down", [] { return FlipY::create(true); }, 1,
         [](Sprite* s) { EXPECT_TRUE(s->isFlippedY()); }},
        {"rotate by 45 a second, forever", [] { return RepeatForever::create(RotateBy::create(1, 45)); }, 150,
         [](Sprite* s) { EXPECT_NEAR(s->getRotation(), 112.5, 0.01); }},
        {"rotate to from a large raw angle takes the short way", [] { return RotateTo::create(0.05f, 0); }, 3,
         [](Sprite* s) { EXPECT_FLOAT_EQ(std::fmod(s->getRotation(), 360.0f), 0); }},
        {"fade to 150 from 100 in the middle", [] { return FadeTo::create(1, 150); }, 30,
         [](Sprite* s) { EXPECT_EQ(s->getOpacity(), 125); }},
        {"place inside a sequence", [] { return Sequence::create(DelayTime::create(0.1), Place::create({-500, 71})); },
         7, [](Sprite* s) { EXPECT_EQ(s->getPosition(), Vec2(-500, 71)); }},
        {"show and hide in a sequence",
         [] { return Sequence::create(Hide::create(), DelayTime::create(0.5), Show::create()); }, 10,
         [](Sprite* s) { EXPECT_FALSE(s->isVisible()); }},
        {"repeat 2 of a 0.5 s move is half done at 0.5 s",
         [] { return Repeat::create(MoveBy::create(0.5, {10, 0}), 2); }, 30,
         [](Sprite* s) { EXPECT_NEAR(s->getPositionX(), 110, 1e-3); }},
        {"a move to far away leaves the screen at once",
         [] { return MoveTo::create(0.3, {12345678848.f, 12345678848.f}); }, 1,
         [](Sprite* s) { EXPECT_GT(s->getPositionX(), 2000); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto* s = Sprite::create("x.png");
        // The expected values in the table are worked out from this start: the dip ends at 100 -
        // 20 and the fade is half way at (100 + 150) / 2 = 125. Change the start and the rows must
        // change with it.
        s->setPosition(100, 100);
        s->setOpacity(100);
        // The row is picked by its name, so renaming it would drop its start angle. From -3602.5
        // the nearest angle equal to 0 is -3600, a turn of 2.5 degrees; the raw value stays large,
        // which is why the row compares it modulo 360.
        if (std::string(r.name).find("large raw") != std::string::npos) s->setRotation(-3602.5f);
        scene->addChild(s);
        s->runAction(r.make());
        frames(r.frames);
        r.check(s);
        // Takes the sprite and any endless action on it out of the scene before the next row
        // starts.
        s->removeFromParent();
    }
}

// Targets that start + (target - start) would miss by a rounding step are still met exactly.
TEST_F(SemanticsTest, PositionAndAngleTargetsAreMetExactlyFromAwkwardStarts) {
    struct Row {
        const char* name;
        Vec2 start;
        float startAngle;
        std::function<Action*()> make;
        Vec2 end;
        float endAngle;
    };
    // The last row shows that the raw angle is not folded back to 0..360: from 350.3 the short way
    // to 10.7 is forward by 20.4, so the sprite stops at 10.7 + 360 = 370.7.
    const Row rows[] = {
        {"jump to a slot", {500.3f, 12.345f}, 0, [] { return JumpTo::create(0.5, {100.3f, 0.3f}, 50, 1); },
         {100.3f, 0.3f}, 0},
        {"jump to with a dip and two hops", {-7.77f, 500.3f}, 0,
         [] { return JumpTo::create(0.5, {0.3f, 75.9f}, -10, 2); }, {0.3f, 75.9f}, 0},
        {"move to", {500.3f, 3.3f}, 0, [] { return MoveTo::create(0.3, {100.3f, 0.3f}); }, {100.3f, 0.3f}, 0},
        {"rotate to a small angle", {0, 0}, 12.345f, [] { return RotateTo::create(0.2, 0.3f); }, {0, 0}, 0.3f},
        {"rotate to across the wrap", {0, 0}, 350.3f, [] { return RotateTo::create(0.2, 10.7f); }, {0, 0}, 370.7f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto* s = Sprite::create("x.png");
        s->setPosition(r.start);
        s->setRotation(r.startAngle);
        scene->addChild(s);
        s->runAction(r.make());
        // 40 frames are about 0.67 s, more than the longest row's 0.5 s, so every action here has
        // ended before the end values are compared.
        frames(40);
        EXPECT_EQ(s->getNumberOfRunningActions(), 0);
        // Compared with EXPECT_EQ and not EXPECT_NEAR, because game code may test whether a node
        // has arrived by comparing it with its target.
        EXPECT_EQ(s->getPosition(), r.end);
        EXPECT_EQ(s->getRotation(), r.endAngle);
        s->removeFromParent();
    }
    // The circle's centre lies on the box's own corner, so distance cannot be what keeps them
    // apart; only the missing area does. The next line gives the box a size of 1 x 1 and a smaller
    // circle meets it.
    EXPECT_FALSE(Rect(841, 75, 0, 0).intersectsCircle({841, 75}, 35)) << "an empty box meets no circle";
    EXPECT_TRUE(Rect(841, 75, 1, 1).intersectsCircle({841, 75}, 3));
}

// Blink has to remember the visibility it found and put that back, both when it runs out and when
// it is stopped early. Simply showing the node at the end would reveal one that was hidden before.
TEST_F(SemanticsTest, BlinkLeavesAHiddenNodeHiddenAndAStoppedBlinkRestoresIt) {
    auto* hidden = Sprite::create("x.png");
    hidden->setVisible(false);
    scene->addChild(hidden);
    hidden->runAction(Blink::create(1, 1));
    frames(60);
    EXPECT_FALSE(hidden->isVisible());

    auto* shown = Sprite::create("x.png");
    scene->addChild(shown);
    shown->runAction(Blink::create(1, 1));
    // After 10 of 60 frames a single blink is in its hidden half, so the sprite is invisible when
    // the actions are stopped and the check below sees a real restore.
    frames(10);
    shown->stopAllActions();
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(SemanticsTest, ProgressPulsesForeverBetweenItsEnds) {
    auto* gauge = ProgressTimer::create(Sprite::create("gauge.png"));
    gauge->setType(ProgressTimer::Type::BAR);
    gauge->setMidpoint({1, 0});
    gauge->setBarChangeRate({1, 0});
    gauge->setPercentage(0);
    scene->addChild(gauge);
    // Each leg of 0.7 s takes 42 frames. The gauge is therefore full at frame 42, half empty at 63
    // and empty at 84, where the loop is about to start over.
    gauge->runAction(RepeatForever::create(Sequence::create(ProgressTo::create(0.7, 100), ProgressTo::create(0.7, 0))));
    frames(42);
    EXPECT_NEAR(gauge->getPercentage(), 100, 1e-3);
    frames(21);
    EXPECT_NEAR(gauge->getPercentage(), 50, 0.5) << "the second leg starts from where the first ended";
    frames(21);
    EXPECT_NEAR(gauge->getPercentage(), 0, 1e-3);
    EXPECT_NEAR(gauge->barRect().size.width, 0, 1e-3);
    // No frame runs after this, so the endless action cannot overwrite the 25 before the bar is
    // measured. With the midpoint at x = 1 the filled part keeps its right edge on the content's
    // right edge.
    gauge->setPercentage(25);
    EXPECT_FLOAT_EQ(gauge->barRect().getMaxX(), gauge->getContentSize().width) << "grows from its right end";
}

// Exact counts of running actions, the gates the games test against.
TEST_F(SemanticsTest, RunningActionCountsAreExact) {
    auto* mole = Sprite::create("x.png");
    scene->addChild(mole);
    mole->runAction(RepeatForever::create(Animate::create(Animation::create({"a.png", "b.png"}, 0.1f))));
    EXPECT_EQ(mole->getNumberOfRunningActions(), 1);
    // A sequence counts as one action however many steps it holds, so the count goes from 1 to 2.
    // Its 0.2 s are 12 frames: still counted after 11, gone after the twelfth, the same frame in
    // which its callback runs.
    mole->runAction(Sequence::create(MoveBy::create(0.2, {0, 100}), CallFunc::create([] {})));
    EXPECT_EQ(mole->getNumberOfRunningActions(), 2);
    frames(11);
    EXPECT_EQ(mole->getNumberOfRunningActions(), 2);
    frames(1);
    EXPECT_EQ(mole->getNumberOfRunningActions(), 1) << "the finished sequence stops counting in its last frame";
    mole->pause();
    // The delay would be over after 6 frames, but the paused node does not advance it, so 30
    // frames later it is still there beside the endless animation.
    mole->runAction(DelayTime::create(0.1));
    frames(30);
    EXPECT_EQ(mole->getNumberOfRunningActions(), 2) << "a paused node's actions still count";

    // A sequence that stops its own node's actions from its callback leaves none counted.
    auto* hint = Sprite::create("x.png");
    scene->addChild(hint);
    hint->runAction(RepeatForever::create(ScaleTo::create(0.3, 1.1f)));
    // The callback runs in frame 6 and stops the very sequence it belongs to, along with the
    // endless scaling. The MoveBy behind it must not start any more, which the unchanged x
    // position proves.
    hint->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([hint] { hint->stopAllActions(); }),
                                     MoveBy::create(1, {100, 0})));
    frames(10);
    EXPECT_EQ(hint->getNumberOfRunningActions(), 0);
    EXPECT_EQ(hint->getPositionX(), 0);
}

TEST_F(SemanticsTest, CallbacksSeeAndChangeTheTreeSafely) {
    // Adding and removing children of the node whose callback runs, while other actions run on them.
    auto* strip = Layer::create();
    scene->addChild(strip);
    for (int i = 0; i < 4; ++i) {
        auto* s = Sprite::create("x.png");
        s->setName(std::to_string(i));
        strip->addChild(s);
        s->runAction(RepeatForever::create(MoveBy::create(0.1, {1, 0})));
    }
    strip->runAction(Sequence::create(DelayTime::create(0.05), CallFunc::create([strip] {
                                          // Children are added and removed inside the loop, so it
                                          // must walk a list that these calls do not disturb. Were
                                          // the new sprites visited as well, each would add
                                          // another and the loop would not end. Of the four
                                          // children two go and two are added, hence the count of
                                          // 4 below.
                                          for (Node* c : strip->getChildren()) {
                                              if (c->getName() == "1" || c->getName() == "2") c->removeFromParent();
                                              else strip->addChild(Sprite::create("y.png"));
                                          }
                                      })));
    frames(10);
    EXPECT_EQ(strip->getChildrenCount(), 4u);
    frames(1);
    EXPECT_EQ(scene->getChildrenCount(), 1u);

    // A callback that replaces the scene: the old scene's actions and timers end with it.
    int late = 0;
    // Due after 60 frames, while the scene is replaced after 6. The 120 frames run below pass the
    // due time of this timer and of the sequence's last callback, so either one outliving its
    // scene would raise late.
    strip->scheduleOnce([&](float) { ++late; }, 1.0f, "vocal");
    strip->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([] {
                                          director()->replaceScene(Scene::create());
                                      }),
                                      DelayTime::create(0.5), CallFunc::create([&] { ++late; })));
    frames(120);
    EXPECT_EQ(late, 0);
}

TEST_F(SemanticsTest, OnceOnlyTimersRunOnTheNextFrameWhereverTheyAreScheduled) {
    struct Ticker : Node {
        std::function<void()> onUpdate;
        void update(float) override {
            if (onUpdate) onUpdate();
        }
    };
    auto* t = makeAuto<Ticker>();
    scene->addChild(t);
    t->scheduleUpdate();
    int frame = 0;
    // Each timer adds its own offset to the frame number, so one entry tells both who fired and
    // when: 52 is the action's timer in frame 2, 3 is the update's timer in frame 3, and values
    // above 100 come from the repeating one.
    std::vector<int> fired;
    t->onUpdate = [&] {
        ++frame;
        if (frame == 2) t->scheduleOnce([&](float) { fired.push_back(frame); }, 0, "fromUpdate");
        // 0.05 s are three frames, so a timer set in frame 3 is first due in frame 6. That is why
        // five frames leave two entries and the sixth adds one.
        if (frame == 3) t->schedule([&](float) { fired.push_back(100 + frame); }, 0.05f, "repeating");
    };
    t->runAction(Sequence::create(DelayTime::create(1.0 / 60),
                                  CallFunc::create([&] { t->scheduleOnce([&](float) { fired.push_back(50 + frame); }, 0, "fromAction"); })));
    frames(5);
    ASSERT_GE(fired.size(), 2u);
    EXPECT_EQ(fired[0], 52) << "scheduled by an action in frame 1";
    EXPECT_EQ(fired[1], 3) << "scheduled by the update of frame 2";
    EXPECT_EQ(fired.size(), 2u) << "the 0.05 s timer scheduled in frame 3 first fires 3 frames later";
    frames(1);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(SemanticsTest, OpacityStaysOnTheNodeAndHiddenOrScaledNodesKeepTheirBoxes) {
    auto* rock = Sprite::create("x.png");
    auto* debris = Sprite::create("x.png");
    rock->addChild(debris);
    scene->addChild(rock);
    rock->runAction(FadeOut::create(0.2));
    // After 12 of its 60 frames this fade is a fifth done; starting from 255 it would stand near
    // 204. If the parent's opacity were mixed in, it would read 0 instead.
    debris->runAction(FadeTo::create(1, 0));
    frames(12);
    EXPECT_EQ(rock->getOpacity(), 0);
    EXPECT_GT(debris->getOpacity(), 150) << "a parent's fade does not reach its children";

    rock->setVisible(false);
    rock->setPosition(100, 100);
    EXPECT_TRUE(rock->getBoundingBox().containsPoint({100, 100})) << "hidden nodes are still hit";
    rock->setScale(0);
    EXPECT_FALSE(rock->getBoundingBox().containsPoint({100, 100})) << "scale 0 takes the area away";
    // One flat axis is enough to take the area away: the box keeps its width, and the point tested
    // lies on the line that is left, yet it is not contained.
    rock->setScale(1, 0);
    EXPECT_FALSE(rock->getBoundingBox().containsPoint({100, 100}));
}

TEST_F(SemanticsTest, PictureChangesResetTheSizeAndLabelsKeepTheirBoxes) {
    auto* proxy = Sprite::create("dot.png");
    proxy->setTexture("bag-large.png");
    EXPECT_EQ(proxy->getContentSize(), assets().pictureSize("bag-large.png"));
    proxy->setTexture("");
    EXPECT_EQ(proxy->getContentSize(), Size());
    EXPECT_FALSE(proxy->getBoundingBox().containsPoint(proxy->getPosition()));

    // The Size argument fixes the box. Shrinking must fit the long text by lowering textScale and
    // leave the content size alone, so that layout and hit tests do not move when the text
    // changes.
    auto* name = Label::createWithTTF("A very very long product name indeed", "Poppins-Bold.ttf", 100, Size(200, 50),
                                      TextHAlignment::CENTER, TextVAlignment::CENTER);
    name->setOverflow(Label::Overflow::SHRINK);
    EXPECT_EQ(name->getContentSize(), Size(200, 50));
    EXPECT_LT(name->textScale(), 1.0f);
    name->setString("Hi");
    EXPECT_EQ(name->getContentSize(), Size(200, 50));
    auto* pin = Label::createWithTTF("", "tt0144m_.ttf", 40);
    pin->setString("****");
    EXPECT_EQ(pin->getStringLength(), 4);
    // The length counts characters and not bytes: in UTF-8 the three accented letters take two
    // bytes each, which makes 15 bytes for 12 characters.
    pin->setString("Crème brûlée");
    EXPECT_EQ(pin->getStringLength(), 12);
}

TEST_F(SemanticsTest, EffectIdsAreDistinctAndStoppingOddIdsIsHarmless) {
    unsigned a = audio().playEffect("put.mp3", false, 1, 0, 1);
    unsigned b = audio().playEffect("put.mp3", false, 1, 0, 1);
    unsigned loop = audio().playEffect("ConveyorBeltMove.mp3", true, 1, 0, 1);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b) << "two plays of one file both sound";
    EXPECT_EQ(audio().playEffect("", false, 1, 0, 1), 0u);
    // Neither id 0 nor an id stopped before names a playing sound. There is nothing to compare
    // here; the calls just have to return.
    audio().stopEffect(0);
    audio().stopEffect(a);
    audio().stopEffect(a);
    audio().stopAllEffects();
    unsigned c = audio().playEffect("put.mp3", false, 1, 0, 1);
    // loop was the last id handed out before the stop. Numbering goes on from there even with
    // nothing playing, so an old id still held by a caller cannot stop a newer sound.
    EXPECT_GT(c, loop) << "ids are not reused";
}

TEST_F(SemanticsTest, RandomDrawsStayInTheirRanges) {
    struct Range {
        float a, b;
    };
    // In the last range neighbouring floats are 0.0625 apart, so a plain a + u * (b - a) with u =
    // 0.99 rounds up to b itself. The upper bound must stay excluded even then.
    const Range floats[] = {{2, 3}, {0, 1}, {0.7f, 0.9f}, {75, 1000}, {1e6f, 1e6f + 1}};
    Random r(7);
    for (const auto& f : floats) {
        SCOPED_TRACE(f.a);
        for (int i = 0; i < 20000; ++i) {
            float x = r.randomFloat(f.a, f.b);
            ASSERT_GE(x, f.a);
            ASSERT_LT(x, f.b);
        }
    }
    // Both ends must turn up, which catches a range cut short by one. There are 1441 values, so
    // 20000 draws hit each about 14 times on average, and the fixed seed makes the outcome
    // repeatable.
    int lo = 0, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        int x = r.randomInt(-720, 720);
        ASSERT_GE(x, -720);
        ASSERT_LE(x, 720);
        lo += x == -720;
        hi += x == 720;
    }
    EXPECT_GT(lo, 0);
    EXPECT_GT(hi, 0);
    EXPECT_EQ(r.randomInt(5, 5), 5);
}

// Rotation is clockwise about the anchor, and the box is the rotated content's axis-aligned hull.
TEST_F(SemanticsTest, RotatedBoxesTurnClockwiseAboutTheAnchor) {
    struct Row {
        float rotation;
        Vec2 anchor;
        Rect expected;  // relative to the position
    };
    // h is 100 x sin 45° and k is 10 x sin 45°, for the 100 x 20 content. In the first row the
    // corners beside the anchor, 10 above and below it, land at (k, k) and (-k, -k); the far ones
    // reach h + k to the right and h + k down.
    const float h = 70.7106781f, k = 7.07106781f;
    const Row rows[] = {
        {45, {0, 0.5f}, Rect(-k, -h - k, h + k + k, h + k + k)},
        {-90, {1, 0}, Rect(-20, -100, 20, 100)},
        {90, {0, 0}, Rect(0, -100, 20, 100)},
        {180, {0.5f, 0.5f}, Rect(-50, -10, 100, 20)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.rotation);
        // The node joins no scene and no frame runs, so the box must follow from the setters
        // alone.
        auto* n = Sprite::create();
        n->setContentSize({100, 20});
        n->setAnchorPoint(r.anchor);
        n->setPosition(200, 200);
        n->setRotation(r.rotation);
        Rect b = n->getBoundingBox();
        EXPECT_NEAR(b.getMinX(), 200 + r.expected.getMinX(), 1e-3);
        EXPECT_NEAR(b.getMaxX(), 200 + r.expected.getMaxX(), 1e-3);
        EXPECT_NEAR(b.getMinY(), 200 + r.expected.getMinY(), 1e-3);
        EXPECT_NEAR(b.getMaxY(), 200 + r.expected.getMaxY(), 1e-3);
    }
}

// A change has two stages: it is pending until the next frame takes it up, then its fade runs.
// isChangingScene covers both, while isSceneChangePending covers just the first.
TEST_F(EngineTest, AChangeAskedForCountsUntilItsFadeEndsAndReplacingNowEndsItAtOnce) {
    auto* d = eng::director();
    auto* next = eng::Scene::create();
    d->replaceScene(eng::TransitionFade::create(0.5f, next));
    EXPECT_TRUE(d->isSceneChangePending());
    EXPECT_TRUE(d->isChangingScene());
    EXPECT_FALSE(d->isInTransition());
    // One frame starts the fade, whose 0.5 s need 30, so the change is no longer pending but still
    // under way.
    frames(1);
    EXPECT_FALSE(d->isSceneChangePending());
    EXPECT_TRUE(d->isChangingScene());
    auto* third = eng::Scene::create();
    // Called in the middle of the fade and checked without another frame: the running and the
    // input scene must both be the new one on return.
    d->replaceSceneNow(third);
    EXPECT_FALSE(d->isChangingScene());
    EXPECT_EQ(d->inputScene(), third);
    EXPECT_EQ(d->getRunningScene(), third);
}
