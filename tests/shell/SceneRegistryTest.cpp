// Every class name the game routes to is a registered scene once it is built; the rest stand as scaffolds.

#include <set>
#include <string>

#include "shell/SceneRegistry.hpp"
#include "shell/ShopRoutes.hpp"
#include "tests/support/SceneFixture.hpp"

namespace {

// The scenes the game routes to that are not built yet. A scene that gets built leaves this list.
const std::set<std::string> kUnbuilt = {};

// What the scenes name when they switch: the menus, the checkout and the side entries.
const char* const kNamedRoutes[] = {"StartScreen",
                                    "MainScreen",
                                    "CoinsCollect",
                                    "ChooseLevelScreen",
                                    "LevelScreen",
                                    "MiniGamesLevelScreen",
                                    "LevelScreenVendingView",
                                    "CashierView",
                                    "CounterView",
                                    "PayBillView",
                                    "VendingView",
                                    "SuperMallShopsView",
                                    "TillomatHiddenObjects",
                                    "SuperMallPaymentView",
                                    "SuperMallBakeryView",
                                    "SuperMallCandyPacking",
                                    "SuperMallClothView",
                                    "SuperMallToolsView",
                                    "SuperMallVegetableView"};

class SceneRegistryTest : public SceneFixture {};

TEST_F(SceneRegistryTest, EveryRoutedClassIsRegisteredOrListedAsUnbuilt) {
    std::set<std::string> routed(std::begin(kNamedRoutes), std::end(kNamedRoutes));
    for (const std::string& name : routedSceneNames()) routed.insert(name);
    for (const std::string& name : routed) {
        SCOPED_TRACE(name);
        if (kUnbuilt.count(name))
            EXPECT_FALSE(game::hasScene(name)) << "built now: take it off the unbuilt list";
        else
            EXPECT_TRUE(game::hasScene(name)) << "routed to but not registered";
    }
    for (const std::string& name : kUnbuilt) EXPECT_TRUE(routed.count(name)) << name << " is routed to nowhere";
}

TEST_F(SceneRegistryTest, AnUnbuiltSceneShowsItsNameAndTheBackKeyLeadsToTheChooser) {
    launch();
    ASSERT_FALSE(game::hasScene("NoSuchShopYet"));
    game::replaceScene("NoSuchShopYet", 0);
    wait(0.1);
    EXPECT_EQ(sceneName(), "NoSuchShopYet");
    backKey();
    wait(0.6);
    EXPECT_EQ(sceneName(), "ChooseLevelScreen");
}

}  // namespace
