#include "shell/Launch.hpp"

#include "engine/Engine.hpp"
#include "engine/Label.hpp"
#include "engine/Layer.hpp"

namespace game {

namespace {
class TestApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto* layer = eng::Layer::create();
        layer->setClassName("EngineTestScene");
        layer->addChild(eng::Label::createWithTTF("EngineTestScene", "", 30));
        eng::director()->runWithScene(eng::sceneWith(layer));
        return true;
    }
    void applicationDidEnterBackground() override { eng::director()->stopAnimation(); }
    void applicationWillEnterForeground() override { eng::director()->startAnimation(); }
};
}  // namespace

std::unique_ptr<eng::Application> createApplication() { return std::make_unique<TestApplication>(); }
std::string stateFields() { return ""; }

}  // namespace game
