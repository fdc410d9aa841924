// The drag shop played through BabyShop: what the child sees, what is charged, and what the cart keeps.

#include <gtest/gtest.h>

#include "checkout/CashierView.hpp"
#include "shell/GameState.hpp"
#include "shell/setting_penal.hpp"
#include "shops/BabyShop.hpp"
#include "tests/support/SceneFixture.hpp"

namespace {

// The baby shop's kinds start after entry 100 in the shared tables, so kind 17 is entry 117.
int price(int kind) { return itemPrice[100 + kind]; }
int cart(int kind) { return itemQuantity[100 + kind]; }

// Drags are aimed with the same profile function the shop is built from, so a moved shelf place
// moves the touches with it.
const ShopProfile baby = BabyShop::makeProfile();

eng::Vec2 home(int kind) { return baby.shelf.itemPositions[kind][1]; }

// The quotes are part of the search, so a name that is only the tail of a longer one does not
// match: cart-is-full.mp3 would not be found in oops-cart-is-full.mp3.
bool sounded(const std::vector<std::string>& lines, const std::string& file) {
    for (const auto& l : lines)
        if (l.find("\"" + file + "\"") != std::string::npos) return true;
    return false;
}

// The drag shop played through BabyShop and through a bag-slot shop built on the same class.
class BabyShopPlay : public SceneFixture {};
class DragShopPlay : public SceneFixture {};

}  // namespace

// Buys one unit each of kinds 1 to 12, which fills the cart exactly, then tries a thirteenth. The
// wallet of 1000 is large enough that only the cart's capacity can refuse a unit.
TEST_F(BabyShopPlay, FillsTheCartToTwelveThenShowsTheBanner) {
    const int wallet = 1000;
    freshSession();
    enterShop(wallet);
    BabyShop* shop = layer<BabyShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->checkoutButton->isVisible());

    int spent = 0;
    for (int kind = 1; kind <= 12; ++kind) {
        // The charge is checked 0.1 s after the drop, before the unit's flight into the bag has
        // been waited for: the money moves at the drop and not at the landing.
        run(dragLine(baby, kind, bagPoint(baby)) + "wait 0.1");
        spent += price(kind);
        EXPECT_EQ(cart(kind), 1) << "kind " << kind;
        EXPECT_EQ(shop->cartCount, kind);
        EXPECT_EQ(TotalBalance, wallet - spent);
        // Coins only move between the two sums, so together they stay equal to the wallet the shop
        // was entered with.
        EXPECT_EQ(TotalBalance + CurrShopTotal, wallet);
        EXPECT_EQ(shop->balanceLabel->getString(), std::to_string(wallet - spent) + "$");
    }
    run("wait 1.2");
    EXPECT_TRUE(shop->checkoutButton->isVisible());
    EXPECT_EQ(shop->checkoutButton->getPosition(), (eng::Vec2{837, 50}));
    for (int kind = 1; kind <= 12; ++kind) {
        EXPECT_EQ(shop->shelf.items[kind][1]->getScaleX(), 0) << "bought units end in the bag";
        // An opacity of 254 looks like 255 but marks a unit that cannot be picked. A bought unit
        // keeps it, while one that has come home is back at 255.
        EXPECT_EQ(shop->shelf.items[kind][1]->getOpacity(), 254);
        EXPECT_EQ(shop->shelf.items[kind][1]->getLocalZOrder(), 11);
        EXPECT_EQ(shop->shelf.priceTags[kind]->getScaleX(), 1) << "a tag leaves the shelf only at the next set-up";
        EXPECT_EQ(shop->shelf.priceTags[kind]->getPosition(), shop->profile().shelf.tagPositions[kind]);
    }

    run("sounds");
    // The thirteenth unit is refused, on the bag or off it, and goes home to be picked again.
    for (eng::Vec2 drop : {bagPoint(baby), eng::Vec2{300, 600}}) {
        auto lines = run(dragLine(baby, 13, {drop.x, drop.y}) + "wait 0.6\nsounds");
        EXPECT_TRUE(sounded(lines, "oops-cart-is-full.mp3"));
        EXPECT_EQ(shop->cartFullBanner->getPosition(), (eng::Vec2{148, 71}));
        EXPECT_EQ(cart(13), 0);
        EXPECT_EQ(TotalBalance, wallet - spent);
        EXPECT_EQ(shop->shelf.items[13][1]->getPosition(), home(13));
        EXPECT_EQ(shop->shelf.items[13][1]->getOpacity(), 255);
        // This is 0.6 + 2.4 = 3 s after the drop, which leaves 1 s besides the 2 s stay for the
        // banner to slide in and out.
        run("wait 2.4");
        EXPECT_EQ(shop->cartFullBanner->getPosition(), (eng::Vec2{-500, 71})) << "the banner stays out 2 s";
    }
}

// The wallets sit on both sides of the price: 20 pays for the unit and leaves 0, 19 is one coin
// short, and 0 is the empty wallet.
TEST_F(BabyShopPlay, ChargesOnlyWhatTheWalletCovers) {
    // Kind 17 costs 20 coins.
    struct Case {
        int wallet;
        bool bought;
    } cases[] = {{20, true}, {19, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallet);
        // The cart, the sums and the popup flag are globals, so each case begins its own session
        // and does not inherit the result of the one before.
        freshSession();
        enterShop(c.wallet);
        BabyShop* shop = layer<BabyShop>();
        run(dragLine(baby, 17, bagPoint(baby)) + "wait 0.1");
        EXPECT_EQ(cart(17), c.bought ? 1 : 0);
        EXPECT_EQ(TotalBalance, c.bought ? 0 : c.wallet);
        EXPECT_EQ(CurrShopTotal, c.bought ? 20 : 0);
        EXPECT_EQ(isSettingTrue, !c.bought) << "the insufficient-coins popup";
        if (!c.bought) {
            EXPECT_EQ(shop->shelf.items[17][1]->getOpacity(), 254) << "not pickable on its way home";
            run("wait 0.4");
            EXPECT_EQ(shop->shelf.items[17][1]->getPosition(), home(17));
            EXPECT_EQ(shop->shelf.items[17][1]->getOpacity(), 255);
            // While the popup is open the shelf does not answer.
            run(dragLine(baby, 5, bagPoint(baby)) + "wait 0.5");
            EXPECT_EQ(cart(5), 0);
            EXPECT_EQ(shop->shelf.items[5][1]->getPosition(), home(5));
        }
    }
}

// Follows one unit through pick, carry and a drop that misses the bag. Its place, z order and
// opacity must all return to what they were, and no coins may move.
TEST_F(BabyShopPlay, UnitDroppedOffTheBagGoesBackToItsPlace) {
    freshSession();
    enterShop(500);
    BabyShop* shop = layer<BabyShop>();
    eng::Sprite* dress = shop->shelf.items[22][1];
    EXPECT_EQ(dress->getLocalZOrder(), 1);
    EXPECT_TRUE(shop->handHint->isVisible()) << "the hand shows the way until the first pick";
    down(158, 338);
    EXPECT_FALSE(shop->settingPanel->isScheduled(setting_penal::IdleVocalsKey)) << "quiet while a finger is down";
    move(170, 300);
    EXPECT_EQ(dress->getLocalZOrder(), MaxZOrder) << "a carried unit is drawn above the shop";
    EXPECT_EQ(dress->getPosition(), (eng::Vec2{170, 300}));
    EXPECT_TRUE(shop->arrowHint->isVisible());
    EXPECT_FALSE(shop->handHint->isVisible());
    move(600, 650);
    up(600, 650);
    EXPECT_TRUE(shop->settingPanel->isScheduled(setting_penal::IdleVocalsKey));
    wait(0.5);
    EXPECT_EQ(dress->getPosition(), home(22));
    EXPECT_EQ(dress->getLocalZOrder(), 1);
    EXPECT_EQ(dress->getOpacity(), 255);
    EXPECT_FALSE(shop->arrowHint->isVisible());
    EXPECT_FALSE(shop->handHint->isVisible()) << "the hand does not come back";
    EXPECT_EQ(TotalBalance, 500);
    EXPECT_EQ(CurrShopTotal, 0);
    // Still in front of its hanger: drawn after it among the siblings of z 1.
    auto order = shop->sortedChildren();
    // Gives a node's position in the drawing order, where a smaller number is drawn earlier and so
    // lies further back.
    auto at = [&](eng::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    for (eng::Node* n : order) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        // Only hangers on the dress's own z are compared. Between equal z values the order among
        // the siblings decides, and that is what raising and lowering the dress could upset.
        if (s && s->getTexture() == "baby_hanger.png" && s->getLocalZOrder() == 1) {
            EXPECT_LT(at(s), at(dress));
        }
    }
}

TEST_F(BabyShopPlay, PicksTheLowerKindAndNeverAUnitOnItsWayHome) {
    freshSession();
    enterShop(500);
    BabyShop* shop = layer<BabyShop>();
    // Kinds 5 and 6 overlap between x 813 and 833.
    const eng::Vec2 both{823, 484};
    down(both.x, both.y);
    // Both kinds lie under this point, and the lower number wins.
    EXPECT_EQ(shop->selectedKind, 5);
    up(both.x, both.y);
    // The release was at the same point, away from the bag, so the unit is on its way home and
    // marked as not pickable.
    EXPECT_EQ(shop->shelf.items[5][1]->getOpacity(), 254);
    wait(0.05);
    // Kind 5 is still flying home under the finger: kind 6 is the one taken.
    down(both.x, both.y);
    EXPECT_TRUE(shop->isDragging);
    EXPECT_EQ(shop->selectedKind, 6);
    EXPECT_EQ(shop->shelf.items[6][1]->getLocalZOrder(), MaxZOrder);
    up(300, 600);
    wait(0.5);
    for (int kind : {5, 6}) {
        EXPECT_EQ(shop->shelf.items[kind][1]->getPosition(), home(kind)) << kind;
        EXPECT_EQ(shop->shelf.items[kind][1]->getOpacity(), 255) << kind;
        // These units rest at z 0, while the dress of kind 22 rests at z 1: a unit goes back to
        // its own z and not to one fixed value.
        EXPECT_EQ(shop->shelf.items[kind][1]->getLocalZOrder(), 0) << kind;
    }
    EXPECT_EQ(CurrShopTotal, 0);

    // A touch on bare floor picks nothing but still brings the idle vocals back.
    down(300, 650);
    EXPECT_FALSE(shop->isDragging);
    EXPECT_FALSE(shop->settingPanel->isScheduled(setting_penal::IdleVocalsKey));
    up(300, 650);
    EXPECT_TRUE(shop->settingPanel->isScheduled(setting_penal::IdleVocalsKey));
}

// The die shows 1 to 4, and only 1 and 2 have a vocal. Seeds are tried until one entry with a
// vocal and one without have been seen, 12 at most.
TEST_F(BabyShopPlay, StartVocalFollowsTheDie) {
    bool heard = false, silent = false;
    for (unsigned long long seed = 1; seed <= 12 && !(heard && silent); ++seed) {
        SCOPED_TRACE(seed);
        // The seed is set before the new session begins, so that it governs the draw made on
        // entering the shop.
        useSeed(seed);
        freshSession();
        enterShop(100);
        auto lines = run("wait 0.2\nsounds");
        ASSERT_GE(whichaudio, 1);
        ASSERT_LE(whichaudio, 4);
        bool any = false;
        for (int die = 1; die <= 4; ++die) {
            const bool played = sounded(lines, "Babyshop_start_vocal_" + std::to_string(die) + ".mp3");
            // At most one file may sound: a 2 expects the second vocal alone, while a 3 or 4
            // expects silence for every number.
            EXPECT_EQ(played, die == whichaudio && die <= 2) << die;
            any = any || played;
        }
        (any ? heard : silent) = true;
    }
    EXPECT_TRUE(heard && silent) << "both sides of the die were seen";
}

// The second unit is picked while the first is still flying. The end of a flight must act on the
// unit that flew: if it acted on the currently selected one, the unit in hand would drop to the
// bag's z.
TEST_F(BabyShopPlay, QuickPurchasesEachFinishTheirOwnFlight) {
    freshSession();
    enterShop(500);
    BabyShop* shop = layer<BabyShop>();
    eng::Sprite* first = shop->shelf.items[9][1];
    eng::Sprite* second = shop->shelf.items[10][1];
    run(dragLine(baby, 9, bagPoint(baby), 0.1f));
    down(651, 384);
    // Long enough for the first flight to reach the bag while the second unit is still held.
    wait(0.55);
    EXPECT_EQ(first->getLocalZOrder(), 11) << "the bought unit lies in the bag";
    EXPECT_EQ(second->getLocalZOrder(), MaxZOrder) << "the unit in hand keeps its drag z";
    move(394, 144);
    up(394, 144);
    wait(1.2);
    for (eng::Sprite* unit : {first, second}) {
        EXPECT_EQ(unit->getScaleX(), 0);
        EXPECT_EQ(unit->getOpacity(), 254);
        EXPECT_EQ(unit->getLocalZOrder(), 11);
    }
    EXPECT_EQ(cart(9) + cart(10), 2);
    EXPECT_EQ(TotalBalance, 500 - price(9) - price(10));
}

TEST_F(BabyShopPlay, TheCheckoutButtonFreezesTheCartForTheReceipt) {
    freshSession();
    enterShop(500);
    // The script ends with the tap on the checkout button and no wait, so the next drag starts
    // while the shop is still on screen.
    run(dragLine(baby, 1, bagPoint(baby)) + "wait 1.2\ntap 837 50");
    // A drop during the button's bounce would be charged but missing from the receipt.
    run(dragLine(baby, 2, bagPoint(baby), 0.2f) + "wait 1.2");
    EXPECT_EQ(cart(2), 0);
    EXPECT_EQ(TotalBalance, 500 - price(1));
    ASSERT_NE(layer<CashierView>(), nullptr);
    // The single row is kind 1; the receipt agrees with both the cart and the coins charged.
    EXPECT_EQ(layer<CashierView>()->rowCount, 1);
}

// A bag-slot shop built on the same class: each purchase shows its own kind in its own slot.
class SlotShop : public DragShop {
public:
    // The profile function is static, so it can be called here, before the base class has been
    // constructed.
    SlotShop() : DragShop(profile()) {}
    static eng::Scene* createScene() { return eng::sceneWith(eng::createLayer<SlotShop>()); }
    static ShopProfile profile() {
        ShopProfile p = BabyShop::makeProfile();
        // Slots are counted from 1, so entry 0 is only a filler. The twelve places after it match
        // the cart's capacity.
        p.slotPositions = {{},         {70, 65},   {108, 65}, {148, 65}, {187, 65}, {60, 112}, {118, 124},
                           {161, 122}, {208, 123}, {92, 111}, {160, 99}, {58, 114}, {111, 79}};
        return p;
    }
};

// Both drops are made before either unit has landed. Kind 18 must still show in slot 1 and kind 20
// in slot 2, so each flight has to remember its own kind and slot.
TEST_F(DragShopPlay, TwoQuickPurchasesFillTheirOwnSlots) {
    freshSession();
    enterShop(500, &SlotShop::createScene);
    auto* shop = layer<SlotShop>();
    ASSERT_NE(shop, nullptr);
    run(dragLine(baby, 18, bagPoint(baby), 0.1f) + dragLine(baby, 20, bagPoint(baby), 0.1f) + "wait 0.2");
    EXPECT_FALSE(shop->cartSlots[1]->isVisible()) << "a slot fills when its unit lands";
    run("wait 1.2");
    EXPECT_TRUE(shop->cartSlots[1]->isVisible());
    EXPECT_EQ(shop->cartSlots[1]->getTexture(), "baby_object_18.png");
    EXPECT_TRUE(shop->cartSlots[2]->isVisible());
    EXPECT_EQ(shop->cartSlots[2]->getTexture(), "baby_object_20.png");
    EXPECT_FALSE(shop->cartSlots[3]->isVisible());
}

// Serves as the scene factory for enterShop, so kinds 3 and 4 are put in the cart just before the
// shop is created and the shop finds them there when it sets itself up.
eng::Scene* slotShopWithKeptCart() {
    itemQuantity[103] = 1;
    itemQuantity[104] = 1;
    return SlotShop::createScene();
}

TEST_F(DragShopPlay, KeptUnitsShowInNoSlotAndTheNextPurchaseTakesTheSlotAfterThem) {
    freshSession();
    enterShop(500, &slotShopWithKeptCart);
    auto* shop = layer<SlotShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->cartCount, 2);
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(shop->cartSlots[i]->isVisible()) << i;
    // Two units are kept, so this purchase is the third and goes to slot 3, although slots 1 and 2
    // show nothing.
    run(dragLine(baby, 18, bagPoint(baby)) + "wait 1.2");
    EXPECT_EQ(shop->cartCount, 3);
    EXPECT_FALSE(shop->cartSlots[1]->isVisible());
    EXPECT_FALSE(shop->cartSlots[2]->isVisible());
    EXPECT_TRUE(shop->cartSlots[3]->isVisible());
    EXPECT_EQ(shop->cartSlots[3]->getTexture(), "baby_object_18.png");
}

TEST_F(BabyShopPlay, ComingBackFromTheReceiptKeepsTheCart) {
    freshSession();
    enterShop(500);
    // Buys two kinds, waits until both have landed, and goes on to the receipt; the wait after the
    // tap covers the change of scene.
    run(dragLine(baby, 1, bagPoint(baby)) + dragLine(baby, 19, bagPoint(baby)) + "wait 1.2\ntap 837 50\nwait 1.2");
    ASSERT_EQ(sceneName(), "CashierView");
    const int balance = TotalBalance;
    run("tap 173 75\nwait 2");
    // The shop is looked up again, because the one left for the receipt is not the one now
    // running.
    BabyShop* shop = layer<BabyShop>();
    ASSERT_NE(shop, nullptr);
    // Setting up the shop with a kept cart must not charge for it a second time: the balance stays
    // and the total is still the price of the two units.
    EXPECT_EQ(TotalBalance, balance);
    EXPECT_EQ(CurrShopTotal, price(1) + price(19));
    EXPECT_EQ(shop->cartCount, 2);
    EXPECT_EQ(shop->shelf.items[1][1]->getScaleX(), 0);
    EXPECT_EQ(shop->shelf.priceTags[1]->getScaleX(), 0) << "the tag of a kind in the cart is gone";
    EXPECT_EQ(shop->shelf.priceTags[2]->getScaleX(), 1) << "kind 2 shares the place and keeps its tag";
    EXPECT_EQ(shop->shelf.priceLabels[2]->getString(), "$" + std::to_string(price(2)));
    EXPECT_TRUE(shop->checkoutButton->isVisible());
    EXPECT_EQ(shop->checkoutButton->getPosition(), (eng::Vec2{837, 50}));

    // The kept units count against the capacity: ten more fill the cart.
    const int more[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int kind : more) run(dragLine(baby, kind, bagPoint(baby)) + "wait 0.1");
    EXPECT_EQ(shop->cartCount, 12);
    // The cart holds 2 + 10 = 12 units by now, so kind 12 would be the thirteenth and is refused
    // without changing the sums.
    run(dragLine(baby, 12, bagPoint(baby)) + "wait 0.1");
    EXPECT_EQ(cart(12), 0);
    EXPECT_EQ(TotalBalance + CurrShopTotal, 500);
}
