// The games with falling objects: how their rounds end, what a catch does, and the fallers standing still
// behind the exit popup and the help and going on from exactly where they stood.

#include <cstdio>
#include <string>
#include <vector>

#include "minigames/CandyView.hpp"
#include "minigames/HalloweenBubblePop.hpp"
#include "minigames/HalloweenCandyCatch.hpp"
#include "minigames/RocketShipPlay.hpp"
#include "shell/GameState.hpp"
#include "shell/LevelCompletePopUp.hpp"
#include "tests/minigames/ArcadeFixture.hpp"

class ArcadeFalling : public ArcadeFixture {
protected:
    void SetUp() override {
        ArcadeFixture::SetUp();
        launchWith(0);
    }
    static std::vector<eng::Vec2> positions(const std::vector<eng::Node*>& nodes) {
        std::vector<eng::Vec2> at;
        for (eng::Node* n : nodes) at.push_back(n->getPosition());
        return at;
    }
    std::string resultTitle() const {
        auto* title = arcade()->completePopup->resultTitle;
        return title ? title->getString() : "";
    }
};

TEST_F(ArcadeFalling, CandyRoundsEndByLivesOrByTimeAndPayTheirOwnScore) {
    // Wrong foods only: three cost the icons right to left, the fourth ends the round at once.
    openFromStrip(9);
    closeHelp();
    auto* g = layer<CandyView>();
    steerBag(false);
    ASSERT_TRUE(g->isGameOver);
    EXPECT_EQ(g->livesLeft, 0);
    EXPECT_EQ(GameType, LivesOver);
    for (eng::Sprite* icon : g->lifeIcons) EXPECT_EQ(icon->getOpacity(), 0);
    EXPECT_GT(g->secondsLeft(), 0);
    wait(0.1);
    EXPECT_EQ(resultTitle(), "LIVES OVER!");
    EXPECT_EQ(g->completePopup->coinsLabel->getString(),
              "YOU HAVE COLLECTED " + std::to_string(g->score) + " COINS");
    EXPECT_EQ(TotalBalance, g->score);

    // Candies only: coinpoints stays 0 while the score grows, and the time's end sets it to the score.
    const int wallet = TotalBalance;
    open("CandyView");
    closeHelp();
    g = layer<CandyView>();
    steerBag(true, 20);
    EXPECT_GT(g->score, 0);
    EXPECT_EQ(g->scoreLabel->getString(), std::to_string(g->score));
    EXPECT_EQ(coinpoints, 0);
    steerBag(true);
    ASSERT_TRUE(g->isGameOver);
    EXPECT_EQ(g->livesLeft, 3);
    EXPECT_EQ(coinpoints, g->score);
    wait(1.1);
    EXPECT_EQ(resultTitle(), "TIME'S UP!");
    EXPECT_EQ(TotalBalance, wallet + g->score);
    EXPECT_EQ(storedWallet(), wallet + g->score);
}

TEST_F(ArcadeFalling, HalloweenSweetsCostAPointNeverBelowZeroAndOnlyTheTimeEnds) {
    open("HalloweenCandyCatch");
    auto* g = layer<HalloweenCandyCatch>();
    for (int k = 1; k <= CatchingRules::Fallers; ++k) EXPECT_LE(g->fallers[k]->getTag(), 5) << "the first falls";
    closeHelp();
    steerBag(false, 20);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->scoreLabel->getString(), "SCORE:0000");
    steerBag(true, 8);
    const int candies = g->score;
    ASSERT_GT(candies, 0);
    EXPECT_EQ(g->scoreLabel->getString(), g->rules().scoreText(candies));
    steerBag(false);
    ASSERT_TRUE(g->isGameOver);
    EXPECT_EQ(GameType, TimesUp);
    EXPECT_LT(g->score, candies);
    EXPECT_EQ(coinpoints, g->score);
}

// Behind the exit popup the fallers stand exactly where they were; the popup's no sets them going again.
TEST_F(ArcadeFalling, FallersStandStillBehindTheExitPopupAndResumeOnItsNo) {
    for (const char* game : {"CandyView", "HalloweenCandyCatch", "RocketShipPlay"}) {
        SCOPED_TRACE(game);
        open(game);
        closeHelp();
        tap({512, 384});  // the rocket's Play; nothing in the catching games
        wait(3);
        ArcadeGame* g = arcade();
        ASSERT_FALSE(g->falling.empty());
        backKey();
        ASSERT_TRUE(exitPopupShown());
        const auto held = positions(g->falling);
        const int seconds = g->secondsLeft();
        wait(2);
        EXPECT_EQ(positions(g->falling), held);
        EXPECT_EQ(g->secondsLeft(), seconds);
        tap({910, 115});  // no
        EXPECT_FALSE(exitPopupShown());
        wait(0.5);
        EXPECT_NE(positions(g->falling), held);
        for (eng::Node* n : g->falling) EXPECT_FALSE(n->isPaused());
    }
}

TEST_F(ArcadeFalling, TheHelpButtonHoldsTheFallersUntilItsCloseTarget) {
    openFromStrip(9);
    closeHelp();
    wait(3);
    ArcadeGame* g = arcade();
    tap(g->helpButton->getPosition());
    wait(0.6);
    const auto held = positions(g->falling);
    wait(1);
    EXPECT_EQ(positions(g->falling), held);
    tap({855, 613});
    wait(0.3);
    EXPECT_NE(positions(g->falling), held);
}

// The last second still pops; once the countdown reads 0 a tap scores nothing, so no coin carries over.
TEST_F(ArcadeFalling, BubblesPayHalfAndATapAfterTheTimeIsUpScoresNothing) {
    open("HalloweenBubblePop");
    auto* g = layer<HalloweenBubblePop>();
    closeHelp();
    wait(3);
    EXPECT_FALSE(g->isTimerStarted()) << "no countdown before the first pop";
    int popped = popBubbles(0.1);
    ASSERT_EQ(popped, 1);
    EXPECT_TRUE(g->isTimerStarted());
    while (g->secondsLeft() > 1) popped += popBubbles(0.5);
    popped += popBubbles(0.4, 5);
    ASSERT_EQ(g->secondsLeft(), 1);
    ASSERT_FALSE(g->isGameOver);
    EXPECT_EQ(coinpoints, popped);
    char shown[24];
    std::snprintf(shown, sizeof shown, "SCORE:%04d", popped);
    EXPECT_EQ(g->scoreLabel->getString(), shown) << "the full count during play";
    for (int i = 0; i < 60 && !g->isGameOver; ++i) frame();
    ASSERT_TRUE(g->isGameOver);
    const int paid = popped / 2;
    EXPECT_EQ(coinpoints, paid);
    for (int k = 1; k <= HalloweenBubblePop::Bubbles; ++k) tap(g->bubbles[k]->getPosition());
    EXPECT_EQ(coinpoints, paid);
    wait(1.1);
    EXPECT_EQ(g->completePopup->coinsLabel->getString(), "YOU HAVE COLLECTED " + std::to_string(paid) + " COINS");
    EXPECT_EQ(TotalBalance, paid);
    EXPECT_EQ(coinpoints, 0);
}

TEST_F(ArcadeFalling, RocketStartsWithPlayAndLosesItsLivesToMeteorites) {
    openFromStrip(6);
    auto* g = layer<RocketShipPlay>();
    wait(1.2);
    tap({512, 384});  // under the help that opened by itself
    EXPECT_FALSE(g->isTimerStarted());
    EXPECT_EQ(g->timeLabel->getString(), "0:30");
    closeHelp();
    wait(2);
    EXPECT_FALSE(g->isTimerStarted()) << "the countdown waits for Play";
    tap({512, 384});
    EXPECT_TRUE(g->isTimerStarted());
    wait(1.1);
    EXPECT_EQ(g->timeLabel->getString(), "0:29");

    // The help holds the drops and the countdown; the exit popup's no sets the drops going, not the clock.
    wait(2);
    tap(g->helpButton->getPosition());
    wait(0.6);
    const int seconds = g->secondsLeft();
    backKey();
    tap({910, 115});
    const eng::Vec2 at = g->fallingObjects[1]->getPosition();
    wait(1);
    EXPECT_NE(g->fallingObjects[1]->getPosition(), at);
    EXPECT_EQ(g->secondsLeft(), seconds);
    tap({855, 613});
    wait(1.1);
    EXPECT_LT(g->secondsLeft(), seconds);

    flyRocket(false);
    ASSERT_TRUE(g->isGameOver);
    EXPECT_EQ(g->livesLeft, 0);
    EXPECT_EQ(g->livesLabel->getString(), "0");
    EXPECT_GT(g->secondsLeft(), 0);
    EXPECT_EQ(g->rocket->getOpacity(), 0) << "exploded";
    const int won = coinpoints;
    wait(2.1);
    EXPECT_EQ(resultTitle(), "LIVES OVER!");
    EXPECT_EQ(TotalBalance, won);
}
