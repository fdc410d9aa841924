/*
 * Checks that a bill can be settled by card or by cash, and that paying never takes the coins a
 * second time. The PaymentTest cases open the payment scene directly with a made-up visit, drive
 * it by touches at fixed screen points and read the scene's public state. Their helpers wait out
 * the scene's delays, so the next touch finds it ready. The last test instead plays a script from
 * the title screen through shop and till, and reads the printed states, store and host calls.
 */
#include <string>

#include "checkout/PayBillView.hpp"
#include "tests/checkout/CheckoutFixture.hpp"
#include "tests/support/Play.hpp"

namespace {

// The index is the digit on the key, so the 0 key comes first although it lies in the bottom row.
const eng::Vec2 kCardDigits[10] = {{225, 154}, {141, 326}, {224, 326}, {310, 326}, {141, 268},
                                   {224, 268}, {310, 268}, {141, 212}, {224, 212}, {310, 212}};
const eng::Vec2 kClear{224, 98}, kEnter{310, 98};
const eng::Vec2 kCardOption{353, 295}, kCashOption{660, 297};
const eng::Vec2 kCardHome{599, 316}, kCardSlot{288, 127};
const eng::Vec2 kShopStripButton{453, 290}, kMoreGamesButton{624, 290};
// Notes 1..8 on the table and their own slots in the drawer, as the child sees them.
const eng::Vec2 kNotes[9] = {{},         {706, 540}, {892, 540}, {706, 434}, {892, 434},
                             {706, 331}, {892, 331}, {706, 219}, {892, 219}};
// A note and its slot share an index, and 0 is blank. The tests below show the values of the first
// five: 1, 5, 10, 20 and 50.
const eng::Vec2 kSlots[9] = {{},         {195, 490}, {410, 490}, {195, 363}, {410, 363},
                             {195, 239}, {410, 239}, {195, 114}, {410, 114}};

class PaymentTest : public CheckoutTest {
protected:
    // A visit that spent 37 of 100 coins.
    PayBillView* openPayment(int bill = 37) {
        // The shop took the coins when the goods were bought, so the wallet already lacks the
        // bill: 100 - 37 leaves 63. Payment must leave that figure alone, which is why
        // expectPaidAndLeft expects 63 by default.
        TotalBalance = 100 - bill;
        CurrShopTotal = bill;
        TotalCheckoutAmount = bill;
        AndroidJniPackage = HostClass;
        pay = open<PayBillView>(PayBillView::createScene());
        return pay;
    }
    void choose(eng::Vec2 option) {
        tap(option);
        seconds(2.5);
    }
    void insertCard() {
        drag(kCardHome, kCardSlot);
        seconds(4.1);
    }
    void key(int digit) { tap(kCardDigits[digit]); }
    void type(const std::string& digits) {
        for (char c : digits) key(c - '0');
    }
    // No test sets a PIN beforehand; four digits of any choice will do, and the trip below types
    // 1234. The wait covers the processing, during which touches are off.
    void enterPin() {
        type("4321");
        tap(kEnter);
        seconds(6.1);
    }
    std::string display() const { return pay->displayLabel->getString(); }
    bool touchesOn() const { return eng::director()->eventDispatcher().isEnabled(); }
    // The visit is over: nothing refunded, the wallet stored, the shop strip next.
    void expectPaidAndLeft(int balance = 63) {
        // The done layer is shown and hidden by its scale, 1 or 0, so its scale tells whether the
        // payment has been wound up.
        EXPECT_EQ(pay->doneLayer->getScaleX(), 1.0f);
        EXPECT_EQ(hostCalls("showInterstitial"), 1);
        // More games keeps the done layer.
        tap(kMoreGamesButton);
        seconds(0.4);
        EXPECT_EQ(hostCalls("showMore"), 1);
        EXPECT_EQ(pay->doneLayer->getScaleX(), 1.0f);
        tap(kShopStripButton);
        // The second tap arrives while the scene is already leaving; the figures below must be the
        // same as after one.
        tap(kShopStripButton);
        seconds(0.6);
        EXPECT_EQ(sceneName(), "LevelScreen");
        EXPECT_EQ(CurrShopTotal, 0);
        EXPECT_EQ(TotalBalance, balance);
        // The stored wallet is compared too, since a right balance in memory would still be lost
        // when the app closes.
        EXPECT_EQ(eng::store().getIntegerForKey("BOOL_coins"), balance);
    }

    PayBillView* pay = nullptr;
};

TEST_F(PaymentTest, ACardWithAPinAndTheExactAmountPaysTheBill) {
    openPayment();
    ASSERT_NE(pay, nullptr);
    backKey();  // only silences the scene
    EXPECT_EQ(sceneName(), "PayBillView");

    // Keys before the card is in only flash.
    choose(kCardOption);
    type("37");
    EXPECT_EQ(display(), "");
    insertCard();
    EXPECT_EQ(pay->keypadMode, PayBillView::PinEntry);
    // Opacity 254 goes with a card in the machine; it looks the same as 255 to the eye.
    EXPECT_EQ(pay->cardSprite->getOpacity(), 254);
    drag(pay->cardSprite->getPosition(), kCardHome);
    EXPECT_EQ(pay->keypadMode, PayBillView::PinEntry) << "an inserted card stays in the machine";

    type("4321");
    EXPECT_EQ(display(), "****");
    EXPECT_TRUE(pay->roundHint->isVisible());
    tap(kEnter);
    EXPECT_FALSE(touchesOn());
    seconds(1);
    backKey();  // silences the processing but does not stop it
    // With the second before the back key this makes the 6.1 seconds enterPin waits, so the key
    // must not delay the processing either.
    seconds(5.1);
    EXPECT_TRUE(touchesOn());
    EXPECT_EQ(pay->keypadMode, PayBillView::AmountEntry);
    EXPECT_EQ(pay->promptLabel->getString(), "Enter Amount");

    type("37");
    EXPECT_TRUE(pay->roundHint->isVisible());
    tap(kEnter);
    seconds(6.1);
    EXPECT_EQ(pay->keypadMode, PayBillView::Paid);
    EXPECT_EQ(display(), "Done");
    EXPECT_EQ(pay->amountDue, 37) << "a card does not count down the bill";
    // Paid and done are two moments: the mode changes when processing ends, while the done layer
    // and its advert come within the 4.6 seconds waited below.
    EXPECT_EQ(pay->doneLayer->getScaleX(), 0.0f);
    tap(kClear);
    EXPECT_EQ(display(), "") << "clear still erases the done text";
    seconds(4.6);
    backKey();
    expectPaidAndLeft();
}

TEST_F(PaymentTest, AWrongPinLengthIsRefusedAndTheSamePinEntryGoesOn) {
    openPayment();
    choose(kCardOption);
    insertCard();
    // Lengths 0, 3, 5 and 6 lie on both sides of the one accepted length. They run in a single
    // scene, so each refusal must also leave the entry empty for the next.
    for (const char* pin : {"", "123", "12345", "123456"}) {
        SCOPED_TRACE(std::string("typed ") + pin);
        type(pin);
        // The display has room for one star more than a PIN needs, so 12345 is seen as too long
        // and refused, not cut down to a valid 1234.
        EXPECT_LE(display().size(), 5u) << "at most five stars";
        EXPECT_EQ(pay->roundHint->isVisible(), std::string(pin).size() >= 4) << "the marker comes with the fourth star";
        tap(kEnter);
        EXPECT_EQ(display(), "TryAgain ");
        EXPECT_FALSE(touchesOn());
        seconds(0.6);
        EXPECT_TRUE(touchesOn());
        EXPECT_EQ(display(), "");
        EXPECT_EQ(pay->typedCount, 0);
        EXPECT_EQ(pay->keypadMode, PayBillView::PinEntry);
        EXPECT_EQ(pay->promptLabel->getString(), "Enter 4 Digit Pin");
    }
    // Clear empties a half-typed PIN.
    type("12");
    tap(kClear);
    EXPECT_EQ(display(), "");
    enterPin();
    EXPECT_EQ(pay->keypadMode, PayBillView::AmountEntry);
}

TEST_F(PaymentTest, AWrongAmountIsRefusedAndOnlyTheExactTextPays) {
    openPayment();
    choose(kCardOption);
    insertCard();
    enterPin();
    type("37");
    EXPECT_TRUE(pay->roundHint->isVisible());
    // The display now reads 370: the marker came when the text was exactly 37 and stays until
    // Enter.
    type("0");
    EXPECT_TRUE(pay->roundHint->isVisible()) << "more digits do not hide the marker";
    tap(kEnter);
    EXPECT_FALSE(pay->roundHint->isVisible());
    seconds(0.6);
    // "037" equals 37 as a number and is still refused, so the typed text is what gets compared.
    // The others are one too low, ten times too high, and empty.
    for (const char* amount : {"037", "36", "370", ""}) {
        SCOPED_TRACE(std::string("typed ") + amount);
        type(amount);
        tap(kEnter);
        EXPECT_EQ(display(), "Invalid Amount!");
        seconds(0.6);
        EXPECT_EQ(display(), "");
        EXPECT_EQ(pay->keypadMode, PayBillView::AmountEntry);
        EXPECT_EQ(pay->promptLabel->getString(), "Enter Amount");
    }
    type("123456789");
    EXPECT_EQ(display(), "12345678") << "no more than eight digits";
    tap(kClear);
    type("37");
    tap(kEnter);
    // First the processing, then the time until the done layer opens with its advert.
    seconds(6.1 + 4.6);
    EXPECT_EQ(hostCalls("showInterstitial"), 1);
}

TEST_F(PaymentTest, ExactCashPaysTheBillAndNoteTooBigOrInTheWrongSlotFliesBack) {
    openPayment();
    choose(kCashOption);
    EXPECT_EQ(pay->cashPanel->getPosition(), eng::Vec2(512, 384));
    // Drags a note to a slot and waits long enough for a refused one to fly back, so the next drag
    // starts from a settled table.
    auto give = [&](int note, int slot) {
        drag(kNotes[note], kSlots[slot]);
        seconds(0.6);
    };

    give(5, 5);  // 50 while 37 is due
    EXPECT_EQ(pay->amountDue, 37);
    // A slot at opacity 100 has taken no note; it turns 255 once its own note is accepted, as the
    // loop below checks.
    EXPECT_EQ(pay->drawerSlots[5]->getOpacity(), 100);
    EXPECT_EQ(pay->dragNote->getPosition(), FarAwayPosition);
    give(4, 3);  // a 20 in the slot of the 10
    EXPECT_EQ(pay->amountDue, 37);
    tap(kNotes[1]);  // picked but never moved: nothing meets a slot
    seconds(0.6);
    EXPECT_EQ(pay->amountDue, 37);

    // Pairs of note and amount left: 37 - 20 = 17, then - 10 = 7, - 5 = 2 and - 1 = 1. One coin
    // stays due so that the done layer can be seen still closed.
    const int steps[][2] = {{4, 17}, {3, 7}, {2, 2}, {1, 1}};
    for (auto [note, left] : steps) {
        give(note, note);
        EXPECT_EQ(pay->amountDue, left);
        EXPECT_EQ(pay->cashTotalLabel->getString(), "TOTAL PAY  : " + std::to_string(left) + "$");
        EXPECT_EQ(pay->drawerSlots[note]->getOpacity(), 255);
    }
    EXPECT_EQ(pay->doneLayer->getScaleX(), 0.0f);
    // The same 1 note is given again, so a note on the table is not used up by paying with it.
    give(1, 1);
    EXPECT_EQ(pay->amountDue, 0);
    EXPECT_EQ(pay->cashTotalLabel->getString(), "Payment Done !");
    EXPECT_TRUE(played("paymentSuccessfull.mp3"));
    // A note dropped after the bill is paid changes nothing.
    give(1, 1);
    EXPECT_EQ(pay->amountDue, 0);
    expectPaidAndLeft();
}

TEST_F(PaymentTest, ABillOfNothingIsPaidByEitherWay) {
    for (bool byCard : {true, false}) {
        SCOPED_TRACE(byCard ? "card" : "cash");
        // SetUp ends the running session before starting another, so the cash case does not
        // inherit the wallet or scene of the card case.
        SetUp();
        openPayment(0);
        if (byCard) {
            choose(kCardOption);
            insertCard();
            enterPin();
            // The exact text for an empty bill is "0"; the amount still has to be typed.
            key(0);
            tap(kEnter);
            seconds(6.1);
            EXPECT_EQ(display(), "Done");
        } else {
            choose(kCashOption);
            // With 0 due, a 10 dropped on its own slot is larger than the bill, yet the drop
            // settles it and the note is hidden, not kept.
            drag(kNotes[3], kSlots[3]);
            EXPECT_EQ(pay->cashTotalLabel->getString(), "Payment Done !");
            EXPECT_EQ(pay->amountDue, 0) << "the note is not taken";
            EXPECT_EQ(pay->dragNote->getScaleX(), 0.0f);
        }
        EXPECT_TRUE(played("paymentSuccessfull.mp3"));
        seconds(4.6);
        expectPaidAndLeft(100);
        TearDown();
    }
}

}  // namespace

namespace {

using namespace testing_support;

// From the title screen into the baby shop, kinds 3 (12 coins) and 5 (5 coins) into the cart, the receipt's
// checkout, and every unit through the till to the pay key.
const char* const kTripToThePayment = R"(pref FirstStart bool true
pref isfristtime bool true
pref BOOL_coins int 100
wait 6
tap 690 415
wait 2.5
tap 269 456
wait 3
tap 484 413
wait 2.5
drag 671 499 394 144 0.5
wait 2
drag 808 484 394 144 0.5
wait 2
tap 837 50
wait 1.5
tap 841 75
wait 2
state
drag 589 297 250 320 0.5
wait 3.5
tap 862 492
tap 902 492
tap 732 388
wait 0.6
drag 347 320 800 100 0.5
wait 2.5
drag 589 297 250 320 0.5
wait 3.5
tap 902 452
tap 792 388
wait 0.6
drag 347 320 800 100 0.5
wait 2
tap 862 370
wait 1
state
)";

// The keys are 1, 2, 3, 4 and Enter for the PIN, then 1, 7 and Enter for the bill of 17. The last
// wait spans the processing and the opening of the done layer.
const char* const kPayByCard = R"(tap 353 295
wait 2.5
drag 599 316 288 127 0.5
wait 4.2
tap 141 326
tap 224 326
tap 310 326
tap 141 268
tap 310 98
wait 6.2
tap 141 326
tap 141 212
tap 310 98
wait 11
)";

// Pays the 17 with the notes 10, 5, 1 and 1, largest first, so that no note exceeds what is still
// due.
const char* const kPayByCash = R"(tap 660 297
wait 2.5
drag 706 434 195 363 0.5
wait 0.6
drag 892 540 410 490 0.5
wait 0.6
drag 706 540 195 490 0.5
wait 0.6
drag 706 540 195 490 0.5
wait 1
)";

TEST(ShoppingTripTest, AWholeTripPaysTheBillOnceAndEndsOnTheShopStrip) {
    for (const char* way : {kPayByCard, kPayByCash}) {
        SCOPED_TRACE(way == kPayByCard ? "card" : "cash");
        // The trip prints two states, at the till and at the payment; this adds one after paying
        // and one after leaving. The store and host lines come last, which is how they are found
        // below.
        std::string script = std::string(kTripToThePayment) + way + "state\ntap 453 290\nwait 1\nstate\nstore\nhost\n";
        auto r = play(script, freshStorePath(way == kPayByCard ? "trip-card" : "trip-cash"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto states = r.states();
        ASSERT_EQ(states.size(), 4u);
        EXPECT_EQ(jsonString(states[0], "scene"), "CounterView");
        EXPECT_EQ(jsonInt(states[0], "TotalCheckoutAmount"), 17);
        EXPECT_EQ(jsonString(states[1], "scene"), "PayBillView");
        EXPECT_EQ(jsonString(states[2], "scene"), "PayBillView");
        EXPECT_EQ(jsonInt(states[2], "CurrShopTotal"), 17) << "the visit is still open until the done button";

        const std::string& end = states[3];
        EXPECT_EQ(jsonString(end, "scene"), "LevelScreen");
        // The two goods cost 12 + 5 = 17, and 100 - 17 = 83.
        EXPECT_EQ(jsonInt(end, "TotalBalance"), 83) << "the coins spent are gone and nothing came back";
        EXPECT_EQ(jsonInt(end, "CurrShopTotal"), 0);
        EXPECT_EQ(jsonField(end, "cart"), "{}");
        ASSERT_GE(r.lines.size(), 2u);
        EXPECT_EQ(jsonInt(r.lines[r.lines.size() - 2], "BOOL_coins"), 83);

        // One advert after the payment.
        const std::string& host = r.lines.back();
        // Counting starts where the payment scene is first named, so adverts shown earlier in the
        // trip do not count.
        auto paid = host.find("\"PayBillView\"");
        ASSERT_NE(paid, std::string::npos);
        int adverts = 0;
        for (auto p = host.find("showInterstitial", paid); p != std::string::npos;
             p = host.find("showInterstitial", p + 1))
            ++adverts;
        EXPECT_EQ(adverts, 1);
    }
}

}  // namespace
