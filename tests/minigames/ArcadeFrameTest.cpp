// The arcade frame's pauses, played on a timed game: the countdown stands still behind the help and the exit
// popup, the popup's no resumes only what it paused, and the coins of a running round survive the no and are
// lost on the yes.

#include "minigames/WhackAMolePlay.hpp"
#include "shell/GameState.hpp"
#include "tests/minigames/ArcadeFixture.hpp"

class ArcadeFrame : public ArcadeFixture {
protected:
    // Hits the first raised animal of the shown kind (the countdown starts with it).
    void hitShownAnimal() {
        auto* g = layer<WhackAMolePlay>();
        for (int frames = 0; frames < 60 * 20; ++frames) {
            if (eng::Sprite* a = raisedShownAnimal(g)) {
                tap(a->getPosition());
                return;
            }
            frame();
        }
        FAIL() << "no shown animal came up";
    }
    // The seconds left do not change over the wait.
    void expectStill(double seconds) {
        const int before = arcade()->secondsLeft();
        wait(seconds);
        EXPECT_EQ(arcade()->secondsLeft(), before);
    }
    void expectCounting(double seconds) {
        const int before = arcade()->secondsLeft();
        wait(seconds);
        EXPECT_LT(arcade()->secondsLeft(), before);
    }
    void openHelp() {
        tap({970, 500});
        wait(0.6);
    }
};

TEST_F(ArcadeFrame, TheCountdownStandsStillBehindTheHelpAndTheExitPopup) {
    launchWith(0);
    openFromStrip(4);
    expectStill(1.5);  // the help opening by itself holds play touches and starts nothing
    closeHelp();
    expectStill(2);  // no hit yet
    hitShownAnimal();
    expectCounting(2);

    openHelp();
    expectStill(2);
    closeHelp();
    expectCounting(2);

    backKey();
    EXPECT_TRUE(exitPopupShown());
    backKey();  // a second back key opens no second popup
    expectStill(2);
    tap({910, 115});  // no
    EXPECT_FALSE(exitPopupShown());
    expectCounting(2);

    // Back while the help is open: the no leaves the clock to the help's close.
    openHelp();
    backKey();
    tap({910, 115});
    expectStill(2);
    closeHelp();
    expectCounting(2);
}

TEST_F(ArcadeFrame, CoinsSurviveTheExitPopupsNoAndAreLostOnItsYes) {
    launchWith(50);
    openFromStrip(4);
    closeHelp();
    hitShownAnimal();
    EXPECT_EQ(coinpoints, 5);
    EXPECT_EQ(arcade()->coinLabel->getString(), "0005");
    tap({60, 620});  // the game's own back button
    wait(0.4);
    tap({910, 115});
    EXPECT_EQ(coinpoints, 5);
    backKey();
    tap({670, 115});  // yes
    wait(0.5);
    EXPECT_EQ(sceneName(), "MiniGamesLevelScreen");
    EXPECT_EQ(coinpoints, 0);
    EXPECT_FALSE(isFromMiniGames);
    EXPECT_EQ(TotalBalance, 50);
    EXPECT_EQ(storedWallet(), 50);
}

// A game limited by a count takes play touches while its help panel still grows; once the panel is fully open
// only its close target answers.
TEST_F(ArcadeFrame, ACountGamePlaysWhileItsHelpGrowsButNotOnceItIsOpen) {
    launchWith(0);
    open("GunShootPlay");
    wait(0.6);
    ASSERT_GT(arcade()->helpPanel->getScale(), 0);
    ASSERT_FALSE(arcade()->helpPanel->isOpen());
    tap({890, 115});
    EXPECT_TRUE(played("GunSound.mp3"));
    wait(0.6);
    ASSERT_TRUE(arcade()->helpPanel->isOpen());
    audio().records.clear();
    tap({890, 115});
    tap({60, 620});
    EXPECT_FALSE(played("GunSound.mp3"));
    EXPECT_FALSE(exitPopupShown());
}
