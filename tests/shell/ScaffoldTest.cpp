#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/SceneRegistry.hpp"

// A scene that is not built yet stands as a plain scene of its name, and its back key is a way out.
TEST(ScaffoldTest, AnUnbuiltSceneShowsItsNameAndTheBackKeyLeadsToTheChooser) {
    auto e = eng::Engine::headless(TILLOMAT_ASSETS);
    eng::installEngine(e.get());
    ASSERT_FALSE(game::hasScene("NoSuchShopYet"));
    eng::director()->runWithScene(game::createScene("NoSuchShopYet"));
    eng::director()->step(1.0f / 60);
    EXPECT_EQ(eng::director()->getRunningScene()->sceneClassName(), "NoSuchShopYet");
    eng::director()->eventDispatcher().dispatchKey(eng::director()->inputScene(), eng::KeyCode::BACK, false);
    eng::director()->advance(0.6);
    EXPECT_EQ(eng::director()->getRunningScene()->sceneClassName(), "ChooseLevelScreen");
    e.reset();
    eng::installEngine(nullptr);
}
