/*
 * Runs a complete headless game inside the test process and steers it with driver commands. The
 * constructor clears the shared globals, builds the session, sets the driver on top of it and
 * launches once the prefs are written. After that, scripts go in through run and answers come back
 * as lines, while open switches scenes directly. The two free functions at the end pick counts and
 * points out of the JSON answers.
 */
#include "tests/menus/MenuGame.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "shell/GameState.hpp"
#include "shell/Launch.hpp"
#include "shell/SceneRegistry.hpp"

namespace {
// The globals the menus read, back to their values at load: games in one test process share them.
void resetMenuState() {
    LyrX = LyrXMLS = LyrXMinigame = 0;
    AdsCount = 0;
    isFirstTime = isFromPlayArea = isFromMainScreen = isExitShow = isCleaninglevel = false;
    WhichLevelForMiniGames = 1;
    WhichMiniGameSelected = 0;
    CurrShopTotal = 0;
    emptyAllCarts();
}
}  // namespace

MenuGame::MenuGame(const std::string& storePath, const std::vector<std::string>& prefs, unsigned long long seed) {
    resetMenuState();
    desktop::Options o;
    o.headless = true;
    o.store = storePath;
    o.assets = TILLOMAT_ASSETS;
    o.seed = seed;
    session_ = std::make_unique<desktop::GameRun>(o, false);
    eng::Driver::Hooks hooks;
    // The hooks capture this, so the object must stay at its address; its unique_ptr members and
    // declared destructor rule out copies and moves.
    hooks.launch = [this] { session_->launch(); };
    hooks.background = [this] { session_->background(); };
    hooks.foreground = [this] { session_->foreground(); };
    hooks.stateFields = [] { return game::stateFields(); };
    driver_ =
        std::make_unique<eng::Driver>(session_->engine(), session_->recordingAudio(), session_->recordingHost(), hooks);
    std::string script;
    // "BOOL_coins int 75" becomes the line "pref BOOL_coins int 75". These run before
    // ensureLaunched so that the launch finds them in the store.
    for (const auto& p : prefs) script += "pref " + p + "\n";
    run(script);
    driver_->ensureLaunched();
}

MenuGame::~MenuGame() {
    // The driver goes first: it was built on the session's engine, audio and host, and its hooks
    // call into the session.
    driver_.reset();
    session_.reset();
}

std::vector<std::string> MenuGame::run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    int rc = driver_->run(in, out, err);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; after a
    // failure the answers printed so far are still returned.
    EXPECT_EQ(rc, 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream answers(out.str());
    for (std::string l; std::getline(answers, l);) lines.push_back(l);
    return lines;
}

std::string MenuGame::store() const { return session_->engine().store->toJson(); }

std::string MenuGame::sceneName() const {
    eng::Scene* s = eng::director()->getRunningScene();
    return s ? s->sceneClassName() : "";
}

void MenuGame::open(const std::string& className, float fade) {
    game::replaceScene(game::createScene(className), fade);
    // Waits just past the fade, 0.55 s by default, so the caller finds the transition over.
    wait(fade + 0.05);
}

int countCalls(const std::string& hostJson, const std::string& method) {
    int n = 0;
    // The closing quote keeps a longer method name with the same beginning from matching.
    std::string needle = "\"method\":\"" + method + "\"";
    for (size_t at = hostJson.find(needle); at != std::string::npos; at = hostJson.find(needle, at + 1)) ++n;
    return n;
}

std::vector<Point> centres(const std::string& findJson) {
    std::vector<Point> out;
    std::istringstream in(findJson);
    char c;
    while (in >> c) {
        if (c != '[') continue;
        Point p;
        char comma, close;
        // A bracket followed by another is the outer list. "[[10,20],[30,40]]" skips the first and
        // yields two points; "[]" fails to read a number, which ends the loop with an empty
        // result.
        if (in.peek() == '[') continue;
        if (in >> p.x >> comma >> p.y >> close) out.push_back(p);
    }
    return out;
}
