// The hidden-objects game played: the intro, the eleven objects in their order, wrong and early taps, and the
// completion layer that opens once, asks for one advert and leads on.

#include <gtest/gtest.h>

#include "minigames/TillomatHiddenObjects.hpp"
#include "shell/ExitPopoupView.hpp"
#include "shell/GameState.hpp"
#include "shell/HelpPanel.hpp"
#include "tests/support/Play.hpp"
#include "tests/support/SceneFixture.hpp"

using namespace testing_support;

namespace {

using Game = TillomatHiddenObjects;
const eng::Vec2 kClose = Game::IntroClosePoint;
const eng::Vec2 kCentre{512, 384};
const eng::Vec2 kMore{512, 259}, kLevels{712, 259}, kReplay{312, 259};

class HiddenObjectsTest : public SceneFixture {
protected:
    Game* game() const { return layer<Game>(); }

    void openGame() {
        beforeLaunch("pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int 80\n");
        launch();
        isHiddenObjectView = true;  // as the chooser leaves it
        open("TillomatHiddenObjects");
        ASSERT_NE(game(), nullptr);
    }
    // The intro open, closed, and the first target shown.
    void startPlaying() {
        wait(1.6);
        tap(kClose.x, kClose.y);
        wait(2.1);
        ASSERT_FALSE(game()->isIntroShowing);
    }
    void tapObject(int n) { tap(Game::ObjectPoints[n].x, Game::ObjectPoints[n].y); }
    // Objects 1 to 10 found, each after the panel has shown it.
    void findFirstTen() {
        for (int n = 1; n <= 10; ++n) {
            tapObject(n);
            wait(2.1);
        }
    }
};

}  // namespace

TEST_F(HiddenObjectsTest, ObjectsCountOnlyInTheirOrderAndOnlyOnce) {
    openGame();
    Game* g = game();
    // The intro takes no touch while it grows, and only its close target closes it.
    wait(1.0);
    tap(kClose.x, kClose.y);
    wait(0.7);
    EXPECT_TRUE(g->isIntroShowing);
    EXPECT_EQ(g->introLayer->getScale(), 1.0f);
    tap(600, 300);
    tapObject(1);
    wait(1.1);
    EXPECT_TRUE(g->isIntroShowing);
    EXPECT_EQ(g->score, 0);
    tap(kClose.x, kClose.y);
    wait(2.1);
    EXPECT_FALSE(g->isIntroShowing);
    EXPECT_TRUE(played("pop_up_close.mp3"));
    EXPECT_EQ(hostCalls("PlayTextToSpeech", "Find The Hidden Objects"), 1);

    for (int n = 1; n <= Game::ObjectCount; ++n) {
        SCOPED_TRACE(n);
        // A later object and an earlier, already found one do nothing.
        if (n < Game::ObjectCount) tapObject(n + 1);
        if (n > 1) tap(kCentre.x, kCentre.y);
        EXPECT_EQ(g->score, (n - 1) * 100);
        EXPECT_EQ(g->nextObject, n);
        EXPECT_EQ(g->targetPicture->getScale(), g->targetScale) << "the panel shows the object to find";
        tapObject(n);
        EXPECT_EQ(g->score, n * 100);
        EXPECT_TRUE(g->found[n]);
        if (n < Game::ObjectCount) {
            // The right object again while the panel changes: ignored.
            wait(1.0);
            tapObject(n + 1);
            EXPECT_EQ(g->score, n * 100);
            wait(1.1);
        }
    }
    EXPECT_EQ(g->nextObject, 11);
    EXPECT_EQ(g->score, 1100);
    wait(0.6);
    EXPECT_EQ(g->scoreLabel->getString(), "1100");
    EXPECT_EQ(g->hiddenObjects[11]->getPosition(), kCentre);
}

TEST_F(HiddenObjectsTest, TheLastObjectTappedTwiceOpensOneCompletionAndAsksForOneAdvert) {
    openGame();
    Game* g = game();
    startPlaying();
    findFirstTen();
    const int advertsBefore = hostCalls("showInterstitial");

    // The eleventh object twice, then again where it rests faded at the centre while the layer opens.
    tapObject(11);
    tapObject(11);
    wait(1.0);
    tap(kCentre.x, kCentre.y);
    EXPECT_EQ(g->score, 1100);
    EXPECT_TRUE(isCompletePopupShowing);
    wait(1.1);
    EXPECT_EQ(hostCalls("showInterstitial"), advertsBefore + 1);
    tap(kCentre.x, kCentre.y);
    tap(kReplay.x, kReplay.y);
    EXPECT_EQ(sceneName(), "TillomatHiddenObjects") << "the buttons wait for the layer to open fully";
    wait(1.1);
    EXPECT_EQ(g->completeLayer->getScale(), 1.0f);
    EXPECT_EQ(hostCalls("showInterstitial"), advertsBefore + 1);
    EXPECT_EQ(g->score, 1100);

    // Touches while the layer is up: the play, the back key and the control layer's exit button do nothing.
    // (Object 8 lies under the Levels button.)
    for (int n = 1; n <= Game::ObjectCount; ++n)
        if (n != 8) tapObject(n);
    tap(kCentre.x, kCentre.y);
    backKey();
    tap(60, 620);
    wait(0.5);
    EXPECT_EQ(g->score, 1100);
    EXPECT_EQ(countNodes<ExitPopoupView>(sceneLayer()), 0);
    EXPECT_EQ(hostCalls("showInterstitial"), advertsBefore + 1);

    // More shows the page once per 2 s; Levels twice leaves once, for the chooser.
    tap(kMore.x, kMore.y);
    tap(kMore.x, kMore.y);
    EXPECT_EQ(hostCalls("showMore"), 1);
    wait(2.1);
    tap(kMore.x, kMore.y);
    EXPECT_EQ(hostCalls("showMore"), 2);
    tap(kLevels.x, kLevels.y);
    tap(kLevels.x, kLevels.y);
    tap(kReplay.x, kReplay.y);
    wait(0.6);
    EXPECT_EQ(sceneName(), "ChooseLevelScreen");
    wait(1);
    EXPECT_EQ(sceneName(), "ChooseLevelScreen");
}

TEST_F(HiddenObjectsTest, ReplayStartsAFreshGameAndTheExitPopupReturnsToTheChooser) {
    openGame();
    startPlaying();
    findFirstTen();
    tapObject(11);
    wait(3.1);
    Game* first = game();
    tap(kReplay.x, kReplay.y);
    wait(0.6);
    Game* g = game();
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g, first);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->nextObject, 1);
    EXPECT_TRUE(g->isIntroShowing);
    EXPECT_FALSE(isCompletePopupShowing) << "the control layer's creation clears the gate";

    // The control layer's back key opens the exit popup over the game; yes goes to the chooser.
    startPlaying();
    tapObject(1);
    backKey();
    wait(0.3);
    ASSERT_EQ(countNodes<ExitPopoupView>(sceneLayer()), 1);
    wait(2);
    tapObject(2);
    EXPECT_EQ(g->score, 100) << "no find under the exit popup";
    tap(670, 115);
    wait(0.5);
    EXPECT_EQ(sceneName(), "ChooseLevelScreen");
    EXPECT_EQ(storedWallet(), 80) << "the score is never paid into the wallet";
}

// From the chooser through the intro and all eleven objects to the completion layer and back, on the headless
// driver.
TEST(HiddenObjectsRoad, FromTheChooserToTheCompletionLayerAndBack) {
    std::string finds;
    for (int n = 1; n <= Game::ObjectCount; ++n)
        finds += "tap " + std::to_string(Game::ObjectPoints[n].x) + " " + std::to_string(Game::ObjectPoints[n].y) +
                 "\nwait 2.1\n";
    PlayResult r = play(
        "pref FirstStart bool true\npref isfristtime bool true\npref BOOL_coins int 40\n"
        "wait 6\ntap 690 415\nwait 2.3\n"
        "drag 1000 300 0 300 0.1\ndrag 1000 300 0 300 0.1\nwait 0.2\nhost\n"
        "tap 902 183\nwait 1.1\nstate\nhost\n"
        "wait 1.6\ntap 850 575\nwait 2.1\ntap 726 486\nwait 0.6\nfind FindObject_Objects_1.png\nwait 1.5\n" +
        finds.substr(finds.find("wait 2.1\n") + 9) + "wait 1.1\nhost\ntap 712 259\nwait 0.6\nstate\nstore\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 7u);
    EXPECT_EQ(jsonString(r.lines[1], "scene"), "TillomatHiddenObjects");
    EXPECT_TRUE(jsonBool(r.lines[1], "isHiddenObjectView"));
    // Each "host" answer lists the calls since the one before.
    EXPECT_EQ(countCalls(r.lines[0], "showInterstitial"), 0);
    EXPECT_EQ(countCalls(r.lines[2], "showInterstitial"), 1) << "the chooser asks for one on the way in";
    // The first object, found, has flown to the centre.
    EXPECT_EQ(r.lines[3], "[[512,384]]");
    EXPECT_EQ(countCalls(r.lines[4], "showInterstitial"), 1) << "and the completion layer for one more";
    EXPECT_EQ(jsonString(r.lines[5], "scene"), "ChooseLevelScreen");
    EXPECT_EQ(jsonInt(r.lines[6], "BOOL_coins"), 40);
}
