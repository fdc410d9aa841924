// The receipt after a trip through BabyShop: its rows and totals, refunds with the saved wallet, and its buttons.

#include <gtest/gtest.h>

#include "checkout/CashierView.hpp"
#include "shell/GameState.hpp"
#include "shell/ShopCatalogue.hpp"
#include "shops/BabyShop.hpp"
#include "tests/support/SceneFixture.hpp"

namespace {

// Item tables are indexed by level * 100 + kind, and BabyShop is level 1, so kind 7 is read from
// itemPrice[107]. The literal indexes in the tests follow the same rule: 118 is kind 18 here, 715
// is kind 15 of level 7.
int price(int kind) { return itemPrice[100 + kind]; }

// Row i's delete icon on the screen.
eng::Vec2 deletePoint(int row) { return {(row < 6 ? 260.f : 764.f) - 230 + 30, 552.f - 80 * (row % 6)}; }

// The newline at the end lets a script go straight on with "wait 0.6". std::to_string writes a
// float with six decimals, so row 0's icon gives "tap 60.000000 552.000000".
std::string tapLine(eng::Vec2 p) { return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

const std::string kCheckout = "tap 841 75\n";
const std::string kAdd = "tap 173 75\n";

const ShopProfile baby = BabyShop::makeProfile();

// A test calls freshSession and enterShop before openReceipt, which plays its drags in the shop
// that is already on the screen.
class Receipt : public SceneFixture {
protected:
    // Buys the kinds in BabyShop and opens the receipt.
    CashierView* openReceipt(std::initializer_list<int> kinds) {
        std::string script;
        // One drag per unit. The short wait keeps two drags apart, and the longer ones below let
        // the last unit settle and the receipt's scene come in before its layer is looked up.
        for (int k : kinds) script += dragLine(baby, k, bagPoint(baby)) + "wait 0.1\n";
        run(script + "wait 1.2\ntap 837 50\nwait 1.2");
        return layer<CashierView>();
    }
};

// Looks at direct children and keeps their order, so the expected lists depend on the order in
// which a row adds its labels. The cast drops children that are not labels, such as pictures.
std::vector<std::string> labelsOf(eng::Node* panel) {
    std::vector<std::string> out;
    for (eng::Node* n : panel->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(n)) out.push_back(l->getString());
    return out;
}

}  // namespace

TEST_F(Receipt, ListsTheCartInSlotsWithTotals) {
    freshSession();
    enterShop(1000);
    // The kinds are bought out of order on purpose: the receipt has to list them by ascending
    // kind. Seven of them are needed to fill the first column of six and start the second.
    CashierView* receipt = openReceipt({25, 3, 14, 1, 9, 16, 20});
    ASSERT_NE(receipt, nullptr);
    ASSERT_EQ(receipt->rowCount, 7);
    EXPECT_EQ(receipt->listedKinds, (std::vector<int>{1, 3, 9, 14, 16, 20, 25}));
    // Slots go down in steps of 80 from y 552, so the sixth is at 552 - 5 * 80 = 152. The seventh
    // starts again at the top, in the column at x 764.
    EXPECT_EQ(receipt->rowPanels[0]->getPosition(), (eng::Vec2{260, 552}));
    EXPECT_EQ(receipt->rowPanels[5]->getPosition(), (eng::Vec2{260, 152}));
    EXPECT_EQ(receipt->rowPanels[6]->getPosition(), (eng::Vec2{764, 552}));
    // Summed from the price table and not read from the receipt, so the receipt and CurrShopTotal
    // are both checked against a value that neither of them made.
    const int total = price(1) + price(3) + price(9) + price(14) + price(16) + price(20) + price(25);
    EXPECT_EQ(receipt->grandTotal, total);
    EXPECT_EQ(receipt->grandTotal, CurrShopTotal);
    EXPECT_EQ(receipt->grandTotalLabel->getString(), "GRAND TOTAL :  " + std::to_string(total) + "$");
    EXPECT_EQ(receipt->titleLabel->getString(), "BabyShop");
    EXPECT_EQ(labelsOf(receipt->rowPanels[6]),
              (std::vector<std::string>{"Light blue frock", "$65 X 1 Qty.  =  ", "65$"}));
}

TEST_F(Receipt, DeletingRowsRefundsAndSavesTheWallet) {
    freshSession();
    enterShop(300);
    CashierView* receipt = openReceipt({18, 21, 2});
    ASSERT_NE(receipt, nullptr);
    ASSERT_EQ(receipt->rowCount, 3);
    // Rows by kind: 2, 18, 21. Delete kind 18's row (the second).
    run(tapLine(deletePoint(1)) + "wait 0.6");
    // The layer is looked up again after a delete, so the checks read the receipt now on the
    // screen and not a pointer taken before the row went.
    receipt = layer<CashierView>();
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->listedKinds, (std::vector<int>{2, 21}));
    EXPECT_EQ(itemQuantity[118], 0);
    EXPECT_EQ(TotalBalance, 300 - price(2) - price(21));
    // Money only moves between the wallet and the unpaid cart, so their sum stays at the 300 the
    // visit began with, whatever is deleted.
    EXPECT_EQ(TotalBalance + CurrShopTotal, 300);
    EXPECT_EQ(storedWallet(), 300) << "the saved wallet holds the unpaid cart too";
    EXPECT_EQ(receipt->grandTotal, price(2) + price(21));

    // Both taps aim at row 0 because the remaining row moves up into the freed slot: kind 2 goes
    // first, then kind 21 stands in its place. The wait between them matters, as a press during
    // the first button's bounce is ignored.
    run(tapLine(deletePoint(0)) + "wait 0.6" + "\n" + tapLine(deletePoint(0)) + "wait 0.6");
    receipt = layer<CashierView>();
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->rowCount, 0);
    EXPECT_EQ(TotalBalance, 300);
    EXPECT_EQ(CurrShopTotal, 0);
    // Scale 0 hides the button and its pointer once the last row is gone. The tap on the same spot
    // further down then has to leave the scene as it is.
    EXPECT_EQ(receipt->checkoutButton->getScaleX(), 0);
    EXPECT_EQ(receipt->checkoutPointer->getScaleX(), 0);
    EXPECT_EQ(receipt->grandTotalLabel->getString(), "GRAND TOTAL :  0$");

    // An empty receipt does not check out, and its add button still leads back to the shop.
    run(kCheckout + "wait 1.2");
    EXPECT_EQ(sceneName(), "CashierView");
    run(kAdd + "wait 1.2");
    EXPECT_EQ(sceneName(), "BabyShop");
    EXPECT_EQ(layer<BabyShop>()->cartCount, 0);
}

TEST_F(Receipt, CheckoutHandsTheTotalToTheTill) {
    freshSession();
    enterShop(500);
    CashierView* receipt = openReceipt({12, 15});
    ASSERT_NE(receipt, nullptr);
    run(kCheckout + "wait 1.2");
    EXPECT_EQ(TotalCheckoutAmount, price(12) + price(15));
    EXPECT_EQ(sceneName(), "CounterView");
    // Checking out copies the total but keeps the quantities, because the till builds its units
    // from them.
    EXPECT_EQ(itemQuantity[112] + itemQuantity[115], 2);
}

// Regression: a second receipt button pressed during the first one's bounce used to act as well.
TEST_F(Receipt, OnlyTheFirstButtonPressedActs) {
    // The second press of a script comes 0.1 or 0.2 s after the first. With oneRow the cart holds
    // kind 7, otherwise kinds 7 and 8. unitsLeft is the sum of both quantities, so "delete twice"
    // expects 1: the first press removes kind 7 and the second must not take kind 8, which has
    // moved up to row 0.
    struct Case {
        const char* name;
        bool oneRow;
        std::string script;
        const char* scene;
        int unitsLeft;
    } cases[] = {
        {"delete after checkout", false, kCheckout + "wait 0.2\n" + tapLine(deletePoint(0)), "CounterView", 2},
        {"checkout after deleting the last row", true, tapLine(deletePoint(0)) + "wait 0.2\n" + kCheckout,
         "CashierView", 0},
        {"delete twice", false, tapLine(deletePoint(0)) + "wait 0.1\n" + tapLine(deletePoint(0)), "CashierView", 1},
        {"add after delete", false, tapLine(deletePoint(1)) + "wait 0.1\n" + kAdd, "CashierView", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSession();
        enterShop(400);
        ASSERT_NE(c.oneRow ? openReceipt({7}) : openReceipt({7, 8}), nullptr);
        run(c.script + "wait 1.5");
        EXPECT_EQ(sceneName(), c.scene);
        EXPECT_EQ(itemQuantity[107] + itemQuantity[108], c.unitsLeft);
        EXPECT_EQ(TotalBalance + CurrShopTotal, 400);
        // Worked out from the quantities left, so a row that vanished without its refund, or was
        // refunded twice, shows up as a difference from CurrShopTotal.
        const int cartValue = itemQuantity[107] * price(7) + itemQuantity[108] * price(8);
        EXPECT_EQ(CurrShopTotal, cartValue);
        if (std::string(c.scene) == "CounterView") {
            EXPECT_EQ(TotalCheckoutAmount, cartValue);
        } else {
            // The first case leaves a nonzero amount behind, so this also needs the new session to
            // clear it.
            EXPECT_EQ(TotalCheckoutAmount, 0);
        }
    }
}

TEST_F(Receipt, BackKeyStaysOnTheReceipt) {
    freshSession();
    enterShop(200);
    ASSERT_NE(openReceipt({5}), nullptr);
    run("key back\nwait 1");
    EXPECT_EQ(sceneName(), "CashierView");
    EXPECT_FALSE(isExitShow);
}

// Names are compared exactly, with the leading space of " ROLLING BOARD" and the double space in
// "Strawberry  Pastry". The bicycle shows why receipt and till have separate lookups: its two
// pictures differ. Item 26 lies past level 1's 25 items and has no name but still gets a picture
// name, while level 20 lies past the last level and gives three empty strings.
TEST(ReceiptItems, NamesAndPicturesByLevel) {
    struct Case {
        int level, item;
        const char* name;
        const char* receipt;
        const char* till;
    } cases[] = {
        {1, 1, "Blue romper (half)", "baby_object_1.png", "baby_object_1.png"},
        {6, 13, "Sweet paprika", "Spice_object13_1.png", "Spice_object13_1.png"},
        {6, 14, "Red lentils", "Spice_objectBag_14.png", "Spice_objectBag_14.png"},
        {8, 13, "Crispy Chips", "Dairy_object13_1.png", "Dairy_object13_1.png"},
        {8, 25, "MILK", "Dairy_objectBag_25.png", "Dairy_objectBag_25.png"},
        {8, 27, "Cream Pastry", "Dairy_object27_1.png", "Dairy_object27_1.png"},
        {11, 14, "Blackberry Juice", "JuiceShop_object14_1.png", "JuiceShop_object14_1.png"},
        {12, 1, " ROLLING BOARD", "UtensilShop_object1_1.png", "UtensilShop_object1_1.png"},
        {14, 3, "Black-Red Bicycle", "CycleShop_object3_1.png", "CycleShop_object3_2.png"},
        {17, 19, "Strawberry  Pastry", "CupCake_object_19_1.png", "CupCake_object_19_1.png"},
        {19, 21, "Candy", "HalloweenFood_21.png", "HalloweenFood_21.png"},
        {1, 26, "", "baby_object_26.png", "baby_object_26.png"},
        {20, 1, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.item));
        EXPECT_EQ(ShopCatalogue::itemName(c.level, c.item), c.name);
        EXPECT_EQ(ShopCatalogue::receiptPicture(c.level, c.item), c.receipt);
        EXPECT_EQ(ShopCatalogue::tillPicture(c.level, c.item), c.till);
    }
    // Entry 0 is a filler, so that a level number can be used as the index directly.
    const int counts[] = {0, 25, 39, 19, 10, 11, 21, 32, 31, 17, 22, 31, 20, 18, 8, 18, 32, 26, 20, 21};
    for (int level = 1; level <= 19; ++level) {
        EXPECT_EQ(ShopCatalogue::itemCount(level), counts[level]);
        for (int item = 1; item <= counts[level]; ++item) EXPECT_FALSE(ShopCatalogue::itemName(level, item).empty());
    }
}

// The height is passed as 0, which makes the diagonal equal to the width. The factor does not
// simply fall as pictures grow: 20 gives 0.3, 98 gives 0.8 and 300 gives 0.2. An empty size has to
// give 0.3 as well.
TEST(ReceiptItems, PictureScaleFollowsTheDiagonal) {
    struct Case {
        float diagonal, factor;
    } cases[] = {{98, 0.8f}, {49, 0.4f}, {147, 0.4f}, {20, 0.3f}, {200, 0.3f}, {300, 0.2f}, {0, 0.3f}};
    for (const Case& c : cases) EXPECT_NEAR(CashierView::pictureScale({c.diagonal, 0}), c.factor, 1e-5) << c.diagonal;
}

// Three units of one ice-cream kind, paid from the wallet as the shop would.
eng::Scene* iceCreamReceipt() {
    // whichLevel and the cart are set before the scene is created, since the receipt is built from
    // these globals. The price leaves the wallet and enters the shop total by the same amount,
    // which is what lets the refund check below end at exactly 100.
    whichLevel = 7;
    itemQuantity[715] = 3;
    TotalBalance -= 3 * itemPrice[715];
    CurrShopTotal += 3 * itemPrice[715];
    return CashierView::createScene();
}

// Puts a unit in the cart without moving its price, which is enough for a title check. A refund
// test would need the wallet and CurrShopTotal adjusted as in iceCreamReceipt.
eng::Scene* halloweenReceipt() {
    whichLevel = 18;
    itemQuantity[1801] = 1;
    return CashierView::createScene();
}

TEST_F(Receipt, OtherShopsShowTheirTitlesAndCutLongNames) {
    {
        freshSession();
        enterShop(100, &iceCreamReceipt);
        CashierView* receipt = layer<CashierView>();
        ASSERT_NE(receipt, nullptr);
        const int p = itemPrice[715];
        // The name is cut after 18 characters. The unit price stands before the quantity, and the
        // last label holds the price of the three units together.
        EXPECT_EQ(labelsOf(receipt->rowPanels[0]),
                  (std::vector<std::string>{"Watermelon-Kiwi-Li",
                                            "$" + std::to_string(p) + " X 3 Qty.  =  ", std::to_string(3 * p) + "$"}));
        EXPECT_EQ(receipt->titleLabel->getString(), "IceCreamShop ");
        EXPECT_EQ(receipt->titleLabel->getScaleX(), 1);
        EXPECT_EQ(receipt->grandTotal, 3 * p);
        // One row holds all three units: deleting it gives all of them back.
        run(tapLine(deletePoint(0)) + "wait 0.6");
        ASSERT_NE(layer<CashierView>(), nullptr);
        EXPECT_EQ(layer<CashierView>()->rowCount, 0);
        EXPECT_EQ(itemQuantity[715], 0);
        EXPECT_EQ(TotalBalance, 100);
        EXPECT_EQ(CurrShopTotal, 0);
        EXPECT_EQ(storedWallet(), 100);
    }
    {
        freshSession();
        enterShop(100, &halloweenReceipt);
        CashierView* receipt = layer<CashierView>();
        ASSERT_NE(receipt, nullptr);
        EXPECT_EQ(receipt->titleLabel->getString(), "HalloweenPropShop ");
        // The longer title is shrunk to fit, where the ice-cream title above keeps scale 1.
        EXPECT_FLOAT_EQ(receipt->titleLabel->getScaleX(), 0.9f);
    }
}
