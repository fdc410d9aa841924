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

// A visit to the shop of that level with an empty cart and 300 coins.
template <int Level>
void shopVisit() {
    whichLevel = Level;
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
    // Rows of scenes not built yet are in place: a scene joins the benchmarks the day it registers.
    static const std::vector<BusiestMoment> rows = {
        {"StartScreen", nullptr, "wait 2"},                                      // the loading bar filling
        {"MainScreen", nullptr, "wait 1"},                                       // the title's buttons bouncing
        {"CoinsCollect", nullptr, "wait 2.5"},                                   // coins falling
        {"ChooseLevelScreen", nullptr, "wait 1"},                                // the activity chooser
        {"LevelScreen", nullptr, "wait 1\ndrag 800 400 300 400 0.3\nwait 0.1"},  // the shop strip scrolling
        {"MiniGamesLevelScreen", nullptr, "wait 1"},
        {"LevelScreenVendingView", nullptr, "wait 1"},
        // Shelves full, two goods dragged into the cart.
        {"BabyShop", shopVisit<1>, "wait 1.2\ndrag 558 170 394 144 0.3\nwait 0.2\ndrag 896 170 394 144 0.3\nwait 0.3"},
        {"CashierView", cartOfThree, "wait 1.5"},                            // the receipt's rows
        {"CounterView", cartOfThree, "wait 1.1\ndrag 589 297 250 320 0.5"},  // the scanner over a tag
        {"PayBillView", billOf37, "wait 1\ntap 660 297\nwait 2.5"},          // the cash table with every note
        {"ViewInterface", nullptr, "wait 0.5"},
        {"TextToSpeechController", nullptr, "wait 0.5"},
        // The other shops, their shelves full.
        {"PetShop", shopVisit<2>, "wait 1.5"},
        {"NursuryShop", shopVisit<3>, "wait 1.5"},
        {"VegetablesView", shopVisit<4>, "wait 1.5"},
        {"FruitView", shopVisit<5>, "wait 1.5"},
        {"SpiceView", shopVisit<6>, "wait 1.5"},
        {"IceCreamView", shopVisit<7>, "wait 1.5"},
        {"DairyShop", shopVisit<8>, "wait 1.5"},
        {"CakeShop", shopVisit<9>, "wait 1.5"},
        {"ToyShop", shopVisit<10>, "wait 1.5"},
        {"JuiceShop", shopVisit<11>, "wait 1.5"},
        {"UtensilsShop", shopVisit<12>, "wait 1.5"},
        {"GirlShop", shopVisit<13>, "wait 1.5"},
        {"CycleShop", shopVisit<14>, "wait 1.5"},
        {"CandyShop", shopVisit<15>, "wait 1.5"},
        {"BookShop", shopVisit<16>, "wait 1.5"},
        {"CupCakeShop", shopVisit<17>, "wait 1.5"},
        {"HalloweenPropShop", shopVisit<18>, "wait 1.5"},
        {"HalloweenFoodShop", shopVisit<19>, "wait 1.5"},
        // The cleaning levels, dirt all over.
        {"ToysClean", nullptr, "wait 1.5"},
        {"CakeShopClean", nullptr, "wait 1.5"},
        {"CandyShopClean", nullptr, "wait 1.5"},
        {"CupCakeShopClean", nullptr, "wait 1.5"},
        {"IceCreamShopCleaning", nullptr, "wait 1.5"},
        // The super mall's views.
        {"SuperMallShopsView", nullptr, "wait 1.5"},
        {"SuperMallBakeryView", nullptr, "wait 1.5"},
        {"SuperMallCandyPacking", nullptr, "wait 1.5"},
        {"SuperMallVegetableView", nullptr, "wait 1.5"},
        {"SuperMallToolsView", nullptr, "wait 1.5"},
        {"SuperMallClothView", nullptr, "wait 1.5"},
        {"SuperMallPaymentView", nullptr, "wait 1.5"},
        // The arcade games, well into a round.
        {"GunShootPlay", nullptr, "wait 3"},
        {"ArrowThrowPlay", nullptr, "wait 3"},
        {"MouthShootPlay", nullptr, "wait 3"},
        {"WhackAMolePlay", nullptr, "wait 3"},
        {"FruitCutPlay", nullptr, "wait 3"},
        {"RocketShipPlay", nullptr, "wait 3"},
        {"BubbleGumContestPlay", nullptr, "wait 3"},
        {"DuckHuntingPlay", nullptr, "wait 3"},
        {"CandyView", nullptr, "wait 3"},
        {"HalloweenCandyCatch", nullptr, "wait 3"},
        {"HalloweenBubblePop", nullptr, "wait 3"},
        {"VendingView", nullptr, "wait 1"},
        {"TillomatHiddenObjects", nullptr, "wait 2"},
    };
    return rows;
}

}  // namespace bench
