/*
 * Resets the mall progress and guards its customer entries, numbered from 1, against out-of-range
 * numbers.
 */
#include "mall/MallState.hpp"

#include "shell/GameState.hpp"

void MallState::reset() {
    MallLevelStatus = 0;
    // Clears entries 1 to 8, three past CustomerCount.
    for (int i = 1; i <= 8; ++i) MallCustomerStatus[i] = Waiting;
    selectedShopForPayment = 0;
    MallCustomersPaymentDone = 0;
}

int MallState::customer(int k) { return k >= 1 && k <= CustomerCount ? MallCustomerStatus[k] : -1; }

void MallState::setCustomer(int k, int state) {
    if (k >= 1 && k <= CustomerCount) MallCustomerStatus[k] = state;
}
