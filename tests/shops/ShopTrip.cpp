/*
 * Runs the game headless inside the test process and drives it with text commands. The constructor
 * builds the run and its driver, with a launch hook that resets the global game state before
 * entering the scene. Later calls feed commands to that one driver and read its answers back as
 * lines. The typed accessors look at whatever scene takes input at that moment, so a pointer from
 * them must be fetched again after a scene change.
 */
#include "tests/shops/ShopTrip.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "checkout/CashierView.hpp"
#include "shell/CoinLedger.hpp"
#include "shell/GameState.hpp"
#include "shell/Launch.hpp"
#include "shell/SceneRegistry.hpp"
#include "shops/BabyShop.hpp"
#include "tests/support/Play.hpp"

ShopTrip::ShopTrip(int wallet, eng::Scene* (*makeScene)(), unsigned long long seed) {
    storePath = testing_support::freshStorePath("trip");
    desktop::Options o;
    o.headless = true;
    o.store = storePath;
    o.seed = seed;
    o.assets = TILLOMAT_ASSETS;
    session_ = std::make_unique<desktop::GameRun>(o, false);
    eng::Driver::Hooks hooks;
    // The hook outlives the constructor's arguments, so wallet and makeScene are captured by
    // value.
    hooks.launch = [this, wallet, makeScene] {
        session_->launch();
        // The globals outlive a run in one process: start every trip from the same state.
        fillItemPrices();
        emptyAllCarts();
        TotalBalance = wallet;
        CurrShopTotal = 0;
        TotalCheckoutAmount = 0;
        isExitShow = isSettingTrue = isLoadingScreen = false;
        CoinLedger::save();
        game::replaceScene(makeScene ? makeScene() : BabyShop::createScene(), 0);
    };
    hooks.stateFields = [] { return game::stateFields(); };
    driver_ =
        std::make_unique<eng::Driver>(session_->engine(), session_->recordingAudio(), session_->recordingHost(), hooks);
    run("wait 1.1");
}

ShopTrip::~ShopTrip() {
    // The driver frees its touch only at the end of a script run.
    std::istringstream none;
    std::ostringstream out, err;
    driver_->run(none, out, err);
    driver_.reset();
    session_.reset();
}

std::vector<std::string> ShopTrip::run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int rc = driver_->run(in, out, err);
    // EXPECT, because ASSERT compiles only in functions returning void; answers given before a bad
    // command are still returned.
    EXPECT_EQ(rc, 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream answers(out.str());
    for (std::string line; std::getline(answers, line);) lines.push_back(line);
    return lines;
}

// Null when there is no scene, when it has no children, or when its first child is not a Layer.
eng::Layer* ShopTrip::layer() const {
    eng::Scene* scene = eng::director()->inputScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<eng::Layer*>(scene->getChildren().front());
}

std::string ShopTrip::sceneName() const {
    eng::Scene* scene = eng::director()->inputScene();
    return scene ? scene->sceneClassName() : "";
}

BabyShop* ShopTrip::shop() const { return dynamic_cast<BabyShop*>(layer()); }

CashierView* ShopTrip::receipt() const { return dynamic_cast<CashierView*>(layer()); }

// Takes the home from BabyShop's profile whatever scene is running, so the point fits that shop's
// shelf.
std::string ShopTrip::dragKind(int kind, float toX, float toY, float seconds) {
    const eng::Vec2 home = BabyShop::makeProfile().itemPositions[kind][1];
    std::ostringstream s;
    s << "drag " << home.x << ' ' << home.y << ' ' << toX << ' ' << toY << ' ' << seconds << '\n';
    return s.str();
}

// Reads the saved value, not TotalBalance, which is lower while goods wait unpaid.
int ShopTrip::storedWallet() const { return eng::store().getIntegerForKey("BOOL_coins"); }
