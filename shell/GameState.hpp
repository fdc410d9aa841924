#pragma once
// The process-wide game state the scenes hand to one another; plain globals, read and written on the main thread.

#include <string>

#include "engine/Types.hpp"

// The one list of the game state: every scalar global with its type and its value at load. It declares and
// defines the globals, lists them in the driver's "state" and drives resetGameState.
// X(type, name, value at load); the arrays and the constant MaxZOrder follow the list.
#define TILLOMAT_GAME_STATE(X)                                                           \
    /* Shopping and money. */                                                            \
    X(int, whichLevel, 0)                                                                \
    X(int, TotalBalance, 0)                                                              \
    X(int, CurrShopTotal, 0)                                                             \
    X(int, TotalCheckoutAmount, 0)                                                       \
    X(int, CurrZorder, 0)                                                                \
    /* Sound and voice. */                                                               \
    X(int, AudioID, 0)                                                                   \
    X(int, whichaudio, 0)                                                                \
    X(std::string, strVocalLang, "")                                                     \
    /* Navigation flags. */                                                              \
    X(bool, isFromMainScreen, false)                                                     \
    X(bool, isFromMiniGames, false)                                                      \
    X(bool, isFromPlayArea, false)                                                       \
    X(bool, isFromVendingView, false)                                                    \
    X(bool, isMallView, false)                                                           \
    X(bool, isHiddenObjectView, false)                                                   \
    X(bool, isCleaninglevel, false)                                                      \
    X(bool, isCoinScreen, false)                                                         \
    X(bool, isFirstTime, false)                                                          \
    X(bool, isGameLoaded, false)                                                         \
    /* Modal gates: while one is set, the touch handlers that test it return at once. */ \
    X(bool, isExitShow, false)                                                           \
    X(bool, isSettingTrue, false)                                                        \
    X(bool, isLayerCakePack, false)                                                      \
    X(bool, isCompletePopupShowing, false)                                               \
    X(bool, isLoadingScreen, false)                                                      \
    /* Mini-games. */                                                                    \
    X(int, WhichMiniGameSelected, 0)                                                     \
    X(int, WhichLevelForMiniGames, 1)                                                    \
    X(int, coinpoints, 0)                                                                \
    X(int, GameType, 0)                                                                  \
    X(int, AdsCount, 0)                                                                  \
    /* Super mall. */                                                                    \
    X(int, MallLevelStatus, 1)                                                           \
    X(int, selectedShopForPayment, 0)                                                    \
    X(int, MallCustomersPaymentDone, 0)                                                  \
    /* Screen and host. */                                                               \
    X(float, LyrX, 0.0f)                                                                 \
    X(float, LyrXMLS, 0.0f)                                                              \
    X(float, LyrXMinigame, 0.0f)                                                         \
    X(float, viewScaleY, 0.0f)                                                           \
    X(std::string, AndroidJniPackage, "")                                                \
    X(float, ScaleFactorYForChildNode, 1.0f)                                             \
    X(int, i5_Width, 0)                                                                  \
    X(float, HightY, 0.0f)

#define TILLOMAT_DECLARE_STATE(type, name, value) extern type name;
TILLOMAT_GAME_STATE(TILLOMAT_DECLARE_STATE)
#undef TILLOMAT_DECLARE_STATE

// Prices and carts by ShopItemKey, and the mall's customers 1 to 5.
extern int itemPrice[10000];
extern int itemQuantity[10000];
extern int MallCustomerStatus[10];
extern const int MaxZOrder;

// Puts every global back to its value at load: carts, prices and mall customers emptied included. The app's
// launch starts from it, and so does every test.
void resetGameState();

// The Android back key as the engine reports it.
inline constexpr int BackKeyCode = 6;
// Far outside every hit test; used to park nodes that must not be picked.
inline constexpr eng::Vec2 FarAwayPosition{12345678848.0f, 12345678848.0f};

// The preference "LevelCleaningDone%d" of a shop level: its cleaning level is done or skipped.
std::string cleaningDoneKey(int level);
// Marks the shop level's cleaning done (true, then flush), so the shop strip opens the shop directly.
void markCleaningDone(int level);
// Zeroes every cart (itemQuantity from index 100 to the end of the table; entries below 100 are never used).
void emptyAllCarts();
// Fills itemPrice with the price of every item of shop levels 1 to 19; other entries are left alone.
void fillItemPrices();
