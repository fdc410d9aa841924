#include "bench/SceneTable.hpp"

#include "shell/GameState.hpp"

namespace bench {

namespace {

// A shop visit of level 1 with three goods in the cart: 72 of 300 coins spent.
void cartOfThree() {
    whichLevel = 1;
    fillItemPrices();
    emptyAllCarts();
    itemQuantity[101] = itemQuantity[118] = itemQuantity[121] = 1;
    TotalBalance = 228;
    CurrShopTotal = TotalCheckoutAmount = 72;
}

void emptyCart() {
    whichLevel = 1;
    fillItemPrices();
    emptyAllCarts();
    TotalBalance = 300;
    CurrShopTotal = TotalCheckoutAmount = 0;
}

// A bill of 37 to pay.
void billOf37() {
    cartOfThree();
    TotalBalance = 63;
    CurrShopTotal = TotalCheckoutAmount = 37;
}

}  // namespace

const std::vector<BusiestMoment>& busiestMoments() {
    static const std::vector<BusiestMoment> rows = {
        {"StartScreen", nullptr, "wait 2"},                                      // the loading bar filling
        {"MainScreen", nullptr, "wait 1"},                                       // the title's buttons bouncing
        {"CoinsCollect", nullptr, "wait 2.5"},                                   // coins falling
        {"ChooseLevelScreen", nullptr, "wait 1"},                                // the activity chooser
        {"LevelScreen", nullptr, "wait 1\ndrag 800 400 300 400 0.3\nwait 0.1"},  // the shop strip scrolling
        {"MiniGamesLevelScreen", nullptr, "wait 1"},
        {"LevelScreenVendingView", nullptr, "wait 1"},
        // Shelves full, two goods dragged into the cart.
        {"BabyShop", emptyCart, "wait 1.2\ndrag 558 170 394 144 0.3\nwait 0.2\ndrag 896 170 394 144 0.3\nwait 0.3"},
        {"CashierView", cartOfThree, "wait 1.5"},                            // the receipt's rows
        {"CounterView", cartOfThree, "wait 1.1\ndrag 589 297 250 320 0.5"},  // the scanner over a tag
        {"PayBillView", billOf37, "wait 1\ntap 660 297\nwait 2.5"},          // the cash table with every note
        {"ViewInterface", nullptr, "wait 0.5"},
        // Not built yet: measured once they register.
        {"PetShop", emptyCart, "wait 1.5"},
        {"VendingView", nullptr, "wait 1"},
        {"GunShootPlay", nullptr, "wait 2"},
    };
    return rows;
}

}  // namespace bench
