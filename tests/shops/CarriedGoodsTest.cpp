// The shops that hand over a picture in place of the shelf unit (a bag from a pile, a crate or a jar, or a book
// standing in for its copy): every way a carried picture's drag can end, goods that stand again at every visit,
// the dairy's stacks and piles with units already in the cart, the book shop's scroll against its tap on the
// checkout button, and a bag or book of each shop through the till and a card payment.

#include <gtest/gtest.h>

#include <string>

#include "shell/GameState.hpp"
#include "shops/BookShop.hpp"
#include "shops/CandyShop.hpp"
#include "shops/DairyShop.hpp"
#include "shops/FruitView.hpp"
#include "shops/SpiceView.hpp"
#include "shops/VegetablesView.hpp"
#include "tests/shops/DragShopFixture.hpp"

namespace {

// How the child lets the carried picture go.
enum class Release { Tap, OffBag, OnBag, FullCart, Poor };

const char* name(Release r) {
    switch (r) {
        case Release::Tap:
            return "tap";
        case Release::OffBag:
            return "off the bag";
        case Release::OnBag:
            return "on the bag";
        case Release::FullCart:
            return "on a full cart";
        case Release::Poor:
            return "one coin short";
    }
    return "";
}

bool onScreen(const eng::Node* n) { return n->getPositionX() > -1000 && n->getPositionX() < 2000; }

}  // namespace

TEST_F(DragShopFixture, ACarriedPictureGoesIntoTheBagOrBackAsEachShopSendsIt) {
    // Where a refused picture goes first: over its unit (true) or off the screen.
    struct Back {
        bool poor, offBag, cartFull;
    };
    struct Case {
        ShopProfile (*profile)();
        int kind;   // carried as a picture
        int other;  // another kind, tried while a bought picture flies
        Back back;
        int poorPuts;       // "put" when the coins are short
        bool dimsAtPick;    // the picture blocks picks from the pick on, not only while a bought one flies
        bool flightBlocks;  // a bought picture's flight blocks picks
        bool unitGoes;      // the bought copy leaves the shelf
    } cases[] = {
        {&VegetablesView::makeProfile, 3, 5, {false, true, false}, 1, true, true, false},
        {&FruitView::makeProfile, 3, 6, {false, true, false}, 0, true, true, false},
        {&CandyShop::makeProfile, 3, 7, {true, true, false}, 0, true, true, false},
        {&SpiceView::makeProfile, 14, 2, {false, false, false}, 0, true, true, false},
        {&DairyShop::makeProfile, 25, 2, {false, false, false}, 0, false, true, false},
        {&BookShop::makeProfile, 4, 2, {true, true, true}, 0, false, false, true},
    };
    for (const Case& c : cases) {
        const ShopProfile shop = c.profile();
        const CarriedPicture& carried = shop.carried;
        const int key = shop.level * 100 + c.kind;
        startVisit(0);
        const int price = itemPrice[key];
        ASSERT_GT(price, 1);
        for (Release r : {Release::Tap, Release::OffBag, Release::OnBag, Release::FullCart, Release::Poor}) {
            SCOPED_TRACE(shop.className + " " + name(r));
            if (r == Release::FullCart)
                visit(shop, 1000, {{1, 12}});
            else
                visit(shop, r == Release::Poor ? price - 1 : 1000);
            const int wallet = TotalBalance;
            const eng::Vec2 home = seenHome(c.kind);
            const int puts = effects("put.mp3");
            if (r == Release::Tap)
                tap(home.x, home.y);
            else
                drag(home, (r == Release::OffBag ? eng::Vec2{512, 700} : bagPoint(shop)) - shop.dragOffset, 0.3f);
            const eng::Sprite* picture = this->shop()->dragProxy;
            const bool bought = r == Release::OnBag;
            EXPECT_EQ(itemQuantity[key], bought ? 1 : 0);
            EXPECT_EQ(TotalBalance, bought ? wallet - price : wallet);
            const int putsNow = effects("put.mp3") - puts;
            EXPECT_EQ(putsNow, r == Release::Poor ? c.poorPuts : 1);
            EXPECT_EQ(isSettingTrue, r == Release::Poor) << "the insufficient-coins popup";
            if (bought) {
                if (c.flightBlocks) {
                    EXPECT_EQ(picture->getOpacity(), 254);
                    const eng::Vec2 other = seenHome(c.other);
                    down(other.x, other.y);
                    EXPECT_FALSE(this->shop()->isDragging) << "nothing is picked while a bought bag flies";
                    up(other.x, other.y);
                }
            } else {
                // Refused for coins it is ready again once back; otherwise at once.
                EXPECT_EQ(picture->getOpacity(), r == Release::Poor && c.dimsAtPick ? 254 : 255);
                wait(0.15);
                const bool overUnit = r == Release::Poor       ? c.back.poor
                                      : r == Release::FullCart ? c.back.cartFull
                                                               : c.back.offBag;
                EXPECT_EQ(onScreen(picture), overUnit) << "back over its unit, or straight off the screen";
            }
            if (r == Release::FullCart) {
                wait(0.5);
                EXPECT_TRUE(standsAt("cartfull.png", shop.furniture.bannerSlidePoint));
                EXPECT_TRUE(played("oops-cart-is-full.mp3"));
            }
            wait(1.2);
            EXPECT_EQ(picture->getPosition(), FarAwayPosition) << "parked";
            EXPECT_EQ(picture->getOpacity(), 255);
            EXPECT_EQ(standsAt(unitPicture(shop, c.kind, 1), home), !(bought && c.unitGoes))
                << "the pile stands, the copy is back unless it was bought";
            if (bought) {
                EXPECT_EQ(this->shop()->cartSlots[1]->getTexture(), fillPattern(carried.pattern, c.kind));
                EXPECT_TRUE(this->shop()->cartSlots[1]->isVisible());
            }
        }
    }
}

TEST_F(DragShopFixture, GoodsThatNeverRunOutStandAgainAtEveryVisit) {
    struct Case {
        ShopProfile (*profile)();
        int kind;
    } cases[] = {{&SpiceView::makeProfile, 5},
                 {&SpiceView::makeProfile, 14},
                 {&VegetablesView::makeProfile, 3},
                 {&FruitView::makeProfile, 3},
                 {&CandyShop::makeProfile, 3}};
    for (const Case& c : cases) {
        const ShopProfile shop = c.profile();
        SCOPED_TRACE(shop.className + " " + std::to_string(c.kind));
        // Two of the kind kept from an earlier visit, as after the receipt's add button.
        visit(shop, 500, {{c.kind, 2}});
        EXPECT_EQ(this->shop()->cartCount, 2);
        EXPECT_TRUE(standsAt(unitPicture(shop, c.kind, 1), homeOf(shop, c.kind)));
        if (!shop.shelf.tag.picture.empty()) {
            EXPECT_EQ(tagText(c.kind), "$" + std::to_string(itemPrice[shop.level * 100 + c.kind]));
        }
        buy(shop, c.kind);
        EXPECT_EQ(itemQuantity[shop.level * 100 + c.kind], 3);
        EXPECT_TRUE(this->shop()->cartSlots[3]->isVisible()) << "the purchase takes the slot after the kept units";
        EXPECT_FALSE(this->shop()->cartSlots[1]->isVisible()) << "no slot shows the kept units";
    }
}

TEST_F(DragShopFixture, DairyStacksLoseTheirUnitsInTheCartAndAPileGoesOnlyWithFiveOrMore) {
    const ShopProfile dairy = DairyShop::makeProfile();
    // Two of kind 1, two bags of pile 25 and five of pile 26 kept from an earlier visit.
    visit(dairy, 500, {{1, 2}, {25, 2}, {26, 5}});
    EXPECT_EQ(shop()->cartCount, 9);
    EXPECT_EQ(count("playarea_checkout_1.png"), 1);
    EXPECT_FALSE(standsAt("Dairy_object1_1.png", homeOf(dairy, 1, 1)));
    EXPECT_FALSE(standsAt("Dairy_object1_1.png", homeOf(dairy, 1, 2)));
    EXPECT_TRUE(standsAt("Dairy_object1_1.png", homeOf(dairy, 1, 3)));
    EXPECT_EQ(tagText(1), "$" + std::to_string(itemPrice[801])) << "the kept kind keeps its tag";
    EXPECT_TRUE(standsAt("Baby_Tag_1.png", dairy.shelf.tagPositions[1]));
    EXPECT_EQ(count("Dairy_object25_1.png"), 3) << "two of the pile's five copies are gone";
    EXPECT_EQ(count("Dairy_object26_1.png"), 0) << "five bags in the cart take the whole pile";
    for (int slot = 1; slot <= 12; ++slot) EXPECT_FALSE(shop()->cartSlots[slot]->isVisible()) << slot;

    // The emptied pile hands over nothing; the other still gives a bag, and stays.
    const eng::Vec2 gone = homeOf(dairy, 26);
    down(gone.x, gone.y);
    EXPECT_FALSE(shop()->isDragging);
    up(gone.x, gone.y);
    buy(dairy, 25);
    EXPECT_EQ(itemQuantity[825], 3);
    EXPECT_EQ(count("Dairy_object25_1.png"), 3);
    EXPECT_EQ(shop()->cartSlots[10]->getTexture(), "Dairy_objectBag_25.png");

    // Kind 1's last copy: while it flies nothing answers, not even the checkout button.
    dragUnit(dairy, 1, bagPoint(dairy), 3);
    EXPECT_EQ(itemQuantity[801], 3);
    const eng::Vec2 checkout = dairy.furniture.checkoutHome;
    wait(0.5);
    tap(checkout.x, checkout.y);
    wait(1.3);
    ASSERT_EQ(runningScene(), "DairyShop");
    EXPECT_EQ(shop()->cartSlots[11]->getTexture(), "Dairy_object1_1.png");
    EXPECT_FALSE(standsAt("Dairy_object1_1.png", homeOf(dairy, 1, 3)));
    tap(checkout.x, checkout.y);
    wait(1.2);
    EXPECT_EQ(sceneName(), "CashierView") << "once it has landed the button answers";

    // Back through the receipt's add button: the copies go by count, the piles by what they hold.
    open("DairyShop");
    wait(1.2);
    EXPECT_EQ(count("Dairy_object1_1.png"), 0);
    EXPECT_EQ(count("Dairy_object25_1.png"), 2);
    EXPECT_EQ(shop()->cartCount, 11);
}

TEST_F(DragShopFixture, TheBookShopsPanelScrollsUnderAFingerAndAShortTouchOnTheButtonIsATap) {
    const ShopProfile books = BookShop::makeProfile();
    visit(books, 500);
    eng::Node* panel = shop()->showroomPanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(shop()->dragProxy->getScaleY(), 0.8f) << "the carried book is short until the first purchase";
    buy(books, 1);
    EXPECT_EQ(shop()->dragProxy->getScaleY(), 1.0f);
    ASSERT_EQ(count("playarea_checkout_1.png"), 1);

    // A swipe to the right at the panel's start moves nothing; to the left it scrolls, never past its end and
    // never up or down.
    drag({300, 700}, {800, 650}, 0.3f);
    EXPECT_EQ(panel->getPosition(), (eng::Vec2{0, 0}));
    for (int i = 0; i < 4; ++i) drag({900, 700}, {100, 650}, 0.3f);
    EXPECT_LT(panel->getPositionX(), -900);
    EXPECT_GE(panel->getPositionX(), -1000);
    EXPECT_EQ(panel->getPositionY(), 0);

    // A second finger takes no other book while one is carried: both copies stand again after the drop.
    const eng::Vec2 first = seenHome(19), second = seenHome(21);
    down(first.x, first.y);
    move(first.x + 50, first.y);
    down(second.x, second.y, 1);
    up(first.x + 50, first.y);
    up(second.x, second.y, 1);
    wait(0.4);
    EXPECT_TRUE(standsAt("BookShop_object19_1.png", first));
    EXPECT_TRUE(standsAt("BookShop_object21_1.png", second));

    // A copy of title 20 let go off the bag flies back to where it is seen.
    const eng::Vec2 seen = seenHome(20);
    drag(seen, {512, 650}, 0.3f);
    EXPECT_FALSE(standsAt("BookShop_object20_1.png", seen)) << "carried";
    wait(0.4);
    EXPECT_TRUE(standsAt("BookShop_object20_1.png", seen)) << "back on the shelf";

    // At the threshold: less than 15 points from its start a touch ending on the button opens the receipt; the
    // touch scrolls the panel back towards its start on the way.
    const eng::Vec2 button = books.furniture.checkoutHome;
    struct Case {
        float travel;
        bool opens;
    } cases[] = {{15, false}, {30, false}, {14.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.travel);
        const float x = panel->getPositionX();
        down(button.x - c.travel, button.y);
        move(button.x - c.travel / 2, button.y);
        move(button.x, button.y);
        up(button.x, button.y);
        EXPECT_FLOAT_EQ(panel->getPositionX(), x + c.travel) << "the touch scrolled the panel";
        wait(1.2);
        ASSERT_EQ(sceneName(), c.opens ? "CashierView" : "BookShop");
    }
}

TEST_F(DragShopFixture, ABagOrBookBoughtRunsThroughTheTillAndACardPaymentToTheShopStrip) {
    // The card machine's keys 0 to 9.
    const eng::Vec2 cardKeys[10] = {{225, 154}, {141, 326}, {224, 326}, {310, 326}, {141, 268},
                                    {224, 268}, {310, 268}, {141, 212}, {224, 212}, {310, 212}};
    struct Case {
        ShopProfile (*profile)();
        int kind;
    } cases[] = {{&VegetablesView::makeProfile, 3}, {&FruitView::makeProfile, 3},  {&CandyShop::makeProfile, 3},
                 {&SpiceView::makeProfile, 14},     {&DairyShop::makeProfile, 25}, {&BookShop::makeProfile, 4}};
    for (const Case& c : cases) {
        const ShopProfile shop = c.profile();
        SCOPED_TRACE(shop.className);
        startVisit(100);
        enterFromStrip(shop.level);
        wait(1.2);
        ASSERT_EQ(sceneName(), shop.className);
        const int price = itemPrice[shop.level * 100 + c.kind];
        buy(shop, c.kind);
        checkOutOneUnit(shop.furniture.checkoutHome, price);
        ASSERT_EQ(sceneName(), "PayBillView");
        // The card, its pin, the amount, then the done button.
        run("tap 353 295\nwait 2.5\ndrag 599 316 288 127 0.5\nwait 4.2\n" + typedOn(cardKeys, 1234) +
            "tap 310 98\nwait 6.2\n" + typedOn(cardKeys, price) + "tap 310 98\nwait 11\ntap 453 290\nwait 1.2\n");
        EXPECT_EQ(sceneName(), "LevelScreen");
        EXPECT_EQ(TotalBalance, 100 - price);
        EXPECT_EQ(CurrShopTotal, 0);
        EXPECT_EQ(storedWallet(), 100 - price);
    }
}
