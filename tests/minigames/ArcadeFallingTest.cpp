// The games of things that fall, fly or drift (catching, rocket, fruit, bubbles): how their rounds end, what a
// catch, a strike or a pop does, and the fallers standing still behind the exit popup and the help and going on
// from exactly where they stood.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "minigames/CandyView.hpp"
#include "minigames/FruitCutPlay.hpp"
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
    // Wrong foods only: three take the three life icons, the fourth ends the round at once.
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
    EXPECT_EQ(g->completePopup->coinsLabel->getString(), "YOU HAVE COLLECTED " + std::to_string(g->score) + " COINS");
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

// Behind the exit popup the fallers stand exactly where they were; the popup's no sets them going again, its yes
// leaves.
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
        // Its yes leaves from behind whatever it held.
        backKey();
        tap({670, 115});
        wait(0.5);
        EXPECT_NE(sceneName(), game);
        EXPECT_EQ(coinpoints, 0);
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

// Fruits held in place for a strike: busy with a long wait, so the re-roll leaves them where they are.
static void holdAt(eng::Sprite* f, eng::Vec2 p, int kind) {
    f->stopAllActions();
    f->setTag(kind);
    f->setOpacity(255);
    f->setPosition(p);
    f->runAction(eng::DelayTime::create(30));
}

TEST_F(ArcadeFalling, FruitSwipesCutEveryFruitTheyCrossAndABombCostsALifeEvenAtZeroCoins) {
    open("FruitCutPlay");
    auto* g = layer<FruitCutPlay>();
    for (eng::Sprite* f : g->fruits) EXPECT_NE(f->getTag(), FruitCutRules::Bomb) << "the first set holds no bombs";
    closeHelp();
    for (eng::Sprite* f : g->fruits) holdAt(f, {2000, 2000}, 1);  // the rest out of the way
    holdAt(g->fruits[30], {512, 300}, FruitCutRules::Bomb);
    tap({512, 300});
    EXPECT_EQ(g->livesLeft, 2);
    EXPECT_EQ(coinpoints, 0);
    EXPECT_EQ(g->coinLabel->getString(), "0000");
    tap({512, 300});  // exploding: it cannot be struck again
    EXPECT_EQ(g->livesLeft, 2);
    wait(1.1);
    EXPECT_EQ(g->lifeIcons[2]->getScale(), 0) << "the right icon goes first";
    EXPECT_EQ(g->lifeIcons[1]->getScale(), 1);

    for (int i : {31, 32, 33}) holdAt(g->fruits[i], {300.0f + 200 * (i - 31), 450}, 1 + i % 12);
    drag({200, 450}, {800, 450}, 0.3f);
    EXPECT_EQ(coinpoints, 3 * FruitCutRules::pointsPerFruit);
    for (int i : {31, 32, 33}) EXPECT_EQ(g->fruits[i]->getOpacity(), 0);
    tap({300, 450});  // a cut fruit flies on unseen and cannot be cut again
    EXPECT_EQ(coinpoints, 6);

    // The exit popup stops nothing: the fruits fly on behind it.
    for (eng::Sprite* f : g->fruits) f->stopAllActions();
    wait(3);
    backKey();
    ASSERT_TRUE(exitPopupShown());
    std::vector<eng::Node*> flying;
    for (eng::Sprite* f : g->fruits)
        if (f->getPositionY() > 0 && f->getPositionY() < 768) flying.push_back(f);
    const auto before = positions(flying);
    wait(0.2);
    ASSERT_FALSE(flying.empty());
    EXPECT_NE(positions(flying), before);
}

// The catching games start their clock 6.5 s after they open, whatever the child does; behind the exit popup it
// starts standing still.
TEST_F(ArcadeFalling, TheCandyClockStartsOnItsOwnButNotBehindTheExitPopup) {
    openFromStrip(9);
    ArcadeGame* g = arcade();
    wait(5);
    EXPECT_FALSE(g->isTimerStarted());
    backKey();
    wait(3);
    EXPECT_TRUE(g->isTimerStarted());
    EXPECT_EQ(g->secondsLeft(), 45);
    tap({910, 115});
    wait(1.1);
    EXPECT_EQ(g->secondsLeft(), 44);
}

// No menu leads to the two Halloween games; the driver's open does, and each names itself the current game.
TEST_F(ArcadeFalling, TheHalloweenGamesOpenOnTheDriver) {
    for (const char* game : {"HalloweenCandyCatch", "HalloweenBubblePop"}) {
        const std::vector<std::string> out = run(std::string("open ") + game + "\nwait 1\nstate");
        ASSERT_FALSE(out.empty());
        EXPECT_NE(out.back().find(std::string("\"scene\":\"") + game + "\""), std::string::npos) << out.back();
        EXPECT_NE(out.back().find("\"coinpoints\":0"), std::string::npos);
    }
    EXPECT_EQ(WhichMiniGameSelected, 11);
}
