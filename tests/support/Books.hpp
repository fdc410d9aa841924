#pragma once
// The coin books as a test sees them, and what may move coins into or out of wallet + unpaid visit.

#include "shell/GameState.hpp"

namespace testing_support {

struct Books {
    int total = 0, unpaid = 0, coinpoints = 0;
    bool coinScreen = false;

    static Books now() { return {TotalBalance + CurrShopTotal, CurrShopTotal, ::coinpoints, isCoinScreen}; }
    // Wallet + unpaid visit changes only by a payment, a pay-out, a reward or the coin catch filling the wallet.
    static bool explained(const Books& before, const Books& after) {
        const int delta = after.total - before.total;
        if (delta == 0) return true;
        const bool payment = delta == -before.unpaid && after.unpaid == 0;
        const bool payOut = delta == before.coinpoints && after.coinpoints == 0;
        const bool reward = delta == 50;
        const bool coinCatch = before.coinScreen && !after.coinScreen && TotalBalance == 200;
        return payment || payOut || reward || coinCatch;
    }
};

}  // namespace testing_support
