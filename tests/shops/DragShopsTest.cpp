// Every drag shop played the same way: entered as a child enters it, its first and last kind bought, the coins
// and the cart checked, and the receipt reached.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "shell/GameState.hpp"
#include "shops/BabyShop.hpp"
#include "shops/BookShop.hpp"
#include "shops/CandyShop.hpp"
#include "shops/CupCakeShop.hpp"
#include "shops/DairyShop.hpp"
#include "shops/FruitView.hpp"
#include "shops/GirlShop.hpp"
#include "shops/HalloweenFoodShop.hpp"
#include "shops/HalloweenPropShop.hpp"
#include "shops/JuiceShop.hpp"
#include "shops/NursuryShop.hpp"
#include "shops/PetShop.hpp"
#include "shops/SpiceView.hpp"
#include "shops/ToyShop.hpp"
#include "shops/UtensilsShop.hpp"
#include "shops/VegetablesView.hpp"
#include "tests/shops/DragShopFixture.hpp"
#include "tests/support/Play.hpp"

using testing_support::jsonField;
using testing_support::jsonInt;
using testing_support::jsonString;

namespace {

// One row per shop, shared by the tests that loop over all shops. The profile is a function,
// called anew in each loop pass. A firstGrab left at {0, 0} means the first kind is taken at its
// centre.
struct ShopCase {
    ShopProfile (*profile)();
    // The shop strip offers levels 1 to 17; the Halloween shops are reached only by class.
    bool onStrip;
    // Where the first kind is taken when its centre lies under the control layer's exit button.
    eng::Vec2 firstGrab;
};

const ShopCase kShops[] = {
    {&BabyShop::makeProfile, true, {}},           {&PetShop::makeProfile, true, {}},
    {&NursuryShop::makeProfile, true, {}},        {&ToyShop::makeProfile, true, {}},
    {&JuiceShop::makeProfile, true, {68, 530}},   {&UtensilsShop::makeProfile, true, {}},
    {&GirlShop::makeProfile, true, {}},           {&CupCakeShop::makeProfile, true, {}},
    {&HalloweenPropShop::makeProfile, false, {}}, {&HalloweenFoodShop::makeProfile, false, {}},
    {&VegetablesView::makeProfile, true, {}},     {&FruitView::makeProfile, true, {}},
    {&CandyShop::makeProfile, true, {}},          {&SpiceView::makeProfile, true, {77, 550}},
    {&DairyShop::makeProfile, true, {}},          {&BookShop::makeProfile, true, {}},
};

}  // namespace

// Both kinds are bought in one visit, so the second purchase runs with a unit already in the cart.
// The traces name the shop and kind in a failure message; a failed ASSERT in this body ends the
// test, and the shops later in the table are not played.
TEST_F(DragShopFixture, EveryShopSellsItsFirstAndLastKindAndChecksOut) {
    for (const ShopCase& c : kShops) {
        const ShopProfile shop = c.profile();
        SCOPED_TRACE(shop.className);
        const int wallet = 1000;
        startVisit(wallet);
        if (c.onStrip)
            enterFromStrip(shop.level);
        else
            open(shop.className);
        wait(1.2);
        ASSERT_EQ(sceneName(), shop.className);
        EXPECT_EQ(jsonInt(state(), "whichLevel"), shop.level);
        ASSERT_TRUE(shop.furniture.moreGamesSpot.has_value());
        EXPECT_TRUE(standsAt("more_Games.png", *shop.furniture.moreGamesSpot)) << "the shop's more-games spot";
        const ShopFurniture& f = shop.furniture;
        char vocal[64];
        std::snprintf(vocal, sizeof vocal, f.vocalPattern.c_str(), whichaudio);
        // The file name is built from the same number that decides whether it plays: with a
        // threshold of 3, a whichaudio of 2 must have played its vocal and a 4 must not. A shop
        // with no vocal pattern compares false with false and passes.
        EXPECT_EQ(!f.vocalPattern.empty() && played(vocal), !f.vocalPattern.empty() && whichaudio <= f.vocalThreshold)
            << "the start vocal follows the die";

        const int last = shop.shelf.kindCount;
        int spent = 0;
        int bought = 0;
        for (int kind : {1, last}) {
            SCOPED_TRACE(kind);
            const int key = shop.level * 100 + kind;
            const int price = itemPrice[key];
            ASSERT_GT(price, 0);
            if (!shop.shelf.tag.picture.empty()) {
                EXPECT_EQ(tagText(kind), "$" + std::to_string(price)) << "the price on the shelf";
            }
            // A showroom is scrolled by the child until the kind is on the screen.
            for (int swipe = 0; swipe < 6 && seenHome(kind).x > 1000; ++swipe) drag({900, 700}, {300, 700}, 0.3f);
            // Read only after the swipes, since scrolling a showroom changes where the unit is
            // seen.
            const eng::Vec2 home = seenHome(kind);
            const std::string picture = unitPicture(shop, kind, 1);
            ASSERT_TRUE(standsAt(picture, home)) << "the unit stands on the shelf";
            const eng::Vec2 grab = kind == 1 && c.firstGrab != eng::Vec2{} ? c.firstGrab : home;
            // Moves the drop point by the distance between finger and centre, so that the unit's
            // centre, not the finger, reaches the bag. With home {100, 500}, grab {68, 530} and
            // bag {500, 200}, the difference is {32, -30} and the finger aims for {468, 230}.
            // Taken at its centre, the unit needs no correction.
            const eng::Vec2 toBag = bagPoint(shop) - (home - grab);
            drag(grab, toBag - shop.dragOffset, 0.3f);
            // The picture is still flying after the drop, and in shops where a flight blocks picks
            // the next kind could not be taken yet. The bag, slot and opacity checks below also
            // need it landed.
            wait(1.2);
            spent += price;
            ++bought;
            EXPECT_EQ(itemQuantity[key], 1);
            EXPECT_EQ(TotalBalance, wallet - spent);
            // A purchase moves coins from one total to the other without losing any: after prices
            // of 8 and 12, the balance is 980 and the visit's total 20.
            EXPECT_EQ(TotalBalance + CurrShopTotal, wallet) << "wallet and unpaid visit";
            const DragShop* s = this->shop();
            const eng::Sprite* unit = s->shelf.unit(kind, 1);
            if (shop.carried.covers(kind)) {
                // A bag of the kind went in; a pile, crate or jar stays on the shelf.
                EXPECT_EQ(standsAt(picture, home), !shop.carried.takesUnit);
                // The cart starts empty and slots fill in order of purchase, so the running count
                // is also the slot index: kind 1 lies in slot 1, the last kind in slot 2.
                EXPECT_EQ(s->cartSlots[bought]->getTexture(), fillPattern(shop.carried.pattern, kind));
                EXPECT_TRUE(s->cartSlots[bought]->isVisible());
                EXPECT_EQ(s->dragProxy->getOpacity(), 255) << "ready for the next pick";
            } else {
                EXPECT_FALSE(standsAt(picture, home)) << "the bought unit left the shelf";
                EXPECT_EQ(unit->getLocalZOrder(), shop.inBagZ) << "it lies in the bag";
                // An opacity of 254 looks solid, but the shelf's pick skips a unit that has it, so
                // a bought unit lying in view cannot be picked up again.
                EXPECT_EQ(unit->getOpacity(), shop.fadeInBag ? 0 : 254);
            }
        }
        EXPECT_EQ(count("playarea_checkout_1.png"), 1) << "the checkout button came in";

        const eng::Vec2 checkout = shop.furniture.checkoutHome;
        tap(checkout.x, checkout.y);
        wait(1.2);
        ASSERT_EQ(sceneName(), "CashierView");
        const std::string s = state();
        // The field is compared as text, so any further kind or another count fails too. For level
        // 9 with three kinds it reads {"901":1,"903":1}.
        EXPECT_EQ(jsonField(s, "cart"), "{\"" + std::to_string(shop.level * 100 + 1) + "\":1,\"" +
                                            std::to_string(shop.level * 100 + last) + "\":1}");
        EXPECT_EQ(jsonInt(s, "TotalBalance") + jsonInt(s, "CurrShopTotal"), wallet);
        EXPECT_EQ(storedWallet(), wallet) << "the saved wallet counts the unpaid cart";
    }
}

// The bought kind has to cost exactly 5: the cash helper types that price at the till, pays with
// the 5 note and expects 95 coins left, both in the running wallet and in the saved one.
TEST_F(DragShopFixture, AGirlShopTripRunsThroughTheTillAndTheCashPaymentToTheShopStrip) {
    const ShopProfile girl = GirlShop::makeProfile();
    startVisit(100);
    enterFromStrip(girl.level);
    ASSERT_EQ(sceneName(), "GirlShop");
    // Kind 18 shows no price on the shelf and costs 5.
    buy(girl, 18);
    payOneFiveCoinUnitInCash(girl.furniture.checkoutHome, 100);
}

// Kind 2 is dragged because kind 1 already fills the cart, and in shops with counted copies its
// units have left the shelf. The quantity is set without charging for it, so the wallet must still
// hold the full 1000 after the refusal.
TEST_F(DragShopFixture, EveryShopRefusesAThirteenthUnitWithItsOwnBanner) {
    for (const ShopCase& c : kShops) {
        const ShopProfile shop = c.profile();
        SCOPED_TRACE(shop.className);
        startVisit(1000);
        // Twelve units of kind 1 kept from an earlier visit fill the cart.
        itemQuantity[shop.level * 100 + 1] = 12;
        open(shop.className);
        wait(1.2);
        dragUnit(shop, 2, bagPoint(shop));
        wait(0.6);
        EXPECT_EQ(itemQuantity[shop.level * 100 + 2], 0);
        EXPECT_EQ(TotalBalance, 1000);
        EXPECT_TRUE(played(shop.furniture.cartFullVoice));
        EXPECT_TRUE(standsAt(shop.furniture.bannerPicture, shop.furniture.bannerSlidePoint));
        // Together the waits check the banner shortly before and after it leaves. For a stay of 2
        // seconds the checks come 0.6, 2.4 and 3.0 seconds after the drag helper returns. The stay
        // must be longer than 0.2.
        wait(shop.furniture.bannerStay - 0.2);
        EXPECT_TRUE(standsAt(shop.furniture.bannerPicture, shop.furniture.bannerSlidePoint)) << "still out";
        wait(0.6);
        EXPECT_TRUE(standsAt(shop.furniture.bannerPicture, {-500, 71})) << "gone after its stay";
        EXPECT_TRUE(standsAt(unitPicture(shop, 2, 1), homeOf(shop, 2))) << "the unit is back on the shelf";
    }
}

// Asks the shelf directly instead of sending touches, so nothing is bought and kinds beyond the
// screen's edge need no scrolling. The shop has just opened and its shelf has not been scrolled,
// so a kind's planned home is also its point in the shop's space.
TEST_F(DragShopFixture, EveryKindOfEveryShopIsTakenAtItsOwnHome) {
    for (const ShopCase& c : kShops) {
        const ShopProfile shop = c.profile();
        SCOPED_TRACE(shop.className);
        startVisit(100);
        open(shop.className);
        wait(1.2);
        for (int kind = 1; kind <= shop.shelf.kindCount; ++kind) {
            // A picture whose box covered another kind's home would hand the child the wrong good.
            const Shelf::Unit u = this->shop()->shelf.pickAt(this->shop(), homeOf(shop, kind));
            EXPECT_EQ(u.kind, kind);
            // Copies of a kind may overlap, and the lowest one still available wins; with an empty
            // cart that has to be the first.
            EXPECT_EQ(u.copy, 1) << kind;
        }
    }
}
