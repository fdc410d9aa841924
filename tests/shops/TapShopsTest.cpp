// The tap shops played as a child plays them: the ice-cream stall opened and sold from over its two pages, the
// cake shop's five cakes chosen, put back and boxed in the packing popup, the cycle showroom scrolled and each
// bike sold once; every shop checked out to the receipt with the coins right.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/GameState.hpp"
#include "shops/CakeShop.hpp"
#include "shops/CycleShop.hpp"
#include "shops/IceCreamView.hpp"
#include "tests/shops/DragShopFixture.hpp"
#include "tests/support/Play.hpp"

using testing_support::jsonField;
using testing_support::jsonInt;

namespace {

class TapShopsTest : public DragShopFixture {
protected:
    // Counts exact file names and only records of the "effect" kind, from the start of the
    // recording.
    int plays(const std::string& file) {
        const auto& r = audio().records;
        return static_cast<int>(
            std::count_if(r.begin(), r.end(), [&](const auto& x) { return x.op == "effect" && x.file == file; }));
    }
    // Two taps on the checkout a frame apart: the second falls in the first one's bounce.
    void doubleTap(eng::Vec2 p) {
        tap(p.x, p.y);
        frame();
        tap(p.x, p.y);
        wait(1.2);
    }
    // Checks the rule that coins only move between balance and unpaid total: after spending s from
    // a wallet w, they hold w - s and s. The sound count covers the whole recording, so this fits
    // a test's first checkout. A failed ASSERT leaves this helper but not the test that called it.
    void expectReceipt(const std::string& cart, int wallet) {
        ASSERT_EQ(sceneName(), "CashierView");
        const std::string s = state();
        EXPECT_EQ(jsonField(s, "cart"), cart);
        EXPECT_EQ(jsonInt(s, "TotalBalance") + jsonInt(s, "CurrShopTotal"), wallet);
        EXPECT_EQ(storedWallet(), wallet) << "the saved wallet counts the unpaid cart";
        EXPECT_EQ(plays("pop_13.mp3"), 1) << "the checkout acted once";
    }
    // How many hittable nodes show the picture on the screen (parked ones are far away).
    int onScreen(const std::string& picture) {
        // Judges a node by its position alone: one whose position lies past an edge isn't counted,
        // even if part of its picture reaches onto the screen.
        const std::vector<eng::Vec2> all = found(picture);
        return static_cast<int>(std::count_if(
            all.begin(), all.end(), [](eng::Vec2 p) { return p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768; }));
    }
    // For bikes this is a place on the showroom panel, to which the panel's own position has to be
    // added once it has scrolled.
    static eng::Vec2 home(const TapShopProfile& p, int kind) { return p.shelf.itemPositions[kind][1]; }
};

TEST_F(TapShopsTest, EveryTapShopSetsUpItsLevelControlLayerAndStartVocal) {
    for (TapShopProfile (*make)() : {&IceCreamView::makeProfile, &CakeShop::makeProfile, &CycleShop::makeProfile}) {
        const TapShopProfile shop = make();
        SCOPED_TRACE(shop.className);
        startVisit(100);
        open(shop.className);
        wait(1.2);
        EXPECT_EQ(jsonInt(state(), "whichLevel"), shop.level);
        EXPECT_GE(hostCalls("storeScreenName", shop.screenName), 1);
        // Must stop the test here when the spot is missing, since the next line dereferences the
        // optional.
        ASSERT_TRUE(shop.furniture.moreGamesSpot.has_value());
        EXPECT_TRUE(standsAt("more_Games.png", *shop.furniture.moreGamesSpot));
        const ShopFurniture& f = shop.furniture;
        // The number drawn decides whether a vocal plays, so both sides are compared: a number up
        // to the threshold must have played its file, and a higher one must not.
        EXPECT_EQ(played(fillPattern(f.vocalPattern, whichaudio)), whichaudio <= f.vocalThreshold);
        EXPECT_TRUE(standsAt("currbaltag.png", f.balancePoint));
    }
}

// Ice-cream stall.

const eng::Vec2 kStall{345, 278};
// x is 984, as far from the right edge as kPrev is from the left.
const eng::Vec2 kNext{1024 - 40, 364};
const eng::Vec2 kPrev{40, 364};

TEST_F(TapShopsTest, TheIceCreamStallOpensOnATapAndSellsOverItsTwoPages) {
    const TapShopProfile ice = IceCreamView::makeProfile();
    startVisit(500);
    enterFromStrip(ice.level);
    ASSERT_EQ(sceneName(), "IceCreamView");
    EXPECT_EQ(onScreen("IceCream_object1_1.png"), 0) << "the counter is empty while the stall is closed";
    // Taps the place where flavour 1 will stand, to show that a closed stall sells nothing.
    tap(home(ice, 1).x, home(ice, 1).y);
    EXPECT_EQ(itemQuantity[701], 0);

    tap(kStall.x, kStall.y);
    wait(1);
    tap(kStall.x, kStall.y);  // the stall opens once
    wait(1.5);
    // Opening the stall is free, and the tap on the closed counter cost nothing either.
    EXPECT_EQ(jsonInt(state(), "TotalBalance"), 500);
    EXPECT_TRUE(standsAt("IceCream_object1_1.png", home(ice, 1)));
    EXPECT_EQ(onScreen("IceCream_object17_1.png"), 0) << "page 2 is hidden";
    tap(home(ice, 1).x, home(ice, 1).y);
    wait(0.4);
    EXPECT_EQ(itemQuantity[701], 1);
    EXPECT_TRUE(layer<IceCreamView>()->marks[1]->isVisible()) << "the bought flavour shows its mark";
    tap(home(ice, 1).x, home(ice, 1).y);
    EXPECT_EQ(itemQuantity[701], 1) << "a bought flavour is inactive";

    tap(kNext.x, kNext.y);
    wait(1.1);
    EXPECT_TRUE(standsAt("IceCream_object17_1.png", home(ice, 17)));
    EXPECT_EQ(onScreen("IceCream_object1_1.png"), 0);
    tap(kNext.x, kNext.y);  // dim now: nothing changes
    wait(1.1);
    // Flavour 18 stands where flavour 2, hidden now, stood.
    tap(home(ice, 18).x, home(ice, 18).y);
    wait(0.4);
    EXPECT_EQ(itemQuantity[718], 1) << "the place buys the visible page's flavour";
    EXPECT_EQ(itemQuantity[702], 0);
    tap(kPrev.x, kPrev.y);
    wait(1.1);
    EXPECT_TRUE(standsAt("IceCream_object2_1.png", home(ice, 2)));

    // Two purchases from different pages go into one cart, and their prices are read from the
    // table the shop charges by.
    const int spent = itemPrice[701] + itemPrice[718];
    EXPECT_EQ(TotalBalance, 500 - spent);
    doubleTap(ice.furniture.checkoutHome);
    expectReceipt("{\"701\":1,\"718\":1}", 500);
}

TEST_F(TapShopsTest, AnIceCreamTripRunsThroughTheTillAndTheCashPaymentToTheShopStrip) {
    const TapShopProfile ice = IceCreamView::makeProfile();
    startVisit(100);
    enterFromStrip(ice.level);
    tap(kStall.x, kStall.y);
    // As long as the two waits after the first stall tap in the test above, so the counter is out
    // before the flavour is tapped.
    wait(2.5);
    // Flavour 1 costs 5.
    tap(home(ice, 1).x, home(ice, 1).y);
    wait(1.2);
    payOneFiveCoinUnitInCash(ice.furniture.checkoutHome, 100);
}

TEST_F(TapShopsTest, TheIceCreamStallsTwelfthUnitFillsTheCart) {
    const TapShopProfile ice = IceCreamView::makeProfile();
    startVisit(500);
    // Eleven flavours kept from an earlier visit: gone from the counter, the checkout already in.
    for (int k = 1; k <= 11; ++k) itemQuantity[700 + k] = 1;
    // Opened only after the cart is filled, because the shop lays out its counter and checkout
    // from the cart it finds.
    open("IceCreamView");
    wait(1.2);
    tap(kStall.x, kStall.y);
    wait(2.5);
    EXPECT_EQ(onScreen("IceCream_object1_1.png"), 0);
    EXPECT_EQ(onScreen("playarea_checkout_1.png"), 1);
    // 11 kept + 1 = 12. This unit is still sold; the full-cart sound and banner follow from it
    // without a further tap.
    tap(home(ice, 12).x, home(ice, 12).y);
    wait(0.6);
    EXPECT_EQ(itemQuantity[712], 1);
    EXPECT_TRUE(played("oops-cart-is-full.mp3")) << "the twelfth unit fills the cart at once";
    EXPECT_TRUE(standsAt("cartfull.png", {148, 71}));
    // Taken after the twelfth purchase, so it has to stay unchanged when the thirteenth is
    // refused.
    const int balance = TotalBalance;
    tap(home(ice, 13).x, home(ice, 13).y);
    EXPECT_EQ(itemQuantity[713], 0);
    EXPECT_EQ(TotalBalance, balance);
}

// Cake shop.

TEST_F(TapShopsTest, TheCakeShopTakesFiveCakesAndAPutBackRefundsAndSavesAtOnce) {
    const TapShopProfile cake = CakeShop::makeProfile();
    startVisit(500);
    enterFromStrip(cake.level);
    ASSERT_EQ(sceneName(), "CakeShop");
    EXPECT_EQ(onScreen("cakepackbtn.png"), 0) << "no pack button before a choice";
    // Six taps for five places: cakes 1 to 5 are taken in this order and cake 6 finds no room.
    for (int k = 1; k <= 6; ++k) tap(home(cake, k).x, home(cake, k).y);
    wait(0.6);
    int spent = 0;
    for (int k = 1; k <= 5; ++k) spent += itemPrice[900 + k];
    EXPECT_EQ(itemQuantity[906], 0) << "a sixth cake is refused";
    EXPECT_EQ(TotalBalance, 500 - spent);
    EXPECT_TRUE(played("oops-cart-is-full-5-items.mp3"));
    EXPECT_TRUE(standsAt("cartfull1.png", {148, 71}));
    EXPECT_TRUE(standsAt("cakepackbtn.png", {100, 494}));
    EXPECT_EQ(storedWallet(), 500) << "choosing leaves the saved wallet as it was";

    // Put back: refunded at once, and saved as wallet plus unpaid visit.
    tap(home(cake, 3).x, home(cake, 3).y);
    EXPECT_EQ(itemQuantity[903], 0);
    EXPECT_EQ(TotalBalance, 500 - spent + itemPrice[903]);
    // The saved figure is the balance plus the unpaid total. With cakes of 31 and 33 and a wallet
    // of 300, putting back the first gives 267 + 33 = 300; saving the balance alone would lose the
    // 33.
    EXPECT_EQ(storedWallet(), 500);
    EXPECT_FALSE(layer<CakeShop>()->marks[3]->isVisible());
    const CakeShop* shop = layer<CakeShop>();
    // Putting back cake 3 closes the gap: 1, 2, 3, 4, 5 becomes 1, 2, 4, 5, 0. Zero marks a free
    // place at the end, and the order of choosing is kept.
    EXPECT_EQ(std::vector<int>(shop->selectedKinds, shop->selectedKinds + 5), (std::vector<int>{1, 2, 4, 5, 0}));
    tap(home(cake, 6).x, home(cake, 6).y);
    EXPECT_EQ(itemQuantity[906], 1) << "room again for one";

    // An app closed now would find every coin in the saved wallet.
    relaunch();
    EXPECT_EQ(storedWallet(), 500);
}

TEST_F(TapShopsTest, TheCakeShopsPriceIsCheckedBeforeItsRoom) {
    const TapShopProfile cake = CakeShop::makeProfile();
    startVisit(0);
    // Five cakes and no coins make both refusals possible at the next tap, so the one that appears
    // shows which check comes first.
    for (int k = 1; k <= 5; ++k) itemQuantity[900 + k] = 1;
    open("CakeShop");
    wait(1.2);
    EXPECT_TRUE(standsAt("cakepackbtn.png", {100, 494})) << "cakes kept from before show the pack button";
    EXPECT_EQ(onScreen("CakeShop_object1_1.png"), 0) << "kept cakes are gone from the shelf";
    EXPECT_EQ(onScreen("Cake_Tag_1.png"), 17) << "their tags stay";
    tap(home(cake, 6).x, home(cake, 6).y);
    EXPECT_TRUE(isSettingTrue) << "too few coins, not a full box";
    EXPECT_FALSE(played("oops-cart-is-full-5-items.mp3"));
}

TEST_F(TapShopsTest, TheCakesAreBoxedOneByOneInTheOrderOfChoosingThenCheckedOut) {
    const TapShopProfile cake = CakeShop::makeProfile();
    startVisit(500);
    // One cake kept from an earlier visit counts as packed.
    itemQuantity[917] = 1;
    open("CakeShop");
    wait(1.2);
    for (int k : {3, 7, 12, 3, 5}) tap(home(cake, k).x, home(cake, k).y);
    CakeShop* shop = layer<CakeShop>();
    ASSERT_TRUE(shop);
    // The kept cake takes the first place as 0. Choosing 3, 7 and 12 gives 0, 3, 7, 12, 0; the
    // second tap on 3 puts it back and leaves 0, 7, 12, 0, 0; cake 5 then takes the fourth place.
    EXPECT_EQ(std::vector<int>(shop->selectedKinds, shop->selectedKinds + 5), (std::vector<int>{0, 7, 12, 5, 0}));

    tap(100, 494);
    tap(home(cake, 8).x, home(cake, 8).y);  // the shelf is done once the popup opens
    wait(1);
    EXPECT_EQ(itemQuantity[908], 0);
    EXPECT_TRUE(isLayerCakePack);
    CakePackPopup& popup = shop->packPopup;
    ASSERT_TRUE(popup.isOpen());
    // The control layer's exit button and the back key open nothing while the popup is up.
    tap(60, 620);
    backKey();
    wait(0.3);
    EXPECT_FALSE(isExitShow);

    // The order of choosing, not of kind numbers: 5 was tapped last and is packed last.
    for (int kind : {7, 12, 5}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(standsAt(fillPattern("CakeShop_objectZoom_%d.png", kind), CakePackPopup::PackingPoint));
        tap(856, 539);  // sending before boxing does nothing
        EXPECT_FALSE(popup.boxParts[0]->isVisible());
        // This button boxes the cake and the one at (856, 539) sends the box off. Sending works
        // only after boxing, and the second tap on it below must not skip a cake.
        tap(175, 540);
        EXPECT_TRUE(popup.boxParts[0]->isVisible() && popup.boxParts[1]->isVisible());
        tap(856, 539);
        tap(856, 539);  // once per box
        wait(1.2);
    }
    // One past the last of the five places: the kept cake and the empty fifth place are passed
    // over without being shown for packing.
    EXPECT_EQ(shop->packIndex, 5);
    wait(2.1);
    ASSERT_TRUE(popup.checkoutPanelOpen());
    EXPECT_TRUE(standsAt("playarea_checkout_1.png", {512, 480}));
    doubleTap({512, 480});
    expectReceipt("{\"905\":1,\"907\":1,\"912\":1,\"917\":1}", 500);
}

TEST_F(TapShopsTest, KeptCakesAndNoneChosenLeadStraightToTheCheckout) {
    startVisit(100);
    itemQuantity[901] = itemQuantity[902] = 1;
    open("CakeShop");
    wait(1.2);
    // No cake was chosen in this visit, so there is nothing to pack and the popup goes on to its
    // checkout panel by itself.
    tap(100, 494);
    wait(2.8);
    ASSERT_TRUE(layer<CakeShop>()->packPopup.checkoutPanelOpen());
    EXPECT_TRUE(standsAt("playarea_checkout_1.png", {512, 480}));
}

// Cycle showroom.

TEST_F(TapShopsTest, EachBikeIsSoldOnceAlsoAcrossAReceiptRoundTrip) {
    const TapShopProfile cycle = CycleShop::makeProfile();
    startVisit(1000);
    enterFromStrip(cycle.level);
    ASSERT_EQ(sceneName(), "CycleShop");
    CycleShop* shop = layer<CycleShop>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(onScreen("playarea_checkout_1.png"), 0);

    tap(home(cycle, 4).x, home(cycle, 4).y);
    wait(0.4);
    EXPECT_EQ(itemQuantity[1404], 1);
    EXPECT_TRUE(shop->marks[4]->isVisible());
    tap(home(cycle, 4).x, home(cycle, 4).y);
    EXPECT_EQ(itemQuantity[1404], 1) << "one of each bike";

    // Bike 1 stands off the screen: the showroom scrolls left, and the drag buys nothing.
    drag({900, 400}, {400, 400}, 0.5f);
    // The panel follows the finger: from 900 to 400 is 500 points to the left.
    EXPECT_NEAR(shop->showroomPanel->getPositionX(), -500, 1);
    EXPECT_EQ(itemQuantity[1401], 0);
    drag({200, 400}, {210, 400}, 0.2f);  // too far for a tap, too short to move much
    // Read from the panel again, because the short drag may have shifted it. With the panel at
    // -500, a home at x = 900 would be seen at x = 400.
    const eng::Vec2 bike1 = home(cycle, 1) + eng::Vec2{shop->showroomPanel->getPositionX(), 0};
    // Starts and ends on the bike but covers 20 points, more than the 15 at which a touch stops
    // being a tap.
    drag(bike1 + eng::Vec2{-10, 0}, bike1 + eng::Vec2{10, 0}, 0.2f);
    EXPECT_EQ(itemQuantity[1401], 0) << "a touch moving 15 points or more is no tap";
    tap(bike1.x, bike1.y);
    EXPECT_EQ(itemQuantity[1401], 1);
    const int spent = itemPrice[1401] + itemPrice[1404];
    EXPECT_EQ(TotalBalance, 1000 - spent);
    wait(1.2);

    doubleTap(cycle.furniture.checkoutHome);
    expectReceipt("{\"1401\":1,\"1404\":1}", 1000);

    // Back through the receipt's add button: the bikes in the cart are sold out.
    wait(2);
    tap(173, 75);
    wait(1.5);
    ASSERT_EQ(sceneName(), "CycleShop");
    // The shop was built anew on the way back, so the earlier pointer must not be used any more.
    shop = layer<CycleShop>();
    EXPECT_EQ(shop->marks[4]->getTexture(), "CycleShopsoldout.png");
    EXPECT_TRUE(shop->marks[4]->isVisible());
    // Bike 2 was never bought, so only bikes found in the cart carry the sold-out mark.
    EXPECT_FALSE(shop->marks[2]->isVisible());
    tap(home(cycle, 4).x, home(cycle, 4).y);
    wait(1.2);
    EXPECT_EQ(itemQuantity[1404], 1) << "a bike sold once stays sold";
    EXPECT_EQ(TotalBalance, 1000 - spent);
    EXPECT_EQ(onScreen("playarea_checkout_1.png"), 1) << "the checkout came in at once";
}

TEST_F(TapShopsTest, TheShowroomScrollsBetweenItsEnds) {
    startVisit(0);
    open("CycleShop");
    wait(1.2);
    CycleShop* shop = layer<CycleShop>();
    // A pull of 500 points to the right from the start position must leave the panel at 0.
    drag({300, 400}, {800, 400}, 0.3f);
    EXPECT_EQ(shop->showroomPanel->getPositionX(), 0) << "nothing right of the start";
    // Six pulls of 900 points ask for 5400 in all, so the panel has to be stopped by its left
    // limit. The two checks below place it between that limit and -1300.
    for (int i = 0; i < 6; ++i) drag({1000, 400}, {100, 400}, 0.3f);
    EXPECT_GE(shop->showroomPanel->getPositionX(), CycleShop::PanelMinX);
    EXPECT_LT(shop->showroomPanel->getPositionX(), -1300);
}

}  // namespace
