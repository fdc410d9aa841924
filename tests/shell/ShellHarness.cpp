/*
 * Plays scenes in-process by building a new headless engine, recording host and driver around each
 * test and taking them down afterwards. Touches, keys and waits go through the driver, while
 * questions about the scene go to the director and those about calls and sounds to the recorders.
 * The engine owns the host, so the plain pointer kept to it is good only while the engine lives.
 * The game's state is in globals that outlast a test, which is why the set-up resets them before
 * the driver launches.
 */
#include "ShellHarness.hpp"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "shell/GameState.hpp"

namespace shell_test {

void resetGameState() {
    whichLevel = 0;
    std::fill(std::begin(itemQuantity), std::end(itemQuantity), 0);
    TotalBalance = 0;
    CurrShopTotal = 0;
    isFromMainScreen = isFromMiniGames = isFromPlayArea = isFromVendingView = false;
    isMallView = isHiddenObjectView = isCleaninglevel = isCoinScreen = isFirstTime = false;
    isExitShow = isSettingTrue = isLayerCakePack = isCompletePopupShowing = false;
    WhichMiniGameSelected = 0;
    WhichLevelForMiniGames = 1;
    coinpoints = 0;
    GameType = 0;
    AdsCount = 0;
    selectedShopForPayment = 0;
    // This is the same class path that SetUp registers with the recording host; the two have to
    // agree.
    AndroidJniPackage = kHostClass;
}

void ShellPlay::SetUp() {
    engine_ = eng::Engine::headless(TILLOMAT_ASSETS);
    auto host = std::make_unique<eng::RecordingHost>(std::set<std::string>{kHostClass});
    // The plain pointer is taken before the move, which leaves the local owner empty.
    host_ = host.get();
    engine_->host = std::move(host);
    engine_->random.seed(7);
    eng::installEngine(engine_.get());
    resetGameState();
    eng::Driver::Hooks hooks;
    // The launch hook does nothing, so no scene of the app is started and start() can run the
    // test's own scene first.
    hooks.launch = [] {};
    driver_ = std::make_unique<eng::Driver>(*engine_, audio(), *host_, hooks);
    driver_->ensureLaunched();
}

void ShellPlay::TearDown() {
    // Ending a script run is what frees the driver's last touch.
    std::istringstream none;
    std::ostringstream out, err;
    driver_->run(none, out, err);
    // The driver was built on references to the engine, its audio and its host, so it goes first.
    driver_.reset();
    engine_.reset();
    eng::installEngine(nullptr);
}

void ShellPlay::start(eng::Scene* scene) {
    ASSERT_NE(scene, nullptr);
    eng::director()->runWithScene(scene);
    wait(1.0 / 60);
}

void ShellPlay::tap(float x, float y) {
    driver_->touchDown({x, y});
    wait(1.0 / 60);
    // No frame is run after the release; a test that needs the effect of the tap waits for it
    // itself.
    driver_->touchUp({x, y});
}

void ShellPlay::backKey() { driver_->key(eng::KeyCode::BACK); }

void ShellPlay::wait(double seconds) { driver_->wait(seconds); }

std::string ShellPlay::sceneName() const {
    eng::Scene* s = eng::director()->getRunningScene();
    return s ? s->sceneClassName() : std::string();
}

eng::Node* ShellPlay::sceneLayer() const {
    eng::Scene* s = eng::director()->getRunningScene();
    if (!s || s->getChildrenCount() == 0) return nullptr;
    return s->getChildren().front();
}

bool ShellPlay::fading() const { return eng::director()->isInTransition(); }

int ShellPlay::countHostCalls(const std::string& method, const std::string& arg) {
    int n = 0;
    // An empty arg counts every call of the method. With an arg given, a call that carried none is
    // not counted.
    for (const auto& c : host_->calls)
        if (c.method == method && (arg.empty() || (c.arg && *c.arg == arg))) ++n;
    return n;
}

int ShellPlay::stopAllCount() const {
    int n = 0;
    for (const auto& r : static_cast<eng::RecordingAudio&>(*engine_->audio).records)
        if (r.op == "stopAll") ++n;
    return n;
}

}  // namespace shell_test
