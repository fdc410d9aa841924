// The duck crane: the hook catches only while a finger is down, a catch holds every touch until the crane is
// back, and the round ends by the clock unless all ten ducks are caught first.

#include "minigames/DuckHuntingPlay.hpp"
#include "shell/GameState.hpp"
#include "shell/LevelCompletePopUp.hpp"
#include "tests/minigames/ArcadeFixture.hpp"

class DuckCrane : public ArcadeFixture {
protected:
    void SetUp() override {
        ArcadeFixture::SetUp();
        launchWith(0);
        openFromStrip(8);
        g = layer<DuckHuntingPlay>();
        ASSERT_NE(g, nullptr);
        closeHelp();
    }
    // Duck k held still with its head under the hook.
    void duckUnderTheHook(int k) {
        for (eng::Sprite* s : {g->ducks[k], g->duckHeads[k]}) {
            s->stopAllActions();
            s->setPosition(g->hook->getPosition());
        }
    }
    DuckHuntingPlay* g = nullptr;
};

TEST_F(DuckCrane, AStillHookCatchesOnlyWhileAFingerIsDownAndTheCatchHoldsTouches) {
    duckUnderTheHook(1);
    wait(0.5);
    EXPECT_EQ(g->ducks[1]->getTag(), 1) << "no finger, no hook tick";
    EXPECT_FALSE(g->isTimerStarted());
    down(800, 650);  // away from every button
    frame();
    EXPECT_EQ(g->ducks[1]->getTag(), DuckHuntingRules::Caught);
    EXPECT_TRUE(g->isCatching);
    EXPECT_TRUE(g->isTimerStarted()) << "the first catch starts the clock";
    EXPECT_EQ(coinpoints, DuckHuntingRules::pointsPerCatch);
    EXPECT_EQ(g->coinLabel->getString(), "0005");
    up(800, 650);

    // During the crane's trip an arrow, the back button and the help button do nothing.
    wait(1.6);
    const eng::Vec2 hook = g->hook->getPosition();
    hold({600, 185}, 0.3);
    tap({60, 620});
    tap({77, 75});
    EXPECT_FALSE(exitPopupShown());
    EXPECT_EQ(g->helpPanel->getScale(), 0);
    EXPECT_NE(g->hook->getPosition(), hook) << "the crane goes home by itself";
    wait(1);
    EXPECT_FALSE(g->isCatching);
    EXPECT_EQ(g->hook->getPosition(), eng::Vec2(105, 453));
    EXPECT_EQ(g->activeDucks, DuckHuntingRules::StartingDucks + 1) << "a new duck has joined";
    hold({600, 185}, 0.5);
    EXPECT_LT(g->hook->getPositionX(), 105);
}

TEST_F(DuckCrane, TheClockEndsTheRoundWhenDucksAreLeft) {
    craneDucks(2);
    wait(3);
    ASSERT_FALSE(g->isGameOver);
    EXPECT_EQ(coinpoints, 2 * DuckHuntingRules::pointsPerCatch);
    wait(DuckHuntingRules::Seconds);
    ASSERT_TRUE(g->isGameOver);
    EXPECT_EQ(GameType, TimesUp);
    wait(2.1);
    EXPECT_EQ(g->completePopup->resultTitle->getString(), "TIME'S UP!");
    EXPECT_EQ(TotalBalance, 10);
    // The ducks swim on under the result; the hook stays.
    const eng::Vec2 duck = g->ducks[g->activeDucks]->getPosition();
    wait(1);
    EXPECT_NE(g->ducks[g->activeDucks]->getPosition(), duck);
}
