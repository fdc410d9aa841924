#include <set>
#include <string>
#include <utility>

#include "checkout/CounterView.hpp"
#include "checkout/PayBillView.hpp"
#include "engine/Label.hpp"
#include "shell/Hint.hpp"
#include "tests/checkout/CheckoutFixture.hpp"

namespace {

const eng::Vec2 kDigitKeys[10] = {{902, 370}, {862, 492}, {902, 492}, {942, 492}, {862, 452},
                                  {902, 452}, {942, 452}, {862, 410}, {902, 410}, {942, 410}};
const eng::Vec2 kNextKey{732, 388}, kLastKey{792, 388}, kPayKey{862, 370}, kClearKey{942, 370};
const eng::Vec2 kScannerHome{589, 297}, kTagPoint{250, 320}, kWaitSpot{347, 320}, kScanSpot{227, 320};
const eng::Vec2 kBag{800, 100};

class TillTest : public CheckoutTest {
protected:
    // Level 1: item 3 costs 12, item 5 costs 5; the till gets units 3, 5, 5.
    CounterView* openTill(std::initializer_list<std::pair<int, int>> cart = {{5, 2}, {3, 1}}) {
        for (auto [item, quantity] : cart) itemQuantity[100 + item] = quantity;
        TotalBalance = 70;
        CurrShopTotal = 22;
        TotalCheckoutAmount = 22;
        till = open<CounterView>(CounterView::createScene());
        return till;
    }
    void type(const std::string& digits) {
        for (char c : digits) tap(kDigitKeys[c - '0']);
    }
    void scan() {
        drag(kScannerHome, kTagPoint);
        seconds(3.5);  // the beeps and the way home
    }
    void bag(eng::Vec2 from = kWaitSpot) {
        drag(from, kBag);
        seconds(2.3);  // the jump, the shrink and the next unit's arrival
    }
    std::string display() const { return till->displayLabel->getString(); }
    std::string note() const { return till->noteBoard->getTexture(); }
    eng::Vec2 marker() const { return till->roundHintLayer->hintRing->getPosition(); }
    bool handShown() const { return till->handHintLayer->hintHand->getPosition() != Hint::HiddenPoint; }
    // Scan, price, confirm and bag the current unit.
    void passUnit(const std::string& price, bool last) {
        scan();
        type(price);
        tap(last ? kLastKey : kNextKey);
        seconds(0.6);
        bag();
    }

    CounterView* till = nullptr;
};

TEST_F(TillTest, EveryUnitIsScannedPricedAndBaggedThenOnlyThePayKeyIsLeft) {
    openTill();
    ASSERT_NE(till, nullptr);
    ASSERT_EQ(till->unitCount, 3);
    EXPECT_EQ(till->unitKinds[1], 3);
    EXPECT_EQ(till->unitKinds[2], 5);
    EXPECT_EQ(till->unitKinds[3], 5);
    seconds(1.1);
    EXPECT_EQ(till->unitSprites[1]->getPosition(), kScanSpot);
    EXPECT_EQ(note(), "counter_note_1.png");

    // Before the scan no key reacts, clear included.
    type("12");
    tap(kClearKey);
    EXPECT_EQ(display(), "0");
    EXPECT_EQ(till->unitPriceLabels[1]->getOpacity(), 0);

    // The hand points from the scanner to the unit until the scanner is first picked up.
    seconds(1.5);
    EXPECT_TRUE(handShown());
    // Released away from the tag, the scanner goes home and can be used again.
    drag(kScannerHome, {500, 600});
    EXPECT_FALSE(handShown());
    EXPECT_EQ(till->unitPriceLabels[1]->getOpacity(), 0);
    seconds(0.6);
    EXPECT_EQ(till->scanner->getPosition(), kScannerHome);
    EXPECT_EQ(till->scanner->getOpacity(), 255);

    scan();
    EXPECT_EQ(till->unitPriceLabels[1]->getOpacity(), 255);
    EXPECT_EQ(note(), "counter_note_2.png");
    EXPECT_EQ(till->scanner->getOpacity(), 254) << "the scanner waits for the next unit";
    type("123456789");
    EXPECT_EQ(display(), "12345678") << "no more than eight digits";
    tap(kClearKey);
    EXPECT_EQ(display(), "0");
    EXPECT_EQ(note(), "counter_note_2.png") << "clear brings no note";
    type("0");
    EXPECT_EQ(display(), "0");
    type("01");
    EXPECT_EQ(display(), "1") << "a lone 0 is replaced, never kept in front";
    type("2");
    EXPECT_EQ(display(), "12");
    seconds(0.6);
    EXPECT_EQ(marker(), kNextKey) << "the red marker points at the next key";
    tap(kNextKey);
    EXPECT_EQ(marker(), Hint::HiddenPoint);
    seconds(0.6);
    EXPECT_EQ(till->unitSprites[1]->getPosition(), kWaitSpot);
    // While the unit waits to be bagged the keys are shut.
    type("3");
    tap(kClearKey);
    EXPECT_EQ(display(), "12");

    // Released away from the bag, the unit goes back to the scan spot and is counted once when bagged.
    drag(kWaitSpot, {500, 500});
    seconds(0.6);
    EXPECT_EQ(till->unitSprites[1]->getPosition(), kScanSpot);
    EXPECT_EQ(till->baggedTotal, 0);
    bag(kScanSpot);
    EXPECT_EQ(till->baggedTotal, 12);
    EXPECT_EQ(till->totalLabel->getString(), "12");
    EXPECT_EQ(till->currentUnit, 2);

    passUnit("5", false);
    EXPECT_FALSE(handShown()) << "the hand is for the first unit only";
    scan();
    type("5");
    seconds(0.6);
    EXPECT_EQ(marker(), kLastKey) << "the last unit is confirmed with the last key";
    tap(kLastKey);
    seconds(0.6);
    bag();
    EXPECT_EQ(display(), "= 22$");
    EXPECT_EQ(marker(), kPayKey);
    EXPECT_EQ(till->baggedTotal, TotalCheckoutAmount);
    EXPECT_EQ(note(), "counter_note_5.png");
    std::set<std::pair<float, float>> landed;
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(till->unitSprites[n]->getOpacity(), 254);
        landed.insert({till->unitSprites[n]->getPositionX(), till->unitSprites[n]->getPositionY()});
    }
    EXPECT_EQ(landed.size(), 3u) << "each unit lands on its own point in the bag";

    // Only the pay key is left, the scanner is done; the till never touched the money.
    type("7");
    tap(kClearKey);
    EXPECT_EQ(display(), "= 22$");
    drag(kScannerHome, kTagPoint);
    EXPECT_EQ(till->scanner->getPosition(), kScannerHome);
    EXPECT_EQ(TotalBalance, 70);
    EXPECT_EQ(CurrShopTotal, 22);
    EXPECT_EQ(itemQuantity[105], 2);
    tap(kPayKey);
    seconds(0.6);
    EXPECT_EQ(sceneName(), "PayBillView");
}

TEST_F(TillTest, TwelveUnitsLandOnTwelvePointsInTheBagAndAddUpToTheBill) {
    openTill({{3, 12}});
    seconds(1.1);
    for (int n = 1; n <= 12; ++n) passUnit("12", n == 12);
    EXPECT_EQ(till->baggedTotal, 144);
    EXPECT_EQ(display(), "= 144$");
    std::set<std::pair<float, float>> landed;
    for (int n = 1; n <= 12; ++n)
        landed.insert({till->unitSprites[n]->getPositionX(), till->unitSprites[n]->getPositionY()});
    EXPECT_EQ(landed.size(), 12u);
}

TEST_F(TillTest, AWrongConfirmationClearsTheDisplayAndShowsTheWrongNote) {
    struct Case {
        const char* name;
        int units;  // units in the cart (item 3, price 12)
        const char* typed;
        bool lastKey;
    };
    const Case cases[] = {
        {"wrong price, next key", 2, "21", false},
        {"right price, last key on a unit that is not the last", 2, "12", true},
        {"right price, next key on the last unit", 1, "12", false},
        {"nothing typed", 1, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        openTill({{3, c.units}});
        seconds(1.1);
        scan();
        type(c.typed);
        tap(c.lastKey ? kLastKey : kNextKey);
        EXPECT_EQ(display(), "0");
        EXPECT_TRUE(till->wrongNoteShown);
        EXPECT_EQ(note(), "counter_note_4.png");
        EXPECT_TRUE(played("counter_sound_6.mp3"));
        EXPECT_FALSE(till->readyToBag);
        // The unit cannot be bagged until its price is confirmed.
        drag(kScanSpot, kBag);
        seconds(1.5);
        EXPECT_EQ(till->baggedTotal, 0);
        if (std::string(c.typed) == "12") {
            EXPECT_EQ(marker(), c.units == 1 ? kLastKey : kNextKey) << "the red marker stays on the right key";
        }

        // The right digits send the board away and the right key goes on.
        type("12");
        seconds(1);
        EXPECT_FALSE(till->wrongNoteShown);
        EXPECT_EQ(till->noteBoard->getPosition(), eng::Vec2(-500, 108));
        tap(c.units == 1 ? kLastKey : kNextKey);
        EXPECT_TRUE(till->readyToBag);
        TearDown();
    }
}

TEST_F(TillTest, KeysPressedWhileABaggedUnitJumpsDoNotLockTheTill) {
    openTill({{3, 2}});
    seconds(1.1);
    scan();
    type("12");
    tap(kNextKey);
    seconds(0.6);
    drag(kWaitSpot, kBag);
    // Mid-jump: the old price and the next key again, then while the next unit arrives.
    seconds(0.3);
    type("12");
    tap(kNextKey);
    EXPECT_FALSE(till->readyToBag);
    seconds(1.2);
    type("12");
    tap(kLastKey);
    seconds(1);
    EXPECT_FALSE(till->readyToBag);
    EXPECT_EQ(till->currentUnit, 2);
    EXPECT_EQ(display(), "0");

    // The second unit still goes through and the bill can be paid.
    passUnit("12", true);
    EXPECT_EQ(till->baggedTotal, 24);
    EXPECT_EQ(display(), "= 24$");
    tap(kPayKey);
    seconds(0.6);
    EXPECT_EQ(sceneName(), "PayBillView");
}

TEST_F(TillTest, AnEmptyCartOpensOnTheEndWithOnlyThePayKey) {
    TotalCheckoutAmount = 0;
    till = open<CounterView>(CounterView::createScene());
    ASSERT_NE(till, nullptr);
    EXPECT_EQ(till->unitCount, 0);
    seconds(1.5);
    EXPECT_EQ(note(), "counter_note_5.png");
    EXPECT_EQ(display(), "= 0$");
    // The scanner has nothing to scan.
    drag(kScannerHome, kTagPoint);
    seconds(1);
    EXPECT_EQ(till->scanner->getPosition(), kScannerHome);
    tap(kPayKey);
    seconds(0.2);
    backKey();  // during the fade to the payment: no popup that would leave with the till
    seconds(0.6);
    EXPECT_EQ(sceneName(), "PayBillView");
    EXPECT_FALSE(isExitShow);
}

TEST_F(TillTest, TheExitPopupFromTheTillRefundsTheVisit) {
    for (bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "back key" : "exit button");
        SetUp();
        openTill();
        seconds(1.1);
        if (byBackKey) {
            backKey();
            backKey();  // the popup is up: no second one
        } else {
            tap({60, 620});
        }
        EXPECT_TRUE(isExitShow);
        int popups = 0;
        for (auto* child : till->getChildren()) popups += child->getClassName() == "ExitPopoupView";
        EXPECT_EQ(popups, 1);
        // The till is shut while the popup is up.
        drag(kScannerHome, kTagPoint);
        seconds(3.5);
        EXPECT_EQ(till->unitPriceLabels[1]->getOpacity(), 0);

        tap({670, 115});  // yes
        seconds(0.5);
        EXPECT_EQ(sceneName(), "LevelScreen");
        EXPECT_EQ(TotalBalance, 92);
        EXPECT_EQ(CurrShopTotal, 0);
        EXPECT_EQ(eng::store().getIntegerForKey("BOOL_coins"), 92);
        EXPECT_EQ(itemQuantity[103], 0);
        EXPECT_EQ(itemQuantity[105], 0);
        TearDown();
    }
}

}  // namespace
