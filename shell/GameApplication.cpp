#include "shell/GameApplication.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Node.hpp"
#include "engine/View.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"

namespace {

constexpr int kMaxWallet = 1000000000;

const char* const kSearchPaths[] = {
    "VI Panel Objects",
    "Update6Res",
    "2022",
    "2022/HiddenObjectsView",
    "2022/Level ScreenChanges",
    "2022/ClothChange",
    "2022/PaymentView",
    "2022/ToolsView",
    "2022/VegetableCatch",
    "2022/BakeryView",
    "2022/CandyView",
    "2022/SuperMallView",
    "2022/StartScreenNew",
    "2022/New Sound Tillomat",
    "2022/CoinNewPop",
};

void callPackage(const char* method, const char* signature) { eng::callHost(AndroidJniPackage, method, signature); }

void callPackage(const char* method, const char* signature, const std::string& arg) {
    eng::callHost(AndroidJniPackage, method, signature, arg);
}

}  // namespace

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() {
    if (eng::engine() && eng::engine()->audio) eng::audio().end();
}

void GameApplication::initGLContextAttrs() {
    eng::GLContextAttrs attrs;
    attrs.red = attrs.green = attrs.blue = attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    attrs.multisamples = 0;
    eng::View::setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    // A fresh process holds the values at load already; a run started again in one process must too.
    resetGameState();
    auto* director = eng::director();
    if (!director->getOpenGLView()) director->setOpenGLView(std::make_unique<eng::View>("TillomatKorvella"));
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);

    fillItemPrices();

    auto& store = eng::store();
    bool firstStart = !store.getBoolForKey("FirstStart", false);
    if (firstStart) {
        store.setBoolForKey("FirstStart", true);
        store.setIntegerForKey("BOOL_coins", 0);
    }
    // A damaged store must not leave the wallet below zero (every purchase refused, the coin catch never back)
    // nor so near the int limit that winning coins overflows.
    TotalBalance = std::clamp(store.getIntegerForKey("BOOL_coins", 0), 0, kMaxWallet);
    isCoinScreen = firstStart || TotalBalance == 0;

    if (!store.getBoolForKey("isfristtime", false)) {
        store.setBoolForKey("isfristtime", true);
        isFirstTime = store.getBoolForKey("isfristtime", false);
    }

    // Joined as plain strings: the host's text never acts as a format and no fixed buffer can cut or overflow it.
    AndroidJniPackage = store.getStringForKey(eng::HOST_PACKAGE_KEY, "") + "/AppActivity";

    std::vector<std::string> paths = eng::assets().getSearchPaths();
    for (const char* p : kSearchPaths) paths.emplace_back(p);
    eng::assets().setSearchPaths(paths);

    eng::audio().playBackgroundMusic("TillomatBgM.mp3", true);
    eng::audio().setBackgroundMusicVolume(0.05f);

    director->getOpenGLView()->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::EXACT_FIT);

    director->runWithScene(game::createScene("StartScreen"));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    eng::director()->stopAnimation();
    eng::audio().pauseBackgroundMusic();
    eng::audio().pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    eng::director()->startAnimation();
    eng::audio().resumeBackgroundMusic();
    eng::audio().resumeAllEffects();
}

void GameApplication::ShowMore() {
    callPackage("sendLevelEvents", "(Ljava/lang/String;)V", "BtnMore");
    callPackage("showMore", "()V");
}

void GameApplication::sendLevelEvents(const std::string& event) {
    callPackage("sendLevelEvents", "(Ljava/lang/String;)V", event);
}

void GameApplication::ShowInterstitial() { callPackage("showInterstitial", "()V"); }

void GameApplication::ShowRewardVideo() { callPackage("ShowRewardedVideo", "()V"); }

void GameApplication::GetBannerHeight(eng::Node* layer) {
    double s = eng::store().getFloatForKey("scaleRate", 0.0f);
    // Written so that a value that is not a number fails both tests and leaves the scene unsqueezed.
    viewScaleY = (s > 0.7 && s <= 1.0) ? static_cast<float>(s) : 1.0f;
    if (!layer) return;
    bool bannerTop = eng::store().getBoolForKey("banner_pos_top", false);
    layer->setAnchorPoint(bannerTop ? eng::Vec2{0.5f, 0.0f} : eng::Vec2{0.5f, 1.0f});
    layer->setScaleY(viewScaleY);
}

void GameApplication::sendScreenName(const std::string& name) {
    eng::store().setStringForKey("CLASSNAME", name);
    eng::store().flush();
    callPackage("storeScreenName", "(Ljava/lang/String;)V", name);
}
