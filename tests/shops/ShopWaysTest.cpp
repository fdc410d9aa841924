// The ways single shops depart from the common drag shop, a case each: stacks with units already in the cart,
// the double "put", tags riding on units, the bag-slot shops, a kind without a visible tag, the gates, the
// Halloween shops' skipped steps and a back key that stops nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/GameState.hpp"
#include "shell/Particle.hpp"
#include "shell/SceneRegistry.hpp"
#include "shell/ViewScale.hpp"
#include "shops/BabyShop.hpp"
#include "shops/CupCakeShop.hpp"
#include "shops/GirlShop.hpp"
#include "shops/HalloweenFoodShop.hpp"
#include "shops/HalloweenPropShop.hpp"
#include "shops/JuiceShop.hpp"
#include "shops/NursuryShop.hpp"
#include "shops/PetShop.hpp"
#include "shops/ToyShop.hpp"
#include "shops/UtensilsShop.hpp"
#include "tests/shops/DragShopFixture.hpp"

namespace {

class ShopWays : public DragShopFixture {
protected:
    // Looks at the shop's direct children only, not deeper. The cast gives null for a node of
    // another class, and null counts as no match.
    template <class T>
    bool hasLayer() const {
        const auto& children = shop()->getChildren();
        return std::any_of(children.begin(), children.end(), [](eng::Node* n) { return dynamic_cast<T*>(n); });
    }
};

}  // namespace

// The third argument of visit puts units in the cart before the shop is built, so the shelf has to
// be laid out around them. 1 + 3 + 8 = 12 fills the cart exactly, and the next unit must be
// refused.
TEST_F(ShopWays, PetShopStacksLoseTheUnitsInTheCartAndTheCartNeverPassesTwelve) {
    const ShopProfile pet = PetShop::makeProfile();
    // One of kind 1's three copies, all three of kind 6 and eight of kind 33: twelve in the cart.
    visit(pet, 500, {{1, 1}, {6, 3}, {33, 8}});
    // Units in the cart are taken off the stack from copy 1 upward: one unit of kind 1 removes
    // copy 1 and leaves copies 2 and 3, while three units of kind 6 leave nothing.
    EXPECT_FALSE(standsAt("pet_object1_1.png", homeOf(pet, 1, 1)));
    EXPECT_TRUE(standsAt("pet_object1_2.png", homeOf(pet, 1, 2)));
    EXPECT_TRUE(standsAt("pet_object1_3.png", homeOf(pet, 1, 3)));
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(count("pet_object6_" + std::to_string(j) + ".png"), 0) << j;
    EXPECT_EQ(count("Baby_Tag_1.png"), 39 - 3) << "kinds 1, 6 and 33 lose their tags, even with copies left";
    EXPECT_EQ(count("playarea_checkout_1.png"), 1) << "the kept cart brings the checkout button";

    const int wallet = TotalBalance;
    // Copy 2 is dragged because copy 1 is already off the shelf.
    dragUnit(pet, 1, bagPoint(pet), 2);
    EXPECT_EQ(shop()->shelf.unit(1, 2)->getOpacity(), 255) << "refused for a full cart: pickable at once";
    wait(0.6);
    EXPECT_EQ(found("cartfull.png").front(), (eng::Vec2{148, 71}));
    EXPECT_TRUE(played("oops-cart-is-full.mp3"));
    // The cart is indexed by level * 100 + kind, so 201 is kind 1 of level 2. It still holds the
    // one unit put there before the visit.
    EXPECT_EQ(itemQuantity[201], 1);
    EXPECT_EQ(TotalBalance, wallet);
    // By now 0.6 + 5.2 = 5.8 s have passed since the drop, beyond the banner's 5 s, so it is back
    // at its parking place left of the screen.
    wait(5.2);
    EXPECT_EQ(found("cartfull.png").front(), (eng::Vec2{-500, 71})) << "the banner stays out 5 s";
}

TEST_F(ShopWays, DoublePutShopsSoundItTwiceOnAPurchaseAndOnceWhenCoinsAreShort) {
    // Pet kind 3 costs more than one coin.
    struct Case {
        int wallet;
        int puts;
        bool bought;
    } cases[] = {{500, 2, true}, {1, 1, false}};
    const ShopProfile pet = PetShop::makeProfile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallet);
        visit(pet, c.wallet);
        // Counted as a difference, so sounds recorded before this drag don't matter.
        const int before = effects("put.mp3");
        dragUnit(pet, 3, bagPoint(pet));
        EXPECT_EQ(effects("put.mp3") - before, c.puts);
        EXPECT_EQ(itemQuantity[203], c.bought ? 1 : 0);
        if (!c.bought) {
            // Opacity tells a unit's state here: 254 while it flies home after a refusal for
            // coins, against the 255 expected above after a refusal for a full cart. The check
            // must come before the wait below, while the unit is still on its way.
            EXPECT_EQ(shop()->shelf.unit(3, 1)->getOpacity(), 254) << "short of coins: pickable on landing";
        }
        wait(1.2);
    }
}

TEST_F(ShopWays, TheHandHintComesBackAfterADropOffTheBagOnlyWhereTheShopSaysSo) {
    struct Case {
        ShopProfile (*profile)();
        bool comesBack;
    } cases[] = {{&PetShop::makeProfile, true},
                 {&HalloweenPropShop::makeProfile, true},
                 {&HalloweenFoodShop::makeProfile, true},
                 {&NursuryShop::makeProfile, false},
                 {&ToyShop::makeProfile, false}};
    for (const Case& c : cases) {
        // This local hides the fixture's shop() inside the loop, which is why the calls below are
        // written this->shop().
        const ShopProfile shop = c.profile();
        SCOPED_TRACE(shop.className);
        visit(shop, 500);
        // A point away from the bag, so the unit flies home and nothing is bought.
        dragUnit(shop, 2, {512, 700});
        EXPECT_FALSE(this->shop()->handHint->isVisible()) << "the pick stopped it";
        wait(0.35);
        EXPECT_EQ(this->shop()->handHint->isVisible(), c.comesBack);
        if (c.comesBack) {
            // The drag used kind 2, so the hint has to start from that unit's home.
            EXPECT_EQ(this->shop()->handHint->getPosition(), homeOf(shop, 2)) << "from the unit's home";
        }
    }
}

TEST_F(ShopWays, ATagRidingOnItsUnitTravelsWithItAndGoesIntoTheBag) {
    struct Case {
        ShopProfile (*profile)();
        const char* tag;
        int kind;
        int tags;
    } cases[] = {{&NursuryShop::makeProfile, "NurseryTag.png", 15, 19},
                 {&HalloweenPropShop::makeProfile, "Baby_Tag.png", 20, 1}};
    for (const Case& c : cases) {
        const ShopProfile shop = c.profile();
        SCOPED_TRACE(shop.className);
        visit(shop, 500);
        const eng::Vec2 home = homeOf(shop, c.kind);
        // Taken while the shelf is at rest: these are the places the tag is later measured
        // against, both when carried and when back home.
        const std::vector<eng::Vec2> tags = found(c.tag);
        ASSERT_EQ(static_cast<int>(tags.size()), c.tags);
        // The kind's tag is the one nearest its unit.
        const eng::Vec2 tag = *std::min_element(
            tags.begin(), tags.end(), [&](eng::Vec2 a, eng::Vec2 b) { return a.distance(home) < b.distance(home); });
        down(home.x, home.y);
        move(home.x - 100, home.y + 50);
        // A carried unit is drawn at the finger plus the shop's dragOffset, so the tag moves by
        // the finger's (-100, 50) plus that same offset.
        const eng::Vec2 shift = eng::Vec2{-100, 50} + shop.dragOffset;
        EXPECT_TRUE(standsAt(c.tag, tag + shift)) << "the tag travels with the carried unit";
        // Released off the bag, so unit and tag return home; the same unit can then be bought
        // below.
        up(home.x - 100, home.y + 50);
        wait(0.5);
        EXPECT_TRUE(standsAt(c.tag, tag)) << "and comes home with it";
        buy(shop, c.kind);
        EXPECT_EQ(count(c.tag), c.tags - 1) << "bought with its unit";
    }

    // Nursery kind 15: its second copy bought first leaves the first with its tag.
    const ShopProfile nursery = NursuryShop::makeProfile();
    visit(nursery, 500);
    // The cart counts units of a kind, not which copy was taken. The tag rides on copy 1, so
    // selling copy 2 leaves all 19 tags in place.
    buy(nursery, 15, 2);
    EXPECT_EQ(itemQuantity[315], 1);
    EXPECT_EQ(count("NurseryTag.png"), 19);
    EXPECT_TRUE(standsAt("Nursury_object15_1.png", homeOf(nursery, 15, 1)));
}

TEST_F(ShopWays, SlotShopsKeepTheTagsOfKeptKindsAndFillTheNextSlotWithTheirOwnPicture) {
    const ShopProfile utensils = UtensilsShop::makeProfile();
    visit(utensils, 500, {{20, 1}});
    EXPECT_FALSE(standsAt("UtensilShop_object20_1.png", homeOf(utensils, 20)));
    EXPECT_TRUE(standsAt("UtensilsTag.png", {871, 25})) << "the kept kind's tag stays";
    EXPECT_EQ(tagText(20), "$23");
    // Two quick purchases: each fills its own slot, after the kept unit's, with the bag's own picture.
    dragUnit(utensils, 3, bagPoint(utensils), 1, 0.1f);
    // No wait is asked for between the two drags, so the second may begin before the first unit
    // has settled in the bag. Each purchase must therefore hold on to its own slot and picture.
    dragUnit(utensils, 5, bagPoint(utensils), 1, 0.1f);
    wait(1.2);
    ASSERT_EQ(shop()->cartCount, 3);
    // The kept unit counts towards cartCount and takes slot 1, though that slot shows no picture.
    // The new purchases therefore land in slots 2 and 3.
    EXPECT_FALSE(shop()->cartSlots[1]->isVisible());
    EXPECT_EQ(shop()->cartSlots[2]->getTexture(), "UtensilsShop_object3_1.png");
    EXPECT_EQ(shop()->cartSlots[3]->getTexture(), "UtensilsShop_object5_1.png");
    EXPECT_EQ(count("UtensilsShop_object3_1.png"), 1);
    EXPECT_EQ(count("UtensilsShop_object5_1.png"), 1);
    // A purchase moves coins from TotalBalance to CurrShopTotal and leaves their sum alone. The
    // kept unit's 23 coins are in CurrShopTotal without having been taken from the 500 given to
    // visit, hence 523.
    EXPECT_EQ(TotalBalance + CurrShopTotal, 500 + 23);

    // Short of coins: no "put", and the unit stays pickable on its way home.
    const ShopProfile toys = ToyShop::makeProfile();
    visit(toys, 1);
    const int before = effects("put.mp3");
    dragUnit(toys, 7, bagPoint(toys));
    EXPECT_EQ(effects("put.mp3"), before);
    EXPECT_TRUE(isSettingTrue) << "the insufficient-coins popup";
    // Here the unit keeps 255 after a refusal for coins, where the pet shop sets 254 until it
    // lands.
    EXPECT_EQ(shop()->shelf.unit(7, 1)->getOpacity(), 255);
    EXPECT_EQ(itemQuantity[1007], 0);
}

TEST_F(ShopWays, GirlShopsLastKindShowsNoPriceYetCostsIt) {
    const ShopProfile girl = GirlShop::makeProfile();
    visit(girl, 100);
    const std::vector<eng::Vec2> tags = found("GirlShopTag.png");
    // Only x is tested, which is enough to leave out a tag parked beside the screen. Seventeen
    // tags remain for eighteen kinds.
    EXPECT_EQ(std::count_if(tags.begin(), tags.end(), [](eng::Vec2 p) { return p.x >= 0 && p.x <= 1024; }), 17);
    buy(girl, 18);
    EXPECT_EQ(itemQuantity[1318], 1);
    // The kind without a visible tag costs 5: 100 - 5 = 95.
    EXPECT_EQ(TotalBalance, 95);
}

TEST_F(ShopWays, AReleaseDuringTheExitPopupCountsOnlyWhereTheShopTestsNoGateOnIt) {
    struct Case {
        ShopProfile (*profile)();
        bool bought;
    } cases[] = {{&NursuryShop::makeProfile, true}, {&PetShop::makeProfile, false}, {&ToyShop::makeProfile, true}};
    for (const Case& c : cases) {
        const ShopProfile shop = c.profile();
        SCOPED_TRACE(shop.className);
        visit(shop, 500);
        const eng::Vec2 home = homeOf(shop, 2);
        // The unit is drawn at finger + dragOffset, so the offset is subtracted to bring the unit
        // itself, not the finger, onto the bag.
        const eng::Vec2 finger = bagPoint(shop) - shop.dragOffset;
        down(home.x, home.y);
        move(finger.x, finger.y);
        // The popup opens between the pick and the release, so the result depends on whether the
        // shop tests the exit gate again when the finger lifts.
        backKey();
        ASSERT_TRUE(isExitShow) << "the control layer opened the exit popup";
        up(finger.x, finger.y);
        EXPECT_EQ(itemQuantity[shop.level * 100 + 2], c.bought ? 1 : 0);
    }
}

TEST_F(ShopWays, HalloweenShopsSkipTheOverlayTheClearedGatesAndTheStartVocal) {
    for (ShopProfile (*profile)() : {&HalloweenPropShop::makeProfile, &HalloweenFoodShop::makeProfile}) {
        const ShopProfile shop = profile();
        SCOPED_TRACE(shop.className);
        startVisit(500);
        // Set after startVisit and before the shop opens, so its value afterwards shows whether
        // opening the shop cleared it.
        isSettingTrue = true;
        open(shop.className);
        wait(1.5);
        EXPECT_TRUE(isSettingTrue) << "left as found";
        EXPECT_FALSE(hasLayer<ViewScale>());
        EXPECT_TRUE(hasLayer<Particle>());
        // A number from 1 to 3 is still drawn for the vocal, although no start vocal is played.
        EXPECT_GE(whichaudio, 1);
        EXPECT_LE(whichaudio, 3);
        const auto& r = audio().records;
        EXPECT_FALSE(std::any_of(r.begin(), r.end(), [](const auto& x) {
            return x.file.find("start_vocal") != std::string::npos || x.file.find("vocal_1") != std::string::npos;
        }));
        // The gate it did not clear holds every touch.
        buy(shop, 1);
        EXPECT_EQ(itemQuantity[shop.level * 100 + 1], 0);
        // Lifting the gate by hand lets the same purchase through, which shows that nothing else
        // was holding it.
        isSettingTrue = false;
        buy(shop, 1);
        EXPECT_EQ(itemQuantity[shop.level * 100 + 1], 1);
    }
    // The other shops clear both gates.
    startVisit(500);
    isSettingTrue = isExitShow = true;
    open("PetShop");
    EXPECT_FALSE(isSettingTrue || isExitShow);
}

TEST_F(ShopWays, TheCupcakeShopsOwnBackKeyStopsNothing) {
    struct Case {
        ShopProfile (*profile)();
        int stops;
    } cases[] = {{&CupCakeShop::makeProfile, 0}, {&JuiceShop::makeProfile, 1}};
    for (const Case& c : cases) {
        const ShopProfile shop = c.profile();
        SCOPED_TRACE(shop.className);
        visit(shop, 500);
        // Compared as a difference, so stops made while the shop was opening don't count.
        const int before = stopAllCount();
        backKey();
        EXPECT_EQ(stopAllCount() - before, c.stops);
        EXPECT_TRUE(isExitShow) << "the control layer still opens the exit popup";
    }
}

namespace {

// The first shop with its goods hung under a panel moved as a scrolling showroom would move it.
class PanelShop : public DragShop {
public:
    PanelShop() : DragShop(profile()) {}
    // Static, because the constructor above needs the profile before the object exists.
    static ShopProfile profile() {
        ShopProfile p = BabyShop::makeProfile();
        p.className = "PanelShop";
        return p;
    }
    // Moves the goods but not the bag: a unit with its home at (x, y) is seen at (x - 200, y +
    // 30).
    static constexpr eng::Vec2 Shift{-200, 30};
    eng::Node* panel = nullptr;

protected:
    // Builds the panel on the first call and returns the same one afterwards, so the goods share
    // one parent and one shift.
    eng::Node* shelfParent() override {
        if (!panel) {
            panel = eng::Node::create();
            panel->setPosition(Shift);
            addChild(panel, 0);
        }
        return panel;
    }
};

}  // namespace

TEST_F(ShopWays, AShelfUnderAMovedPanelIsPickedAndSentHomeWhereItIsSeen) {
    const ShopProfile p = PanelShop::profile();
    startVisit(500);
    game::replaceScene(playScene<PanelShop>(), 0);
    wait(1.2);
    ASSERT_NE(layer<PanelShop>(), nullptr);
    // Homes are given in the panel's coordinates, so the shift is added to get the point on the
    // screen where a finger must go down.
    const eng::Vec2 seen = homeOf(p, 10) + PanelShop::Shift;
    EXPECT_TRUE(standsAt("baby_object_10.png", seen));
    drag(seen, bagPoint(p), 0.3f);
    wait(1.2);
    EXPECT_EQ(itemQuantity[110], 1);
    EXPECT_FALSE(standsAt("baby_object_10.png", seen));

    const eng::Vec2 other = homeOf(p, 12) + PanelShop::Shift;
    drag(other, {300, 650}, 0.3f);
    // To appear at (300, 650) the unit must sit at (500, 620) on the panel. A shop that mixed up
    // the two coordinate systems would show it 200 points to the left and 30 off in height.
    EXPECT_TRUE(standsAt("baby_object_12.png", {300, 650})) << "carried under the finger on screen";
    wait(0.5);
    EXPECT_TRUE(standsAt("baby_object_12.png", other)) << "home is its place on the panel";
    EXPECT_EQ(itemQuantity[112], 0);
}

TEST_F(ShopWays, TheArrowStandsWhereEachShopPlacesIt) {
    struct Case {
        ShopProfile (*profile)();
        eng::Vec2 placed;
    } cases[] = {{&PetShop::makeProfile, {508, 190}},
                 {&NursuryShop::makeProfile, {935, 220}},
                 {&ToyShop::makeProfile, {858, 220}},
                 {&UtensilsShop::makeProfile, {615, 137}},
                 {&HalloweenFoodShop::makeProfile, {907, 186}}};
    for (const Case& c : cases) {
        const ShopProfile shop = c.profile();
        SCOPED_TRACE(shop.className);
        visit(shop, 500);
        const eng::Vec2 home = homeOf(shop, 1);
        // The arrow is checked while the finger is down. Lifting it at the unit's own home ends
        // the touch without a purchase.
        down(home.x, home.y);
        EXPECT_TRUE(standsAt("arrow1.png", c.placed));
        up(home.x, home.y);
    }
}

TEST_F(ShopWays, TheToyShopsBalanceTagIsDrawnUnderTheHintsAndTheJuiceShopsOverThem) {
    for (auto [profile, under] : {std::pair{&ToyShop::makeProfile, true}, std::pair{&JuiceShop::makeProfile, false}}) {
        const ShopProfile shop = profile();
        SCOPED_TRACE(shop.className);
        visit(shop, 500);
        const auto order = this->shop()->sortedChildren();
        // A position in drawing order: the lower number is drawn first and so lies underneath. A
        // node that isn't in the list would get the list's size, above the rest.
        auto at = [&](eng::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
        EXPECT_EQ(at(this->shop()->balanceTag) < at(this->shop()->arrowHint), under);
        EXPECT_EQ(at(this->shop()->balanceTag) < at(this->shop()->handHint), under);
    }
}
