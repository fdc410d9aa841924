/*
 * Handles money as lists of note indexes, looked up in noteValues only to subtract or add.
 */
#include "mall/MallCash.hpp"

std::vector<int> MallCash::notesFor(int bill) {
    std::vector<int> notes;
    // A bill of 37 gives 4, 3, 2, 1, 1, for 20, 10, 5, 1 and 1.
    for (int i = DenominationCount; i >= 1; --i) {
        while (bill >= noteValues[i]) {
            notes.push_back(i);
            bill -= noteValues[i];
        }
    }
    return notes;
}

int MallCash::sumOf(const std::vector<int>& denominations) {
    int sum = 0;
    for (int i : denominations)
        if (i >= 1 && i <= DenominationCount) sum += noteValues[i];
    return sum;
}

eng::Vec2 MallCash::drawDrawerSpot(eng::Random& random) {
    return drawerSpots[random.randomInt(0, static_cast<int>(drawerSpots.size()) - 1)];
}
