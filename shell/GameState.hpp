#pragma once
// The process-wide game state the scenes hand to one another; plain globals, read and written on the main thread.

#include <string>

#include "engine/Types.hpp"

// Shopping and money.
extern int whichLevel;
extern int itemPrice[10000];
extern int itemQuantity[10000];
extern int TotalBalance;
extern int CurrShopTotal;
extern int TotalCheckoutAmount;
extern int CurrZorder;
extern const int MaxZOrder;

// Sound and voice.
extern int AudioID;
extern int whichaudio;
extern std::string strVocalLang;

// Navigation flags.
extern bool isFromMainScreen;
extern bool isFromMiniGames;
extern bool isFromPlayArea;
extern bool isFromVendingView;
extern bool isMallView;
extern bool isHiddenObjectView;
extern bool isCleaninglevel;
extern bool isCoinScreen;
extern bool isFirstTime;
extern bool isGameLoaded;

// Modal gates: while one is set, the touch handlers that test it return at once.
extern bool isExitShow;
extern bool isSettingTrue;
extern bool isLayerCakePack;
extern bool isCompletePopupShowing;
extern bool isLoadingScreen;

// Mini-games.
extern int WhichMiniGameSelected;
extern int WhichLevelForMiniGames;
extern int coinpoints;
extern int GameType;
extern int AdsCount;

// Super mall.
extern int MallLevelStatus;
extern int MallCustomerStatus[10];
extern int selectedShopForPayment;
extern int MallCustomersPaymentDone;

// Screen and host.
extern float LyrX;
extern float LyrXMLS;
extern float LyrXMinigame;
extern float viewScaleY;
extern std::string AndroidJniPackage;
extern float ScaleFactorYForChildNode;
extern int i5_Width;
extern float HightY;

// The Android back key as the engine reports it.
inline constexpr int BackKeyCode = 6;
// Far outside every hit test; used to park nodes that must not be picked.
inline constexpr eng::Vec2 FarAwayPosition{12345678848.0f, 12345678848.0f};

// Stores the wallet under "BOOL_coins" as TotalBalance + CurrShopTotal: coins of an unpaid cart are refunded
// on the next visit to the shop strip, so they must be in the saved wallet too or an app kill would lose them.
void saveWallet();
// The preference "LevelCleaningDone%d" of a shop level: its cleaning level is done or skipped.
std::string cleaningDoneKey(int level);
// Marks the shop level's cleaning done (true, then flush), so the shop strip opens the shop directly.
void markCleaningDone(int level);
// Zeroes every cart (itemQuantity from index 100 to the end of the table; entries below 100 are never used).
void emptyAllCarts();
// Fills itemPrice with the price of every item of shop levels 1 to 19; other entries are left alone.
void fillItemPrices();
