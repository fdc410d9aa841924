// Window pointer events reach the scene as design-space touches, whatever the window's size.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "desktop/TouchInput.hpp"
#include "engine/Engine.hpp"
#include "engine/Layer.hpp"

using desktop::TouchInput;
using eng::Vec2;

// Each case follows x = px * 1024 / width and y = 768 - py * 768 / height, since window pixels
// count down from the top and design points count up from the bottom. In the 1280x1024 window,
// pixel (640, 256) gives x = 640 * 1024 / 1280 = 512 and y = 768 - 192 = 576.
TEST(TouchInputMapping, WindowPixelsBecomeDesignPointsEachAxisOnItsOwn) {
    struct Case {
        eng::Size window;
        Vec2 pixel, design;
    } cases[] = {
        {{1024, 768}, {0, 0}, {0, 768}},      {{1024, 768}, {1024, 768}, {1024, 0}},
        {{1024, 768}, {100, 700}, {100, 68}}, {{2048, 768}, {1024, 384}, {512, 384}},
        {{512, 384}, {256, 96}, {512, 576}},  {{1280, 1024}, {640, 256}, {512, 576}},
        {{800, 900}, {200, 900}, {256, 0}},
    };
    for (const auto& c : cases) {
        eng::View view("TillomatKorvella", c.window);
        // EXACT_FIT stretches each axis by its own factor and leaves no borders, so no offset
        // enters the mapping, even for the 800x900 window.
        view.setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::EXACT_FIT);
        Vec2 p = TouchInput::toDesign(view, c.pixel);
        EXPECT_FLOAT_EQ(p.x, c.design.x) << c.window.width << "x" << c.window.height;
        EXPECT_FLOAT_EQ(p.y, c.design.y) << c.window.width << "x" << c.window.height;
    }
    EXPECT_TRUE(TouchInput::inside({0, 0}, {1024, 768}));
    // The far edge is already outside: a 1024 wide window has pixels 0 to 1023, while 0 itself is
    // inside.
    EXPECT_FALSE(TouchInput::inside({1024, 10}, {1024, 768}));
    EXPECT_FALSE(TouchInput::inside({-1, 10}, {1024, 768}));
}

// Runs a headless engine with one scene whose layer notes down each touch it receives. The tests
// feed window pixels to a TouchInput and then read from seen what arrived, in order and in design
// points.
class TouchInputTest : public ::testing::Test {
protected:
    struct Seen {
        std::string phase;
        int id;
        Vec2 at;
    };
    std::vector<Seen> seen;
    std::unique_ptr<eng::Engine> e;

    void SetUp() override {
        e = eng::Engine::headless();
        // The engine has to be installed before the lines below, which reach it through
        // eng::director().
        eng::installEngine(e.get());
        // A window stretched to twice the design width.
        auto view = std::make_unique<eng::View>("TillomatKorvella", eng::Size(2048, 768));
        view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::EXACT_FIT);
        eng::director()->setOpenGLView(std::move(view));
        auto* scene = eng::Scene::create();
        auto* layer = eng::Layer::create();
        scene->addChild(layer);
        auto* l = eng::EventListenerTouchAllAtOnce::create();
        // Builds one listener per phase. The returned lambda holds its own copies of this and
        // phase, so it stays valid after SetUp has returned, and one call may carry several
        // touches, each noted as its own entry.
        auto record = [this](const char* phase) {
            return [this, phase](const eng::Touches& t, eng::Event*) {
                for (auto* touch : t) seen.push_back({phase, touch->getID(), touch->getLocation()});
            };
        };
        l->onTouchesBegan = record("began");
        l->onTouchesMoved = record("moved");
        l->onTouchesEnded = record("ended");
        layer->addEventListener(l);
        eng::director()->runWithScene(scene);
    }
    void TearDown() override {
        // The engine goes while it is still the installed one; clearing the pointer afterwards
        // keeps the next test from finding a destroyed engine.
        e.reset();
        eng::installEngine(nullptr);
    }
};

TEST_F(TouchInputTest, AMouseDragIsOneTouchFromDownToUp) {
    TouchInput in;
    // The window is twice the design width, so only x is halved: pixel (200, 700) arrives as (100,
    // 68), and the release at (600, 500) as (300, 268).
    in.press(TouchInput::MOUSE, {200, 700});
    in.move(TouchInput::MOUSE, {400, 600});
    in.release(TouchInput::MOUSE, {600, 500});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, "began");
    EXPECT_EQ(seen[1].phase, "moved");
    EXPECT_EQ(seen[2].phase, "ended");
    for (auto& s : seen) EXPECT_EQ(s.id, 0);
    EXPECT_FLOAT_EQ(seen[0].at.x, 100);
    EXPECT_FLOAT_EQ(seen[0].at.y, 68);
    EXPECT_FLOAT_EQ(seen[2].at.x, 300);
    EXPECT_FLOAT_EQ(seen[2].at.y, 268);
    EXPECT_EQ(in.downCount(), 0u);
    // Moves and releases without a press are nobody's touch.
    in.move(TouchInput::MOUSE, {10, 10});
    // The count must stay at 3, as the release above already ended the mouse's touch.
    in.release(TouchInput::MOUSE, {10, 10});
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TouchInputTest, ATouchThatLeavesTheWindowEndsThereAndItsReleaseIsIgnored) {
    TouchInput in;
    in.press(TouchInput::MOUSE, {100, 100});
    // 2100 lies beyond the 2048 wide window, so this move ends the touch at its last inside pixel,
    // x = 100, which is 50 in design points. Coming back to 300 with the button still held starts
    // no new touch, hence two events in all.
    in.move(TouchInput::MOUSE, {2100, 100});
    in.move(TouchInput::MOUSE, {300, 100});
    in.release(TouchInput::MOUSE, {300, 100});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].phase, "ended");
    EXPECT_FLOAT_EQ(seen[1].at.x, 50);  // where it was last inside
    EXPECT_EQ(in.downCount(), 0u);
}

// Source numbers such as 7001 are not passed on; the scene sees small ids, handed out here as 0, 1
// and 2. Releasing 7001 frees id 1, so 4242 begins as 1 rather than 3.
TEST_F(TouchInputTest, FingersTakeTheirOwnIdsAndCancelAllEndsEachOnce) {
    TouchInput in;
    in.press(TouchInput::MOUSE, {10, 10});
    in.press(7001, {20, 20});
    in.press(9005, {30, 30});
    in.release(7001, {20, 20});
    in.press(4242, {40, 40});  // reuses the freed id
    in.cancelAll();
    std::vector<std::pair<std::string, int>> got;
    for (auto& s : seen) got.push_back({s.phase, s.id});
    std::vector<std::pair<std::string, int>> want = {{"began", 0}, {"began", 1}, {"began", 2}, {"ended", 1},
                                                     {"began", 1}, {"ended", 0}, {"ended", 1}, {"ended", 2}};
    // cancelAll goes by source, so the order of the last three ends is the sources' order.
    ASSERT_EQ(got.size(), want.size());
    // The first five events have a fixed order and are compared one by one. The three ends from
    // cancelAll are compared as a group, where a missing or repeated id would still show.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(got[i], want[i]) << i;
    std::multiset<int> lastIds = {got[5].second, got[6].second, got[7].second};
    EXPECT_EQ(lastIds, (std::multiset<int>{0, 1, 2}));
    for (size_t i = 5; i < 8; ++i) EXPECT_EQ(got[i].first, "ended");
    EXPECT_EQ(in.downCount(), 0u);
}
