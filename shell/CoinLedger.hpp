#pragma once
// The one place where coins move: purchases, refunds, pay-outs, rewards and paid visits, each saved as the game saves.

class CoinLedger {
public:
    // The price of an item by its ShopItemKey (0 outside the table).
    static int price(int itemKey);
    // One unit into the cart: the wallet pays its price into the unpaid visit at once. Nothing moves and false
    // comes back when the wallet holds less than the price. Not saved: the saved wallet already counts it.
    static bool purchase(int itemKey);
    // A receipt row deleted: its live quantity goes back to the wallet, the row empties, the wallet is saved.
    // Returns the coins refunded (0 for an empty row).
    static int refundRow(int itemKey);
    // An unpaid visit left: every cart empties and the visit's coins go back to the wallet; saved when asked.
    static void refundVisit(bool save);
    // The visit paid at the till: its coins are spent for good, and the wallet is saved.
    static void visitPaid();
    // A mini-game's coinpoints paid into the wallet; saved and flushed.
    static void payOut();
    // Coins the host's rewarded video pays; saved.
    static void reward(int coins);
    // The coin catch fills the wallet to that amount; saved.
    static void fillWallet(int coins);
    // Stores the wallet under "BOOL_coins" as TotalBalance + CurrShopTotal: the coins of an unpaid cart are
    // refunded on the next visit to the shop strip, so they must be in the saved wallet too or an app kill
    // would lose them.
    static void save();

    // The books: the unpaid visit and what the carts are worth at their prices.
    static int unpaidVisit();
    static int cartValue();
};
