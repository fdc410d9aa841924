#pragma once
// The mall's moves on the mall state of the game state: the level's reset and each customer's progress.

class MallState {
public:
    static constexpr int CustomerCount = 5;
    // Customer states.
    static constexpr int Waiting = 0;
    static constexpr int MustShop = 1;
    static constexpr int MustPay = 2;
    static constexpr int Paid = 3;

    // No level in progress: phase 0, every customer waiting, none selected, no payment done.
    static void reset();
    // The state of customer k (1..5), or -1 for any other number.
    static int customer(int k);
    // Sets the state of customer k; numbers outside 1..5 change nothing.
    static void setCustomer(int k, int state);
    static void markShopped(int k) { setCustomer(k, MustPay); }
    static void markPaid(int k) { setCustomer(k, Paid); }
};
