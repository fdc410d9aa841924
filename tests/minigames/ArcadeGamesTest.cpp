// The arcade games played from the mini-game strip (the two that no menu reaches opened by their class): each scores by
// its own moves, ends by its own rule and pays its coins once; after the end nothing moves the round again.

#include <string>

#include "minigames/ArrowThrowPlay.hpp"
#include "minigames/BubbleGumContestPlay.hpp"
#include "minigames/GunShootPlay.hpp"
#include "minigames/MouthShootPlay.hpp"
#include "minigames/WhackAMolePlay.hpp"
#include "shell/GameState.hpp"
#include "shell/LevelCompletePopUp.hpp"
#include "tests/minigames/ArcadeFixture.hpp"

class ArcadeGames : public ArcadeFixture {
protected:
    // Holds the aim at the top row's bullseye height and fires at each bullseye passing, then the middle row's,
    // until the ten shots are used.
    void playGallery() {
        auto* g = layer<GunShootPlay>();
        hold({890, 178}, 0.3);  // up: the aim rises from 384 to 444
        auto fireOnBullseyes = [&](int first, int last) {
            for (int frames = 0; frames < 60 * 40 && g->shotsLeft > 10 - last; ++frames) {
                for (int k = first; k <= last; ++k) {
                    eng::Sprite* t = g->targets[k];
                    if (t->getTag() == k &&
                        GunShootRules::bullseye(t->getBoundingBox(), GunShootRules::rowOf(k).mirrored)
                            .containsPoint(g->aim->getPosition())) {
                        tap({890, 115});
                        break;
                    }
                }
                frame();
            }
        };
        fireOnBullseyes(1, 5);
        hold({890, 51}, 0.64);  // down to 316, the middle row
        fireOnBullseyes(6, 10);
    }

    // Ten arrows fired at the turning wheel from where the aim starts.
    void fireArrow() { tap({890, 115}); }
    void playWheel() {
        for (int arrow = 0; arrow < 10; ++arrow) {
            fireArrow();
            wait(1.9);
        }
    }

    // Ten balls taken at the throwing spot, once each has rolled there, and let go over a mouth.
    void throwBallIntoAMouth() {
        wait(1.6);
        fling(MouthShootRules::ThrowingSpot, MouthShootRules::MouthPoints[0]);
    }
    void playClown() {
        for (int ball = 0; ball < 10; ++ball) {
            throwBallIntoAMouth();
            wait(1.3);
        }
    }

    // Every raised animal of the shown kind hit until the time is up.
    void playAnimals() {
        auto* g = layer<WhackAMolePlay>();
        for (int frames = 0; frames < 60 * 45 && !g->isGameOver; ++frames) {
            if (eng::Sprite* a = raisedShownAnimal(g)) tap(a->getPosition());
            frame();
        }
    }

    // Gum fed to each asking child and the bubble stopped in the good band, until the time is up.
    void playGum() {
        auto* g = layer<BubbleGumContestPlay>();
        for (int round = 0; round < 40 && !g->isGameOver; ++round) {
            const int k = g->selectedKid;
            fling(BubbleGumRules::BowlAt, BubbleGumRules::MouthPoints[k - 1]);
            wait(1.1);
            for (int i = 0; i < 120 && !g->isGameOver; ++i) {
                const float p = g->gauges[k]->getPercentage();
                if (p >= 48 && p <= 58) {
                    tap(BubbleGumRules::KidPoints[k - 1]);
                    break;
                }
                frame();
            }
            wait(1.1);
        }
    }

    struct GameCase {
        int icon;
        const char* className;
        void (ArcadeGames::*play)();
        const char* title;
        int leastWon;
    };
    static constexpr GameCase Games[] = {
        {1, "GunShootPlay", &ArcadeGames::playGallery, "NO SHOTS REMAINING!", 100},
        {2, "ArrowThrowPlay", &ArcadeGames::playWheel, "GAME OVER!", 0},
        {3, "MouthShootPlay", &ArcadeGames::playClown, "GAME OVER!", 100},
        {4, "WhackAMolePlay", &ArcadeGames::playAnimals, "TIME'S UP!", 20},
        {5, "FruitCutPlay", &ArcadeGames::cutThenBombs, "LIVES OVER!", 10},
        {6, "RocketShipPlay", &ArcadeGames::flyToCoins, "TIME'S UP!", 20},
        {7, "BubbleGumContestPlay", &ArcadeGames::playGum, "TIME'S UP!", 20},
        {8, "DuckHuntingPlay", &ArcadeGames::catchAllDucks, "GAME OVER!", 50},
        {9, "CandyView", &ArcadeGames::catchCandies, "TIME'S UP!", 10},
        // Games no menu reaches (icon 0) are opened by their class.
        {0, "HalloweenCandyCatch", &ArcadeGames::catchCandies, "TIME'S UP!", 5},
        {0, "HalloweenBubblePop", &ArcadeGames::popUntilTheEnd, "TIME'S UP!", 20},
    };

    // Games whose last throw can land behind an exit popup.
    struct Throw {
        int icon;
        void (ArcadeGames::*throwOne)();
        double between;
    };
    static constexpr Throw LastThrows[] = {
        {2, &ArcadeGames::fireArrow, 1.9},
        {3, &ArcadeGames::throwBallIntoAMouth, 1.3},
    };

    // Paths after the end that might move the round again.
    void helpOpenedAndClosed() {
        tap(arcade()->helpButton->getPosition());
        wait(0.6);
        tap({855, 613});
    }
    void backButton() { tap({60, 620}); }
    void backKeyOnly() { backKey(); }
    void backKeyThenNo() {
        backKey();
        wait(0.2);
        tap({910, 115});  // where the exit popup's no would be
    }
    struct Path {
        const char* name;
        void (ArcadeGames::*run)();
    };
    static constexpr Path Paths[] = {
        {"help opened and closed", &ArcadeGames::helpOpenedAndClosed},
        {"back button", &ArcadeGames::backButton},
        {"back key", &ArcadeGames::backKeyOnly},
        {"back key, then the exit popup's no", &ArcadeGames::backKeyThenNo},
    };

    // Plays the round to its end and waits for the result popup; the coins won.
    int playToTheEnd(const GameCase& c) {
        if (c.icon > 0)
            openFromStrip(c.icon);
        else
            open(c.className);
        EXPECT_EQ(sceneName(), c.className);
        EXPECT_EQ(coinpoints, 0) << "every round starts from 0";
        closeHelp();
        (this->*c.play)();
        EXPECT_TRUE(arcade()->isGameOver);
        const int won = coinpoints;
        wait(2.1);
        return won;
    }
};

TEST_F(ArcadeGames, EachGameScoresEndsByItsRuleAndPaysOnce) {
    launchWith(100);
    int wallet = 100;
    for (const GameCase& c : Games) {
        SCOPED_TRACE(c.className);
        const int won = playToTheEnd(c);
        EXPECT_GE(won, c.leastWon);
        wallet += won;
        EXPECT_EQ(TotalBalance, wallet);
        EXPECT_EQ(storedWallet(), wallet);
        EXPECT_EQ(coinpoints, 0);
        LevelCompletePopUp* result = arcade()->completePopup;
        ASSERT_NE(result->resultTitle, nullptr);
        EXPECT_EQ(result->resultTitle->getString(), c.title);
        EXPECT_EQ(result->coinsLabel->getString(), "YOU HAVE COLLECTED " + std::to_string(won) + " COINS");
        wait(5);
        EXPECT_EQ(TotalBalance, wallet) << "paid once";
    }
}

TEST_F(ArcadeGames, TheResultLeadsToAnotherGameOrTheSameAgain) {
    launchWith(0);
    openFromStrip(2);
    closeHelp();
    playWheel();
    wait(2.6);
    tap({512, 235});  // play again
    wait(0.6);
    EXPECT_EQ(sceneName(), "ArrowThrowPlay");
    EXPECT_FALSE(arcade()->isGameOver);
    closeHelp();
    playWheel();
    wait(2.6);
    tap({680, 165});  // another game
    wait(0.6);
    EXPECT_EQ(sceneName(), "MiniGamesLevelScreen");
}

// After the end: a path that might move the round again, and nothing it may move.
TEST_F(ArcadeGames, TheEndIsFinal) {
    launchWith(0);
    for (const GameCase& c : Games) {
        for (const Path& path : Paths) {
            SCOPED_TRACE(std::string(c.className) + ": " + path.name);
            playToTheEnd(c);
            ArcadeGame* g = arcade();
            const int wallet = TotalBalance;
            const int seconds = g->secondsLeft();
            (this->*path.run)();
            wait(3);
            EXPECT_FALSE(exitPopupShown());
            EXPECT_FALSE(isExitShow);
            EXPECT_EQ(g->secondsLeft(), seconds);
            EXPECT_FALSE(g->countdown && g->countdown->isRunning());
            EXPECT_EQ(TotalBalance, wallet);
            EXPECT_EQ(storedWallet(), wallet);
            EXPECT_EQ(coinpoints, 0);
            EXPECT_EQ(sceneName(), c.className);
        }
    }
}

// A last throw still in the air when the exit popup opens ends the round behind it; the popup's no then resumes
// nothing, and the result pays once.
TEST_F(ArcadeGames, ARoundEndingBehindTheExitPopupStaysEnded) {
    launchWith(0);
    for (const Throw& c : LastThrows) {
        SCOPED_TRACE(c.icon);
        openFromStrip(c.icon);
        closeHelp();
        for (int n = 1; n <= 10; ++n) {
            (this->*c.throwOne)();
            if (n < 10) wait(c.between);
        }
        const int wallet = TotalBalance;
        backKey();
        EXPECT_TRUE(exitPopupShown());
        wait(3.5);
        ASSERT_TRUE(arcade()->isGameOver);
        const int paid = TotalBalance;
        EXPECT_EQ(coinpoints, 0);
        EXPECT_EQ(arcade()->completePopup->coinsLabel->getString(),
                  "YOU HAVE COLLECTED " + std::to_string(paid - wallet) + " COINS");
        tap({910, 115});
        wait(3);
        EXPECT_FALSE(exitPopupShown());
        EXPECT_FALSE(arcade()->countdown && arcade()->countdown->isRunning());
        EXPECT_EQ(TotalBalance, paid);
        EXPECT_EQ(storedWallet(), paid);
    }
}
