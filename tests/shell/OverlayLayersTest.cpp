// The hint overlay's parking and timing, the particle layer's bursts, the inert overlay and the layout canvas.

#include "ShellTestScenes.hpp"
#include "engine/Engine.hpp"
#include "engine/ParticleSystem.hpp"
#include "shell/ExitPopoupView.hpp"
#include "shell/GameState.hpp"
#include "shell/Hint.hpp"
#include "shell/LevelCompletePopUp.hpp"
#include "shell/Particle.hpp"
#include "shell/ViewInterface.hpp"
#include "shell/ViewScale.hpp"

using namespace shell_test;

namespace {

class OverlayPlay : public ShellLayersTest {};

// Within the few points a moving hint covers in a couple of frames.
void expectNear(eng::Vec2 actual, eng::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 6.0f);
    EXPECT_NEAR(actual.y, expected.y, 6.0f);
}

// Looks at direct children only and keeps their order, which is how the burst test tells the
// earlier emitter from the later one.
std::vector<eng::ParticleSystem*> emitters(eng::Node* layer) {
    std::vector<eng::ParticleSystem*> out;
    for (eng::Node* c : layer->getChildren())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(c)) out.push_back(p);
    return out;
}

// The first call waits two seconds and the second one, so the second call's burst appears first.
// Both play at (300, 400), because a burst reads its point when it fires and the later call has
// replaced (100, 100). The flag picks the effect file: false gives fruit.plist and true the
// success one.
TEST_F(OverlayPlay, ParticleBurstsPlayAtTheLatestPointAfterTheirDelays) {
    auto* particle = Particle::create();
    start(sceneOf(particle, "ParticleHost"));
    particle->showParticle({100, 100}, true, 2);
    particle->showParticle({300, 400}, false, 1);
    wait(0.9);
    EXPECT_TRUE(emitters(particle).empty());
    wait(0.2);
    auto now = emitters(particle);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0]->getFile(), "fruit.plist");
    EXPECT_EQ(now[0]->getPosition(), eng::Vec2(300, 400));
    EXPECT_EQ(now[0]->getDuration(), 0.5f);
    wait(1.0);
    now = emitters(particle);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[1]->getFile(), "success (7).plist");
    EXPECT_EQ(now[1]->getPosition(), eng::Vec2(300, 400));
    wait(2);
    EXPECT_EQ(emitters(particle).size(), 2u) << "finished bursts stay until the scene goes";
}

TEST_F(OverlayPlay, HintsStayParkedUntilShownAndParkAgainWhenHidden) {
    auto* hint = Hint::create();
    start(sceneOf(hint, "HintHost"));
    const eng::Vec2 parked = Hint::HiddenPoint;
    // The casts give the list a single element type, as the members are of different node types.
    for (eng::Node* s : {static_cast<eng::Node*>(hint->hintRing), static_cast<eng::Node*>(hint->hintHand),
                         static_cast<eng::Node*>(hint->tapHand), static_cast<eng::Node*>(hint->hintArrows[18])})
        EXPECT_EQ(s->getPosition(), parked);

    hint->OneWayHint(1, {100, 100}, {300, 100});
    // The hand stays parked for the delay of one second and then covers 200 points in two seconds.
    // At 1.05 s it has moved about 5 points, at 2 s it is halfway at x = 200, and at 3 s it is
    // back at the start.
    wait(0.9);
    EXPECT_EQ(hint->hintHand->getPosition(), parked);
    wait(0.15);
    expectNear(hint->hintHand->getPosition(), {100, 100});
    wait(0.95);
    expectNear(hint->hintHand->getPosition(), {200, 100});
    wait(1.0);
    expectNear(hint->hintHand->getPosition(), {100, 100});  // started again at once
    hint->HideHandHint();
    EXPECT_EQ(hint->hintHand->getPosition(), parked);
    wait(0.5);
    EXPECT_EQ(hint->hintHand->getPosition(), parked);

    hint->pressHint(0, {400, 300});
    wait(0.3);
    EXPECT_LT(hint->hintHand->getScaleX(), 1.0f);
    hint->HideHandHint();  // the same hand: a press ends too
    EXPECT_EQ(hint->hintHand->getPosition(), parked);
    // Parking alone is not enough: an action left running would go on changing the hand after it
    // was hidden.
    EXPECT_EQ(hint->hintHand->getNumberOfRunningActions(), 0);

    // This hint ends by itself: it is shown at 0.7 s and parked again by 3.1 s, with no hide call.
    hint->ShowTapHint(0, {500, 300}, 3);
    wait(0.7);
    EXPECT_EQ(hint->tapHand->getPosition(), eng::Vec2(500, 300));
    EXPECT_EQ(hint->tapHand->getTexture(), "NewHandHint_3.png");
    wait(2.4);
    EXPECT_EQ(hint->tapHand->getPosition(), parked);

    hint->MultiArrowHint(0, {50, 50}, 3);
    wait(0.05);
    // The arrow stands about 10 points above the point it was given. The other arrows have their
    // own state, so number 1 stays parked.
    expectNear(hint->hintArrows[3]->getPosition(), {50, 60});
    EXPECT_EQ(hint->hintArrows[1]->getPosition(), parked);
    hint->ShowRoundHint(0.5, {600, 200});
    wait(0.6);
    EXPECT_EQ(hint->hintRing->getPosition(), eng::Vec2(600, 200));
    hint->HideRoundHint();
    hint->HideAllMultiArrowHint();
    EXPECT_EQ(hint->hintArrows[3]->getPosition(), parked);
    EXPECT_EQ(hint->hintRing->getPosition(), parked);
}

TEST_F(OverlayPlay, SharedLayersSwitchTouchesBackOn) {
    start(TestShop::createScene());
    auto& events = eng::director()->eventDispatcher();
    using Maker = eng::Node* (*)();
    // Lambdas without captures convert to plain function pointers, which lets makers of different
    // types share one array.
    const Maker makers[] = {
        [] { return static_cast<eng::Node*>(ViewScale::create()); },
        [] { return static_cast<eng::Node*>(Hint::create()); },
        [] { return static_cast<eng::Node*>(Particle::create()); },
        [] { return static_cast<eng::Node*>(LevelCompletePopUp::create()); },
        [] { return static_cast<eng::Node*>(ExitPopoupView::create()); },
    };
    for (Maker make : makers) {
        // Switched off again before each maker, so that every layer has to turn touches on by its
        // own creation and not profit from the one before.
        events.setEnabled(false);
        eng::Node* layer = make();
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(events.isEnabled()) << layer->getClassName();
    }
}

// Tool 1 is selected at the start. The selected icon is drawn at 0.65 and the previous one drops
// back to 0.5.
TEST_F(OverlayPlay, LayoutCanvasMarksToolsPansAndZooms) {
    start(ViewInterface::createScene());
    auto* canvas = findNode<ViewInterface>(sceneLayer());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->toolIcons[1]->getScale(), 0.65f);

    tap(275, 713);
    EXPECT_EQ(canvas->selectedTool, 3);
    EXPECT_EQ(canvas->toolIcons[3]->getScale(), 0.65f);
    EXPECT_EQ(canvas->toolIcons[1]->getScale(), 0.5f);

    down(500, 300);
    wait(1.0 / 60);
    move(540, 280);
    up(540, 280);
    // The canvas moves by the finger's own path: 540 - 500 = 40 and 280 - 300 = -20.
    EXPECT_EQ(canvas->canvas->getPosition(), eng::Vec2(40, -20));

    backKey();
    // One frame passes before the check, so that the back key can take effect and end the
    // director.
    wait(1.0 / 60);
    EXPECT_TRUE(eng::director()->isEnded());
}

}  // namespace
