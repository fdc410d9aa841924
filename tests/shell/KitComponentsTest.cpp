// The kit's components played on their own: the help panel's opening, close target and closing, the
// countdown's end, and the one reset of the game state.

#include "engine/Engine.hpp"
#include "shell/Countdown.hpp"
#include "shell/GameState.hpp"
#include "shell/HelpPanel.hpp"
#include "shell/Launch.hpp"
#include "tests/support/Play.hpp"
#include "tests/support/SceneFixture.hpp"

namespace {

class KitComponents : public SceneFixture {
protected:
    // The constructor runs before the fixture's SetUp, so the choice is already made when the
    // set-up begins.
    KitComponents() { useBareLaunch(); }
    eng::Layer* emptyScene() {
        auto* layer = eng::Layer::create();
        layer->setClassName("KitScene");
        start(eng::sceneWith(layer));
        return layer;
    }
};

// Runs the same open, close and reopen cycle for two kinds of close target. A radius of 0 keeps
// the style's own target and durations, while a positive one sets a circle and one second each for
// opening and closing.
TEST_F(KitComponents, HelpPanelOpensByItselfAndClosesOnlyFromItsTarget) {
    struct Case {
        const char* what;
        float radius;
        eng::Vec2 inside, outside;
    };
    // The box of the arcade games' invisible target, and the mall tasks' circle of 35 around (850, 575).
    const Case cases[] = {{"sprite box", 0, {855, 613}, {700, 613}}, {"circle", 35, {849, 574}, {850, 620}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Layer* scene = emptyScene();
        HelpPanelStyle style;
        style.picture = "GunShoot_HintPanel.png";
        style.text = "Tap the targets";
        style.openSound = "pop_up_open.mp3";
        if (c.radius > 0) {
            style.closeRadius = c.radius;
            style.closePoint = {850, 575};
            style.openSeconds = 1;
            style.closeSeconds = 1;
        }
        HelpPanel* panel = HelpPanel::create(style);
        scene->addChild(panel, 98);
        panel->openAtStart();
        // The opening is checked from both sides: not open at 0.6 s, but open at 1.1 s for the box
        // and 1.6 s for the circle.
        wait(0.6);
        EXPECT_FALSE(panel->isOpen()) << "still growing";
        EXPECT_TRUE(played("pop_up_open.mp3"));
        wait(c.radius > 0 ? 1.0 : 0.5);
        ASSERT_TRUE(panel->isOpen());
        EXPECT_EQ(panel->helpText->getString(), "Tap the targets");
        // For the circle, (849, 574) lies about 1.4 from the centre and hits, while (850, 620)
        // lies 45 away, beyond the radius of 35.
        EXPECT_TRUE(panel->hitsClose(c.inside));
        EXPECT_FALSE(panel->hitsClose(c.outside));

        bool closed = false;
        panel->close([&closed] { closed = true; });
        EXPECT_TRUE(played("pop_up_close.mp3"));
        // Stops 0.1 s short of the end, and the next wait goes 0.05 s past it, so the callback
        // must come at the end of the closing and not at its start.
        wait(style.closeSeconds - 0.1);
        EXPECT_FALSE(closed);
        wait(0.15);
        EXPECT_TRUE(closed);
        EXPECT_TRUE(panel->isShut());
        // Reopening is done within 0.55 s in both cases, even where openSeconds is 1.
        panel->reopen();
        wait(0.55);
        EXPECT_TRUE(panel->isOpen());
    }
}

// One hook, taken before the start, is used in each phase: it does nothing before the start,
// resumes a paused countdown and does nothing after the end.
TEST_F(KitComponents, CountdownTicksEachSecondAndAnEndedOneNeverResumes) {
    eng::Layer* scene = emptyScene();
    std::vector<int> ticks;
    Countdown* countdown = Countdown::create(3, [&ticks](int left) { ticks.push_back(left); });
    scene->addChild(countdown);
    auto hook = countdown->resumeHook();
    hook();
    wait(1.5);
    EXPECT_TRUE(ticks.empty()) << "nothing runs before the start";
    countdown->start();
    // The extra 0.02 s carries the wait just over the one-second tick. From 3 that tick reports 2,
    // and the two paused seconds after it add nothing.
    wait(1.02);
    countdown->pause();
    wait(2);
    EXPECT_EQ(ticks, (std::vector<int>{2}));
    hook();
    wait(2.02);
    EXPECT_EQ(ticks, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(countdown->isEnded());
    EXPECT_TRUE(played("SoundTick.mp3"));
    // Neither the hook nor another start may revive an ended countdown, so the list stays at three
    // ticks.
    hook();
    countdown->start();
    wait(2);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(KitComponents, OneResetPutsEveryGlobalBackToItsValueAtLoad) {
    const std::string atLoad = game::stateFields();
    whichLevel = 7;
    TotalBalance = 90;
    CurrShopTotal = 12;
    itemQuantity[703] = 2;
    isExitShow = isCoinScreen = true;
    WhichLevelForMiniGames = 9;
    MallLevelStatus = 2;
    MallCustomerStatus[3] = 1;
    AndroidJniPackage = "x/AppActivity";
    LyrX = -300;
    // Makes sure the snapshot does notice changes, otherwise the equality after the reset would
    // prove nothing.
    EXPECT_NE(game::stateFields(), atLoad);
    resetGameState();
    EXPECT_EQ(game::stateFields(), atLoad);
    // These two go back to 1, not to 0, so simply zeroing the globals would be wrong.
    EXPECT_EQ(WhichLevelForMiniGames, 1);
    EXPECT_EQ(MallLevelStatus, 1);
}

}  // namespace
