/*
 * Moves coins between the wallet, TotalBalance, and the unpaid visit, CurrShopTotal. Purchases and
 * refunds keep the sum of the two, which is what save stores; visitPaid, payOut, reward and
 * fillWallet change it.
 */
#include "shell/CoinLedger.hpp"

#include "engine/Engine.hpp"
#include "shell/GameState.hpp"

namespace {
bool inTable(int key) { return key >= 0 && key < 10000; }
}  // namespace

int CoinLedger::price(int itemKey) { return inTable(itemKey) ? itemPrice[itemKey] : 0; }

bool CoinLedger::purchase(int itemKey) {
    if (!inTable(itemKey)) return false;
    // A price equal to the wallet is accepted: with 50 coins and a price of 50, the wallet drops
    // to 0 and the visit rises by 50.
    const int p = itemPrice[itemKey];
    if (TotalBalance < p) return false;
    itemQuantity[itemKey] += 1;
    TotalBalance -= p;
    CurrShopTotal += p;
    return true;
}

int CoinLedger::refundRow(int itemKey) {
    if (!inTable(itemKey) || itemQuantity[itemKey] <= 0) return 0;
    const int refund = itemPrice[itemKey] * itemQuantity[itemKey];
    CurrShopTotal -= refund;
    TotalBalance += refund;
    itemQuantity[itemKey] = 0;
    save();
    return refund;
}

void CoinLedger::refundVisit(bool saveNow) {
    // The carts give nothing back themselves; the refund is the visit's total.
    emptyAllCarts();
    TotalBalance += CurrShopTotal;
    CurrShopTotal = 0;
    if (saveNow) save();
}

void CoinLedger::visitPaid() {
    // Cleared before saving, or the spent coins would be stored as still owned.
    CurrShopTotal = 0;
    save();
}

void CoinLedger::payOut() {
    TotalBalance += coinpoints;
    coinpoints = 0;
    save();
    eng::store().flush();
}

void CoinLedger::reward(int coins) {
    TotalBalance += coins;
    save();
}

void CoinLedger::fillWallet(int coins) {
    TotalBalance = coins;
    save();
}

void CoinLedger::save() { eng::store().setIntegerForKey("BOOL_coins", TotalBalance + CurrShopTotal); }

int CoinLedger::unpaidVisit() { return CurrShopTotal; }

int CoinLedger::cartValue() {
    // Summed in 64 bits, narrowed only on return.
    long long sum = 0;
    for (int key = 100; key < 10000; ++key)
        if (itemQuantity[key] != 0) sum += static_cast<long long>(itemPrice[key]) * itemQuantity[key];
    return static_cast<int>(sum);
}
