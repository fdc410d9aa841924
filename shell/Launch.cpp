#include "shell/Launch.hpp"

#include "engine/Engine.hpp"
#include "engine/Json.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"

namespace game {

std::unique_ptr<eng::Application> createApplication() {
    eng::logDebug("main", "Tillomat native library loaded");
    return std::make_unique<GameApplication>();
}

namespace {

void field(std::string& out, const char* name, const std::string& value) {
    if (!out.empty()) out += ",";
    out += eng::jsonQuote(name) + ":" + value;
}
void field(std::string& out, const char* name, int v) { field(out, name, std::to_string(v)); }
void field(std::string& out, const char* name, bool v) { field(out, name, std::string(v ? "true" : "false")); }
void field(std::string& out, const char* name, float v) { field(out, name, eng::jsonNumber(v)); }
void text(std::string& out, const char* name, const std::string& v) { field(out, name, eng::jsonQuote(v)); }

}  // namespace

std::string stateFields() {
    std::string out;
#define TILLOMAT_FIELD(name) field(out, #name, name)
    TILLOMAT_FIELD(TotalBalance);
    TILLOMAT_FIELD(CurrShopTotal);
    TILLOMAT_FIELD(TotalCheckoutAmount);
    TILLOMAT_FIELD(whichLevel);
    TILLOMAT_FIELD(CurrZorder);
    TILLOMAT_FIELD(MaxZOrder);
    TILLOMAT_FIELD(AudioID);
    TILLOMAT_FIELD(whichaudio);
    TILLOMAT_FIELD(isFromMainScreen);
    TILLOMAT_FIELD(isFromMiniGames);
    TILLOMAT_FIELD(isFromPlayArea);
    TILLOMAT_FIELD(isFromVendingView);
    TILLOMAT_FIELD(isMallView);
    TILLOMAT_FIELD(isHiddenObjectView);
    TILLOMAT_FIELD(isCleaninglevel);
    TILLOMAT_FIELD(isCoinScreen);
    TILLOMAT_FIELD(isFirstTime);
    TILLOMAT_FIELD(isGameLoaded);
    TILLOMAT_FIELD(isExitShow);
    TILLOMAT_FIELD(isSettingTrue);
    TILLOMAT_FIELD(isLayerCakePack);
    TILLOMAT_FIELD(isCompletePopupShowing);
    TILLOMAT_FIELD(isLoadingScreen);
    TILLOMAT_FIELD(WhichMiniGameSelected);
    TILLOMAT_FIELD(WhichLevelForMiniGames);
    TILLOMAT_FIELD(coinpoints);
    TILLOMAT_FIELD(GameType);
    TILLOMAT_FIELD(AdsCount);
    TILLOMAT_FIELD(MallLevelStatus);
    TILLOMAT_FIELD(selectedShopForPayment);
    TILLOMAT_FIELD(MallCustomersPaymentDone);
    TILLOMAT_FIELD(LyrX);
    TILLOMAT_FIELD(LyrXMLS);
    TILLOMAT_FIELD(LyrXMinigame);
    TILLOMAT_FIELD(viewScaleY);
    TILLOMAT_FIELD(ScaleFactorYForChildNode);
    TILLOMAT_FIELD(i5_Width);
    TILLOMAT_FIELD(HightY);
#undef TILLOMAT_FIELD
    text(out, "AndroidJniPackage", AndroidJniPackage);
    text(out, "strVocalLang", strVocalLang);

    std::string mall = "[";
    for (int i = 0; i < 10; ++i) mall += (i ? "," : "") + std::to_string(MallCustomerStatus[i]);
    field(out, "MallCustomerStatus", mall + "]");

    // The price table is constant after launch; its filled count is enough to see that launch filled it.
    int priced = 0;
    for (int p : itemPrice) priced += p != 0;
    field(out, "itemPriceCount", priced);

    std::string cart = "{";
    bool first = true;
    for (int key = 0; key < 10000; ++key) {
        if (!itemQuantity[key]) continue;
        cart += (first ? "" : ",") + eng::jsonQuote(std::to_string(key)) + ":" + std::to_string(itemQuantity[key]);
        first = false;
    }
    field(out, "cart", cart + "}");
    return out;
}

}  // namespace game
