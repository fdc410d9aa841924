/*
 * Defines the globals listed in the header, the price and cart tables, and the functions that
 * reset and fill them. One macro list drives both the definitions and the reset, so a global added
 * to that list gets both. Both tables are indexed by level * 100 + item, so item 7 of level 3 sits
 * at 307. resetGameState zeroes the prices as well, so fillItemPrices has to run after it before a
 * price is read.
 */
#include "shell/GameState.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/Engine.hpp"

#define TILLOMAT_DEFINE_STATE(type, name, value) type name = value;
TILLOMAT_GAME_STATE(TILLOMAT_DEFINE_STATE)
#undef TILLOMAT_DEFINE_STATE

int itemPrice[10000] = {};
int itemQuantity[10000] = {};
int MallCustomerStatus[10] = {};
// A const at namespace scope is private to its source file by default; the extern declaration in
// the header is what lets other files link to it.
const int MaxZOrder = 50;

void resetGameState() {
// Reuses the value from the list, so the reset cannot drift from the definition above.
#define TILLOMAT_RESET_STATE(type, name, value) name = value;
    TILLOMAT_GAME_STATE(TILLOMAT_RESET_STATE)
#undef TILLOMAT_RESET_STATE
    std::fill(std::begin(itemPrice), std::end(itemPrice), 0);
    std::fill(std::begin(itemQuantity), std::end(itemQuantity), 0);
    std::fill(std::begin(MallCustomerStatus), std::end(MallCustomerStatus), 0);
}

std::string cleaningDoneKey(int level) { return "LevelCleaningDone" + std::to_string(level); }

void markCleaningDone(int level) {
    eng::store().setBoolForKey(cleaningDoneKey(level), true);
    eng::store().flush();
}

// Leaves the first 100 entries and all prices as they are, unlike resetGameState, which clears
// both tables whole.
void emptyAllCarts() { std::fill(std::begin(itemQuantity) + 100, std::end(itemQuantity), 0); }

namespace {

// Items 1 upward of one level, from its first item on.
void setPrices(int level, std::initializer_list<int> prices, int firstItem = 1) {
    // Level 14 with firstItem 1 starts at 1401, so its nine prices end at 1409. Nothing checks the
    // length: from item 1, a hundredth price would land on the next level's keys.
    int key = level * 100 + firstItem;
    for (int p : prices) itemPrice[key++] = p;
}

// Most later shops share the dairy shop's prices, in whole or from some item on.
constexpr std::array<int, 31> kCommonPrices = {7, 7, 7, 7,  20, 17, 12, 15, 10, 10, 10, 10, 10, 10, 15, 16,
                                               5, 5, 5, 23, 18, 22, 5,  10, 25, 20, 10, 15, 17, 10, 11};

// Items count from 1 and the array from 0, hence item - 1. A fromItem of 10 for level 14 writes
// 1410 to 1431, starting with kCommonPrices[9], which is 10. fromItem must be at least 1; above 31
// nothing is written.
void setCommonPrices(int level, int fromItem) {
    for (int item = fromItem; item <= 31; ++item) itemPrice[level * 100 + item] = kCommonPrices[item - 1];
}

}  // namespace

void fillItemPrices() {
    setPrices(1, {12, 12, 12, 12, 5, 5, 10, 10, 5, 5, 12, 14, 5, 15, 11, 17, 20, 30, 11, 14, 30, 68, 62, 70, 65});
    setPrices(2, {5,  5,  12, 12, 12, 15, 15, 12, 12, 5,  5,  5,  12, 12, 12, 14, 14, 14, 11, 14,
                  18, 18, 28, 60, 40, 30, 12, 13, 60, 50, 55, 60, 5,  5,  5,  5,  5,  5,  5,  5});
    setPrices(3, {14, 12, 17, 13, 10, 15, 16, 11, 25, 12, 15, 25, 11, 15, 15, 18, 10, 10, 5});
    setPrices(4, {11, 10, 13, 14, 12, 14, 12, 15, 16, 16});
    setPrices(5, {12, 15, 6, 12, 10, 10, 11, 5, 5, 10, 12});
    setPrices(6, {20, 22, 21, 20, 13, 15, 17, 22, 21, 13, 20, 12, 15, 15, 15, 23, 15, 18, 20, 22, 21, 24});
    setPrices(7, {5,  7,  9, 11, 14, 15, 11, 7,  5, 5,  3, 5,  8,  6,  12, 13,
                  15, 11, 9, 15, 10, 5,  5,  14, 7, 12, 6, 15, 11, 13, 15, 12});
    setCommonPrices(8, 1);
    setPrices(9, {31, 33, 20, 32, 31, 35, 22, 21, 33, 22, 21, 35, 37, 26, 23, 33, 33, 21, 22});
    setPrices(10, {5, 12, 5, 11, 15, 6, 23, 18, 13, 12, 21, 15, 17, 21, 23, 14, 13, 21, 22, 12, 19, 16});
    setPrices(
        11, {7, 7, 7, 7, 5, 7, 5, 6, 10, 10, 10, 10, 10, 10, 12, 12, 12, 5, 5, 5, 6, 7, 5, 10, 12, 11, 10, 5, 7, 6, 8});
    setCommonPrices(12, 1);
    setCommonPrices(13, 1);
    setPrices(14, {150, 120, 150, 100, 90, 80, 60, 70, 90});
    setCommonPrices(14, 10);
    setPrices(15, {7, 7, 7, 7, 5, 3, 3, 2, 5, 2, 6, 3, 3, 4, 5, 2, 5, 5, 5, 5, 6, 8});
    // The 22 prices above fill 1501 to 1522, so the shared ones continue at 1523 without
    // overwriting any of them.
    setCommonPrices(15, 23);
    setCommonPrices(16, 1);
    // The shared prices stop at item 31, so this level's item 32 is set on its own.
    itemPrice[1632] = 10;
    setCommonPrices(17, 1);
    setPrices(18, {15, 20, 21, 18, 25, 40, 30, 15, 20, 25, 30, 25, 20, 40, 30, 35, 20, 20, 30, 45, 45, 22});
    setCommonPrices(18, 23);
    setCommonPrices(19, 1);
}
