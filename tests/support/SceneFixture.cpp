/*
 * Runs the game inside the test process and lets a test act on it as a player would. A session is
 * a GameRun on the test's store file plus a Driver built from that run's engine, audio and host.
 * Scripts, waits and keys go through the driver, while fingers go straight to the director's event
 * dispatcher. Game state lives in globals, so it is reset before a session starts, and the shop
 * helpers turn shelf and bag positions into drags.
 */
#include "tests/support/SceneFixture.hpp"

#include <algorithm>
#include <sstream>

#include "engine/Director.hpp"
#include "engine/Host.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameState.hpp"
#include "shell/SceneRegistry.hpp"
#include "shops/DragShop.hpp"
#include "tests/support/Play.hpp"

void SceneFixture::SetUp() {
    resetGameState();
    storePath = testing_support::freshStorePath(
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "." +
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    startSession();
}

// The reset between the sessions wipes the game's globals, so the unchanged storePath is what
// carries progress over.
void SceneFixture::relaunch() {
    endSession();
    resetGameState();
    startSession();
    launch();
}

void SceneFixture::startSession() {
    session_ = std::make_unique<desktop::GameRun>(desktop::headlessOptions(storePath, TILLOMAT_ASSETS, seed_), false);
    eng::Driver::Hooks hooks = session_->driverHooks();
    // bare_ is read when the launch happens, so a test can still call useBareLaunch() after SetUp.
    // seed_ has been used by then and counts from the next session.
    hooks.launch = [this] {
        if (bare_)
            bareLaunch();
        else
            session_->launch();
    };
    driver_ =
        std::make_unique<eng::Driver>(session_->engine(), session_->recordingAudio(), session_->recordingHost(), hooks);
}

void SceneFixture::TearDown() {
    endSession();
    resetGameState();
}

void SceneFixture::endSession() {
    if (!driver_) return;
    // The driver frees its own touch only at the end of a script run.
    std::istringstream none;
    std::ostringstream out, err;
    driver_->run(none, out, err);
    // The driver was built on parts of the session and its hook calls session_, so it is destroyed
    // first.
    driver_.reset();
    fingers_.clear();
    session_.reset();
}

void SceneFixture::bareLaunch() {
    auto* director = eng::director();
    if (!director->getOpenGLView()) director->setOpenGLView(std::make_unique<eng::View>("TillomatKorvella"));
    director->getOpenGLView()->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::EXACT_FIT);
    fillItemPrices();
    AndroidJniPackage = std::string(eng::HOST_PACKAGE) + "/AppActivity";
}

void SceneFixture::enter(const std::string& className, float fade) {
    launch();
    game::replaceScene(className, fade);
    // The extra 0.05 s is three frames at 60 a second, to get past the end of the fade.
    wait(fade + 0.05);
}

void SceneFixture::start(eng::Scene* scene) {
    launch();
    ASSERT_NE(scene, nullptr);
    if (eng::director()->inputScene())
        eng::director()->replaceSceneNow(scene);
    else
        eng::director()->runWithScene(scene);
    frame();
}

void SceneFixture::beforeLaunch(const std::string& lines) { run(lines); }

void SceneFixture::beforeLaunch(const std::vector<std::string>& prefs) {
    std::string lines;
    for (const auto& p : prefs) lines += "pref " + p + "\n";
    run(lines);
}

void SceneFixture::freshSession() {
    endSession();
    resetGameState();
    // Shop.Buys.store becomes Shop.Buys.store+.store, a new name, so the earlier session's file is
    // left as it was.
    storePath = testing_support::freshStorePath(storePath.substr(storePath.find_last_of('/') + 1) + "+");
    startSession();
}

void SceneFixture::launch() { driver_->ensureLaunched(); }

void SceneFixture::open(const std::string& className) {
    launch();
    const std::string error = game::openSceneNow(className);
    ASSERT_TRUE(error.empty()) << error;
}

std::vector<std::string> SceneFixture::run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int rc = driver_->run(in, out, err);
    // EXPECT, because an ASSERT cannot leave a method that returns a value; the answers are still
    // returned after a failure.
    EXPECT_EQ(rc, 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream answers(out.str());
    for (std::string l; std::getline(answers, l);) lines.push_back(l);
    return lines;
}

eng::Touch* SceneFixture::finger(int id) {
    auto it = fingers_.find(id);
    return it == fingers_.end() ? nullptr : it->second.get();
}

void SceneFixture::dispatch(eng::EventDispatcher::Phase phase, eng::Touch* touch) {
    eng::director()->eventDispatcher().dispatchTouches(eng::director()->inputScene(), phase, {touch});
}

void SceneFixture::down(float x, float y, int id) {
    launch();
    // Finger ids start above the driver's own touch (0), so script runs and fingers never mix.
    fingers_[id] = std::make_unique<eng::Touch>(100 + id, eng::Vec2(x, y));
    dispatch(eng::EventDispatcher::Phase::Began, finger(id));
}

void SceneFixture::move(float x, float y, int id) {
    eng::Touch* t = finger(id);
    ASSERT_NE(t, nullptr) << "finger " << id << " is not down";
    t->moveTo({x, y});
    dispatch(eng::EventDispatcher::Phase::Moved, t);
}

void SceneFixture::up(float x, float y, int id) {
    eng::Touch* t = finger(id);
    ASSERT_NE(t, nullptr) << "finger " << id << " is not down";
    if (!(t->getLocation() == eng::Vec2(x, y))) t->moveTo({x, y});
    dispatch(eng::EventDispatcher::Phase::Ended, t);
    // Erased only after the dispatch, because the map owns the touch that t points to.
    fingers_.erase(id);
}

void SceneFixture::cancel(int id) {
    eng::Touch* t = finger(id);
    ASSERT_NE(t, nullptr) << "finger " << id << " is not down";
    dispatch(eng::EventDispatcher::Phase::Cancelled, t);
    fingers_.erase(id);
}

// The lowest id not held: with 0 and 1 down it gives 2, so a tap or drag can run while a test
// holds other fingers.
int SceneFixture::freeFinger() const {
    int id = 0;
    while (fingers_.count(id)) ++id;
    return id;
}

void SceneFixture::tap(float x, float y) {
    const int id = freeFinger();
    down(x, y, id);
    frame();
    up(x, y, id);
}

void SceneFixture::drag(eng::Vec2 from, eng::Vec2 to, float seconds) {
    const int id = freeFinger();
    // Rounded to frames at 60 a second, so 0.3 s gives 18 moves. A time of 0 still gives one, so
    // the finger reaches the end and the division below is never by zero.
    const int n = std::max(1, static_cast<int>(seconds * 60 + 0.5f));
    down(from.x, from.y, id);
    for (int i = 1; i <= n; ++i) {
        frame();
        const eng::Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(n));
        move(p.x, p.y, id);
    }
    up(to.x, to.y, id);
}

void SceneFixture::wait(double seconds) {
    launch();
    driver_->wait(seconds);
}

void SceneFixture::backKey() {
    launch();
    driver_->key(eng::KeyCode::BACK);
}

std::string SceneFixture::state() { return driver_->stateJson(); }
std::string SceneFixture::store() { return session_->engine().store->toJson(); }
std::string SceneFixture::host() { return driver_->hostJson(); }
std::string SceneFixture::sounds() { return driver_->soundsJson(); }

std::string SceneFixture::sceneName() const {
    eng::Scene* s = eng::director()->inputScene();
    return s ? s->sceneClassName() : "";
}

std::string SceneFixture::runningScene() const {
    eng::Scene* s = eng::director()->getRunningScene();
    return s ? s->sceneClassName() : "";
}

bool SceneFixture::fading() const { return eng::director()->isInTransition(); }

eng::Node* SceneFixture::sceneLayer() const {
    eng::Scene* s = eng::director()->inputScene();
    if (!s || s->getChildrenCount() == 0) return nullptr;
    return s->getChildren().front();
}

// An empty arg matches calls with or without an argument; a given one passes over calls that carry
// none.
int SceneFixture::hostCalls(const std::string& method, const std::string& arg) const {
    int n = 0;
    for (const auto& c : session_->recordingHost().calls)
        if (c.method == method && (arg.empty() || (c.arg && *c.arg == arg))) ++n;
    return n;
}

bool SceneFixture::played(const std::string& file) const {
    const auto& r = session_->recordingAudio().records;
    return std::any_of(r.begin(), r.end(), [&](const auto& x) { return x.op == "effect" && x.file == file; });
}

int SceneFixture::stopAllCount() const {
    const auto& r = session_->recordingAudio().records;
    return static_cast<int>(std::count_if(r.begin(), r.end(), [](const auto& x) { return x.op == "stopAll"; }));
}

// -1 tells a missing key from a wallet saved at 0.
int SceneFixture::storedWallet() const { return session_->engine().store->getIntegerForKey("BOOL_coins", -1); }

// Sets the globals directly instead of playing up to them. The save comes last so that it sees the
// new wallet and the cleared totals.
void SceneFixture::startVisit(int wallet) {
    launch();
    fillItemPrices();
    emptyAllCarts();
    TotalBalance = wallet;
    CurrShopTotal = 0;
    TotalCheckoutAmount = 0;
    isExitShow = isSettingTrue = isLoadingScreen = false;
    isCoinScreen = isFromMiniGames = isFromVendingView = isFromMainScreen = false;
    CoinLedger::save();
}

void SceneFixture::enterShop(int wallet, const std::string& className) {
    startVisit(wallet);
    game::replaceScene(className, 0);
    // Lets the bags come to rest at bagPoint(), where buy() aims.
    wait(1.1);
}

// Takes a function, not a scene, because startVisit() empties the carts: a cart filled before it
// would be lost, while the maker runs after it.
void SceneFixture::enterShop(int wallet, eng::Scene* (*maker)()) {
    startVisit(wallet);
    game::replaceScene(maker(), 0);
    wait(1.1);
}

// kind and copy index the shelf table directly, so both must be in its range.
eng::Vec2 SceneFixture::homeOf(const ShopProfile& shop, int kind, int copy) {
    return shop.shelf.itemPositions[kind][copy];
}

eng::Vec2 SceneFixture::bagPoint(const ShopProfile& shop) { return shop.bagPositions[1] + shop.dropTargetRise; }

// With an offset of (0, 40) and a target of (500, 300) the finger ends at (500, 260). The start is
// the shelf home itself, not shifted.
void SceneFixture::dragUnit(const ShopProfile& shop, int kind, eng::Vec2 to, int copy, float seconds) {
    // The shop holds the unit above the finger by its drag offset: the unit, not the finger, arrives at `to`.
    drag(homeOf(shop, kind, copy), to - shop.dragOffset, seconds);
}

// Takes the same path as dragUnit() but as text, for example "drag 200 400 500 260 0.3". The line
// feed at the end lets several be joined into one script for run().
std::string SceneFixture::dragLine(const ShopProfile& shop, int kind, eng::Vec2 to, float seconds, int copy) {
    const eng::Vec2 from = homeOf(shop, kind, copy);
    to = to - shop.dragOffset;
    std::ostringstream s;
    s << "drag " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y << ' ' << seconds << '\n';
    return s.str();
}

// The default drag of 0.3 s and the wait add up to about 1.5 s of game time a unit, which matters
// to a test that counts time.
void SceneFixture::buy(const ShopProfile& shop, int kind, int copy) {
    dragUnit(shop, kind, bagPoint(shop), copy);
    wait(1.2);
}
