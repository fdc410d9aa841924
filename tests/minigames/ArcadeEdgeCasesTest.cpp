// Edge cases of the five games that a child meets: what uses a shot, an arrow or a ball and what does not,
// counters and coins at 0, and the moves that must do nothing.

#include "engine/Action.hpp"
#include "minigames/ArrowThrowPlay.hpp"
#include "minigames/BubbleGumContestPlay.hpp"
#include "minigames/GunShootPlay.hpp"
#include "minigames/MouthShootPlay.hpp"
#include "minigames/WhackAMolePlay.hpp"
#include "shell/GameState.hpp"
#include "shell/LevelCompletePopUp.hpp"
#include "tests/minigames/ArcadeFixture.hpp"

class ArcadeEdges : public ArcadeFixture {
protected:
    void SetUp() override {
        ArcadeFixture::SetUp();
        launchWith(0);
    }
};

TEST_F(ArcadeEdges, GalleryShotsThatMeetNoTargetAreFreeAndTheAimStopsAtItsBounds) {
    openFromStrip(1);
    closeHelp();
    auto* g = layer<GunShootPlay>();
    tap({890, 115});  // the targets have not reached the aim yet
    EXPECT_EQ(g->shotsLeft, 10);
    EXPECT_TRUE(played("GunSound.mp3"));
    hold({890, 178}, 2);
    EXPECT_EQ(g->aim->getPositionY(), 516);
    hold({825, 115}, 3);
    EXPECT_EQ(g->aim->getPositionX(), 140);

    // A second finger on another arrow leaves no direction held once the first finger lets go.
    down(955, 115, 0);
    wait(0.2);
    down(890, 51, 1);
    up(955, 115, 0);
    const eng::Vec2 resting = g->aim->getPosition();
    hold({890, 115}, 1);  // fire held down
    EXPECT_EQ(g->aim->getPosition(), resting);
    up(890, 51, 1);
}

TEST_F(ArcadeEdges, GalleryLastShotThroughTwoTargetsLeavesZeroShotsAndEndsOnce) {
    openFromStrip(1);
    closeHelp();
    auto* g = layer<GunShootPlay>();
    g->shotsLeft = 1;
    for (int k : {1, 11}) {  // two targets stopped on top of each other under the aim, outer rings first
        g->targets[k]->stopAllActions();
        g->targets[k]->setPosition(g->aim->getPosition() + eng::Vec2(40, 50));
    }
    tap({890, 115});
    EXPECT_EQ(g->shotsLeft, 0);
    EXPECT_EQ(g->shotsLabel->getString(), "SHOTS REMAINING = 0");
    EXPECT_EQ(coinpoints, 0) << "two outer rings at 0 coins";
    EXPECT_TRUE(g->isGameOver);
    EXPECT_EQ(GameType, NoShotsRemaining);
    wait(2.1);
    EXPECT_EQ(g->completePopup->resultTitle->getString(), "NO SHOTS REMAINING!");
    EXPECT_EQ(storedWallet(), 0);
}

TEST_F(ArcadeEdges, WheelFireWhileTheNextArrowComesDoesNothing) {
    openFromStrip(2);
    closeHelp();
    auto* g = layer<ArrowThrowPlay>();
    tap({890, 115});
    wait(0.9);  // the first arrow has landed; the second is on its way
    EXPECT_EQ(g->currentArrow, 2);
    tap({890, 115});
    EXPECT_EQ(g->arrows[2]->getTag(), 2);
    wait(1.1);
    tap({890, 115});
    wait(0.9);
    EXPECT_EQ(g->arrows[2]->getTag(), -1);
    EXPECT_EQ(g->currentArrow, 3);
}

TEST_F(ArcadeEdges, ClownReleaseWithoutTheBallDoesNothingAndAMissAtZeroStaysZero) {
    openFromStrip(3);
    closeHelp();
    auto* g = layer<MouthShootPlay>();
    wait(1);
    fling({700, 600}, MouthShootRules::MouthPoints[0]);  // not from the ball
    wait(2);
    EXPECT_EQ(g->balls[1]->getTag(), 1);
    tap(MouthShootRules::ThrowingSpot);  // taken and let go on itself: a miss
    wait(2.1);
    EXPECT_EQ(g->balls[1]->getTag(), -1);
    EXPECT_EQ(coinpoints, 0);
    EXPECT_EQ(g->coinLabel->getString(), "0000");
    EXPECT_EQ(g->currentBall, 2);
}

TEST_F(ArcadeEdges, AnimalsRisingOrSinkingCannotBeHitAndStartNothing) {
    openFromStrip(4);
    closeHelp();
    auto* g = layer<WhackAMolePlay>();
    for (int frames = 0; frames < 600; ++frames) {
        for (int k = 1; k <= WhackAMoleRules::Holes; ++k) {
            eng::Sprite* a = g->animals[k];
            if (a->getOpacity() == WhackAMoleRules::Moving && a->getNumberOfRunningActions() == 2) {
                tap(a->getPosition());
                EXPECT_FALSE(g->isTimerStarted());
                EXPECT_EQ(coinpoints, 0);
                return;
            }
        }
        frame();
    }
    FAIL() << "no animal rose";
}

TEST_F(ArcadeEdges, GumNeverAsksTheSameChildTwiceAndADropOutsideCostsNothing) {
    openFromStrip(7);
    closeHelp();
    auto* g = layer<BubbleGumContestPlay>();
    fling(BubbleGumRules::BowlAt, {900, 650});
    EXPECT_FALSE(g->isTimerStarted());
    EXPECT_EQ(g->gumPiece->getPosition(), FarAwayPosition);
    for (int round = 0; round < 6; ++round) {
        const int k = g->selectedKid;
        fling(BubbleGumRules::BowlAt, BubbleGumRules::MouthPoints[k - 1]);
        wait(1.2);
        EXPECT_TRUE(g->isTimerStarted());
        tap(BubbleGumRules::KidPoints[k - 1]);
        wait(1.1);
        EXPECT_NE(g->selectedKid, k);
    }
}
