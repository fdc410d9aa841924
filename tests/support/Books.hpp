#pragma once
// The coin books as a test sees them, and what may move coins into or out of wallet + unpaid visit.

#include "engine/Engine.hpp"
#include "shell/GameState.hpp"
#include "shell/LevelCompletePopUp.hpp"

namespace testing_support {

struct Books {
    int total = 0, unpaid = 0, coinpoints = 0;
    bool coinScreen = false;
    bool resultShown = false;  // a mini-game's result page, which pays its coins out, is up

    static Books now() {
        return {TotalBalance + CurrShopTotal, CurrShopTotal, ::coinpoints, isCoinScreen,
                holds<LevelCompletePopUp>(eng::director() ? eng::director()->inputScene() : nullptr)};
    }
    // Wallet + unpaid visit changes only by a payment, a pay-out, a reward or the coin catch filling the wallet.
    static bool explained(const Books& before, const Books& after) {
        const int delta = after.total - before.total;
        if (delta == 0) return true;
        const bool payment = delta == -before.unpaid && after.unpaid == 0;
        // The coins paid out may have been won in the same step as the result page came up.
        const bool payOut = after.coinpoints == 0 &&
                            (delta == before.coinpoints || (after.resultShown && delta > before.coinpoints));
        const bool reward = delta == 50;
        const bool coinCatch = before.coinScreen && !after.coinScreen && TotalBalance == 200;
        return payment || payOut || reward || coinCatch;
    }

private:
    template <class T>
    static bool holds(eng::Node* root) {
        if (!root) return false;
        if (dynamic_cast<T*>(root)) return true;
        for (eng::Node* c : root->getChildren())
            if (holds<T>(c)) return true;
        return false;
    }
};

}  // namespace testing_support
