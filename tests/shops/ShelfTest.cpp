// The shelf on its own: stacks with units already in the cart, tags that stay, go or ride on a unit, and picks
// on a shelf hung under a moved node.

#include <gtest/gtest.h>

#include "shell/GameState.hpp"
#include "shops/Shelf.hpp"
#include "tests/engine/EngineFixture.hpp"

namespace {

// Three kinds 100 points apart; kind 1 stands three copies wide, 20 points apart (units are 64 wide).
ShelfPlan threeKinds() {
    ShelfPlan s;
    s.kindCount = 3;
    s.itemPattern = "shelf_test_%d_%d.png";
    s.copiesPerKind = {0, 3, 1, 1};
    s.itemPositions = {{}, {{}, {100, 100}, {120, 100}, {140, 100}}, {{}, {300, 100}}, {{}, {400, 100}}};
    s.tag.picture = "shelf_test_tag.png";
    s.tagPositions = {{}, {120, 40}, {300, 40}, {400, 40}};
    return s;
}

class ShelfTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        emptyAllCarts();
        for (int k = 1; k <= 3; ++k) itemPrice[900 + k] = 10 * k;
    }
    void TearDown() override {
        emptyAllCarts();
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(ShelfTest, UnitsInTheCartLeaveTheShelfWithOrWithoutTheirTags) {
    struct Case {
        int kept;
        bool loseTags;
        int copiesLeft;
    } cases[] = {{0, true, 3}, {1, true, 2}, {2, false, 1}, {5, true, 0}, {5, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kept << " kept, tags lost " << c.loseTags);
        itemQuantity[901] = c.kept;
        ShelfPlan plan = threeKinds();
        plan.keptKindsLoseTags = c.loseTags;
        auto* parent = eng::Node::create();
        scene->addChild(parent);
        Shelf shelf;
        shelf.build(plan, 9, parent);

        int left = 0;
        for (int j = 1; j <= 3; ++j) {
            const bool gone = j <= c.kept;
            EXPECT_EQ(shelf.unit(1, j)->getScaleX(), gone ? 0 : 1) << j;
            EXPECT_EQ(shelf.unit(1, j)->getPosition(), gone ? FarAwayPosition : shelf.home(1, j)) << j;
            left += gone ? 0 : 1;
        }
        EXPECT_EQ(left, c.copiesLeft);
        const bool tagShown = c.kept == 0 || !c.loseTags;
        EXPECT_EQ(shelf.priceTags[1]->getScaleX(), tagShown ? 1 : 0);
        EXPECT_EQ(shelf.priceLabels[1]->getString(), "$10");
        // The next kind is untouched.
        EXPECT_EQ(shelf.priceTags[2]->getScaleX(), 1);
        EXPECT_EQ(shelf.priceLabels[2]->getString(), "$20");
        EXPECT_EQ(shelf.pickAt({120, 100}).copy, c.kept >= 3 ? 0 : c.kept + 1) << "the first copy left is taken";
        scene->removeChild(parent);
    }
}

TEST_F(ShelfTest, ATagRidingOnItsUnitTravelsWithIt) {
    ShelfPlan plan = threeKinds();
    plan.kindTags = {{3, {"shelf_test_card.png", {7, 0}, 25, {0, 0, 0}, true, 20}}};
    plan.tagPositions[3] = {44, 50};
    Shelf shelf;
    shelf.build(plan, 9, scene);
    eng::Sprite* unit = shelf.unit(3, 1);
    EXPECT_EQ(shelf.priceTags[3]->getParent(), unit);
    EXPECT_EQ(shelf.priceTags[3]->getLocalZOrder(), 20);
    EXPECT_EQ(shelf.priceTags[3]->getTexture(), "shelf_test_card.png");
    EXPECT_EQ(shelf.priceLabels[3]->getRotation(), 25);
    EXPECT_EQ(shelf.priceTags[2]->getParent(), scene) << "the other tags stay on the shelf";
    const eng::Vec2 before = shelf.priceTags[3]->convertToWorldSpace({0, 0});
    unit->setPosition(unit->getPosition() + eng::Vec2{50, -30});
    EXPECT_EQ(shelf.priceTags[3]->convertToWorldSpace({0, 0}), (before + eng::Vec2{50, -30}));
}

TEST_F(ShelfTest, PicksInTheSpaceOfTheNodeItHangsUnder) {
    // A panel scrolled 250 points left and scaled by 2, as a scrolling showroom would be.
    auto* panel = eng::Node::create();
    panel->setPosition({-250, 0});
    panel->setScale(2);
    scene->addChild(panel);
    Shelf shelf;
    shelf.build(threeKinds(), 9, panel);

    EXPECT_EQ(shelf.pickAt({300, 100}).kind, 2) << "a point in the panel's own space";
    // Kind 2 stands at 300 in the panel: on screen that is -250 + 600.
    const eng::Vec2 onScreen = shelf.homeIn(scene, 2, 1);
    EXPECT_EQ(onScreen, (eng::Vec2{350, 200}));
    Shelf::Unit u = shelf.pickAt(scene, onScreen);
    EXPECT_EQ(u.kind, 2);
    EXPECT_EQ(u.copy, 1);
    EXPECT_FALSE(shelf.pickAt(scene, {300, 100})) << "the panel's point is not the screen's point";

    // Overlapping copies: the lower copy first, and never one at opacity 254.
    const eng::Vec2 between = shelf.homeIn(scene, 1, 2);
    EXPECT_EQ(shelf.pickAt(scene, between).copy, 1);
    shelf.unit(1, 1)->setOpacity(254);
    EXPECT_EQ(shelf.pickAt(scene, between).copy, 2);
    shelf.unit(1, 2)->setOpacity(254);
    shelf.unit(1, 3)->setOpacity(254);
    EXPECT_FALSE(shelf.pickAt(scene, between));
}
