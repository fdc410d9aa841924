// The task frame's help panel and start, and the moves of each task that change nothing: a wrong piece, a wrong
// tool, a bread over the wrong bag, a finger between two dispensers.

#include <cmath>

#include "engine/Label.hpp"
#include "mall/MallCustomers.hpp"
#include "mall/SuperMallBakeryView.hpp"
#include "mall/SuperMallCandyPacking.hpp"
#include "mall/SuperMallClothView.hpp"
#include "mall/SuperMallToolsView.hpp"
#include "shell/GameState.hpp"
#include "shell/Toolkit.hpp"
#include "tests/mall/MallPlay.hpp"

namespace {

// Each test opens one customer's task in the state the hub would leave, then makes its moves by
// touch and reads the layer's own fields.
class MallTasks : public MallPlay {
protected:
    // Customers count from 1 and the table from 0, so k = 3 reads MallCustomers[2]. T has to fit
    // the class named there; the tests assert the result is not null before using it.
    template <class T>
    T* openTask(int k) {
        openAsServed(k, MallCustomers[k - 1].taskClass);
        return layer<T>();
    }
    // Looks at direct children only, so a sprite nested deeper is not counted.
    int childrenNamed(eng::Node* parent, const std::string& name) {
        int n = 0;
        for (eng::Node* c : parent->getChildren())
            if (c->getName() == name) ++n;
        return n;
    }
};

// Walks all five tasks through one help cycle: a tap at 1.0 s comes too early, at 1.6 s the panel
// is open, and after the closing tap it still shows at 0.5 s but is shut by 1.05 s. Play may start
// only once isHelpShowing is false.
TEST_F(MallTasks, TheHelpPanelClosesOnlyWhenFullyOpenAndThePlayStartsWhenItHasClosed) {
    const char* instructions[] = {"Drag And Drop The Bread in The Correct Paperbag for Scanning",
                                  "Tap On The Machine To Fill Candy In Plastic Bag",
                                  "Tap on cloth Which is showing in thinking popup",
                                  "Tap on the tool which customer wants", "Collect Fruit which customer want"};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(MallCustomers[k - 1].taskClass);
        // Asks for the frame type the tasks share, so one loop can check all five.
        auto* task = openTask<MallTaskFrame>(k);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->helpPanel->helpText->getString(), instructions[k - 1]);
        wait(1.0);
        tap(850, 575);  // still opening
        wait(0.6);
        ASSERT_TRUE(task->helpPanel->isOpen());
        EXPECT_TRUE(played("pop_up_open.mp3"));
        // The five texts differ, so a count of 1 cannot include speech from an earlier round.
        EXPECT_EQ(hostCalls("PlayTextToSpeech", instructions[k - 1]), 1);
        tap(700, 300);  // not the close target
        EXPECT_FLOAT_EQ(task->helpPanel->getScale(), 1);
        tap(850, 575);
        wait(0.5);
        tap(850, 575);  // closing: nothing more
        EXPECT_TRUE(task->isHelpShowing);
        wait(0.55);
        EXPECT_FALSE(task->isHelpShowing);
        EXPECT_TRUE(task->helpPanel->isShut());
    }
}

// The first wait runs with the help still open, so the belt must move without any play. Timed from
// closeHelp's return, no bread is out at 1.45 s, two are at 1.55 s, and the first bag has come by
// 4.05 s.
TEST_F(MallTasks, TheBakeryBeltsMoveUnderTheHelpButBreadsComeOnlyAfterItHasClosed) {
    auto* bakery = openTask<SuperMallBakeryView>(1);
    ASSERT_NE(bakery, nullptr);
    const float beltX = bakery->middleBelt[0]->getPositionX();
    wait(1.6);
    EXPECT_GT(bakery->middleBelt[0]->getPositionX(), beltX);
    closeHelp();
    wait(1.45);
    EXPECT_EQ(childrenNamed(bakery, "BREAD"), 0);
    wait(0.1);
    EXPECT_EQ(childrenNamed(bakery, "BREAD"), 2);
    EXPECT_EQ(childrenNamed(bakery, "BAG"), 0);
    wait(2.5);
    EXPECT_EQ(childrenNamed(bakery, "BAG"), 1);
}

TEST_F(MallTasks, ABreadOverABagOfAnotherKindStaysInTheFingerAndIsLostWhenLetGo) {
    auto* bakery = openTask<SuperMallBakeryView>(1);
    ASSERT_NE(bakery, nullptr);
    closeHelp();
    // Stops the game's own spawning so that only the two sprites made below can meet. The first
    // bread comes later than 1.45 s after the help closes, so none is on the belt yet.
    bakery->unschedule("SpawnObjects");
    bakery->unschedule("SpawnBag");
    eng::Sprite* bread = createSprite(bakery, "BakeryView_Bread_2.png", 1, 1, {300, 305.5f});
    bread->setName("BREAD");
    // Name and tag are set as on a spawned bread: the tag is the kind, here 2 against the bag's 3,
    // so the pair must not match.
    bread->setTag(2);
    eng::Sprite* bag = createSprite(bakery, "BakeryView_Bag_3.png", 1, 1, {300, 114});
    bag->setName("BAG");
    bag->setTag(3);
    drag(bread->getPosition(), bag->getPosition(), 0.2f);
    EXPECT_EQ(bag->getTag(), 3) << "the bag stays empty";
    EXPECT_EQ(bakery->draggedBread, nullptr);
    EXPECT_FALSE(bread->isVisible()) << "the picked bread is lost";
}

// The finger stays down throughout: it first rests in the gap for a second, then slides onto a
// dispenser, which must start the drops without a new touch.
TEST_F(MallTasks, AFingerBetweenTwoDispensersDropsNothingAndOneOnADispenserDropsFourASecond) {
    auto* candy = openTask<SuperMallCandyPacking>(2);
    ASSERT_NE(candy, nullptr);
    closeHelp();
    down(376, 440);
    wait(1);
    EXPECT_EQ(candy->candyLayer->getChildrenCount(), 0u);
    move(464, 442);
    // Empties the recorded sounds, so the count below covers just the next second.
    audio().take();
    wait(1);
    int drops = 0;
    for (const auto& r : audio().take())
        if (r.file == "MallObjDrops.mp3") ++drops;
    // One drop either side of four is allowed, since the second can begin anywhere between two
    // drops.
    EXPECT_GE(drops, 3);
    EXPECT_LE(drops, 5);
    up(464, 442);
}

TEST_F(MallTasks, AWrongPieceAngersTheCustomerAndTheRowGoesOnWhereItsCycleStood) {
    auto* cloth = openTask<SuperMallClothView>(3);
    ASSERT_NE(cloth, nullptr);
    closeHelp();
    const int wanted = cloth->wanted(SuperMallClothView::Top);
    // Nothing covers the target yet: the tap changes nothing.
    tap(798, 262);
    EXPECT_EQ(cloth->customerFace->getTexture(), "ClothChange_Char.png");
    eng::Node* wrong = nullptr;
    // Waits for a piece that is not the wanted one to come within 20 points of x 794, that is
    // between 774 and 814, where the tap at 798 lands on it. The tap must follow without another
    // wait, or the piece moves on.
    ASSERT_TRUE(waitUntil(
        [&] {
            for (eng::Node* n : cloth->getChildren())
                if (n->getName() == "CLOTH" && n->getTag() != SuperMallClothView::PieceTag + wanted &&
                    std::fabs(n->getPositionX() - 794) < 20)
                    wrong = n;
            return wrong != nullptr;
        },
        10));
    // Read before the tap, because the wrong choice clears every piece from the row and this index
    // is what the new row is checked against.
    const int next = cloth->nextClothIndex;
    tap(798, 262);
    EXPECT_EQ(cloth->customerFace->getTexture(), "ClothChange_Char_Angry.png");
    EXPECT_TRUE(played("tapWrong.mp3"));
    EXPECT_EQ(childrenNamed(cloth, "CLOTH"), 0);
    EXPECT_EQ(cloth->currentRow, SuperMallClothView::Top);
    wait(2.05);
    EXPECT_EQ(cloth->customerFace->getTexture(), "ClothChange_Char.png");
    wait(1);
    // The loop overwrites its result with each match, so the wait above has to leave just the
    // first new piece out.
    int first = 0;
    for (eng::Node* n : cloth->getChildren())
        if (n->getName() == "CLOTH") first = n->getTag() - SuperMallClothView::PieceTag;
    EXPECT_EQ(first, next) << "the cycle goes on where it stood";
}

TEST_F(MallTasks, AWrongToolPulsesAndCountsNothingAndARightOneCannotBeTakenTwice) {
    auto* tools = openTask<SuperMallToolsView>(4);
    ASSERT_NE(tools, nullptr);
    closeHelp();
    // Keeps tools from the belts out of the way of the taps on the two made below.
    tools->unschedule("SpawnObjects");
    const int wanted = tools->wantedTool;
    eng::Sprite* wrong = createSprite(tools, "ToolsView_Tool-1.png", 1, 1, {300, 349});
    // Gives a number from 1 to 7 that differs from the wanted one: 3 gives 4, and 7 wraps to 1.
    // Both sprites carry the same picture, so it is the tag, a belt base plus the tool number,
    // that makes one wrong and the other right.
    wrong->setTag(SuperMallToolsView::MiddleBelt + wanted % 7 + 1);
    eng::Sprite* right = createSprite(tools, "ToolsView_Tool-1.png", 1, 1, {600, 524});
    right->setTag(SuperMallToolsView::TopBelt + wanted);
    tap(wrong->getPositionX(), wrong->getPositionY());
    EXPECT_EQ(tools->toolsPacked, 0);
    EXPECT_EQ(tools->customerFace->getTexture(), "ToolsView_Char_Angry.png");
    tap(wrong->getPositionX(), wrong->getPositionY());  // still pulsing
    tap(right->getPositionX(), right->getPositionY());
    EXPECT_EQ(tools->toolsPacked, 1);
    EXPECT_EQ(tools->customerFace->getTexture(), "ToolsView_Char_Happy.png");
    // No wait comes before this second tap, so it reaches the tool while it is still on screen,
    // and the count must stay at 1.
    tap(right->getPositionX(), right->getPositionY());  // vanishing
    EXPECT_EQ(tools->toolsPacked, 1);
}

}  // namespace
