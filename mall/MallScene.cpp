/*
 * Builds the scene set-up and the small effects that mall scenes share, all through static methods
 * that hold no state. A customer is a sprite with an eyes overlay as its child, and the idle
 * methods work on those two nodes. An idle method queues one cycle and returns, so it has to be
 * called again and again; a call during a running cycle does nothing.
 */
#include "mall/MallScene.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/Toolkit.hpp"
#include "shell/setting_penal.hpp"

SceneSetup MallScene::setup(const std::string& className, const std::string& screenName) {
    SceneSetup s;
    s.className = className;
    s.steps = {SetupStep::RectAds,      SetupStep::KeyListener, SetupStep::BannerSqueeze, SetupStep::Tag,
               SetupStep::ControlLayer, SetupStep::Particle,    SetupStep::Hint};
    if (!screenName.empty()) {
        // Index 2 puts ScreenName between KeyListener and BannerSqueeze.
        s.steps.insert(s.steps.begin() + 2, SetupStep::ScreenName);
        s.screenName = screenName;
    }
    const unsigned gates = GateExit | GateSetting | GateCompletePopup;
    s.gates = {gates, gates, gates};
    return s;
}

bool MallScene::hasSharedLayers(const PlayScene* scene) {
    return scene->settingPanel && scene->particleLayer && scene->hintLayer;
}

void MallScene::starBurst(eng::Node* parent, eng::Vec2 at, float scale, int z) {
    if (auto* p = createParticle(parent, numbered("starPart", eng::randomInt(1, 4), ".plist"), scale, 0, at, 0.5f))
        p->setLocalZOrder(z);
}

void MallScene::selectionSound() {
    setting_penal::PlaySound(numbered("Mall_item_selection_", eng::randomInt(1, 3), ".mp3"));
}

std::string MallScene::numbered(const std::string& prefix, int n, const std::string& suffix) {
    return prefix + std::to_string(n) + suffix;
}

eng::Sprite* MallScene::addCustomer(eng::Node* parent, const std::string& picture, eng::Vec2 feet,
                                    const std::string& eyesPicture, eng::Sprite** eyes) {
    eng::Sprite* customer = createSprite(parent, picture, 1, 1, feet);
    setNodeAnchorPoint(customer, NodeAnchorBottomCenter);
    eng::Size c = customer->getContentSize();
    // As a child, the overlay moves and squashes with the customer.
    eng::Sprite* e = createSprite(customer, eyesPicture, 1, 1, {c.width / 2, c.height / 2});
    e->setVisible(false);
    if (eyes) *eyes = e;
    return customer;
}

void MallScene::blink(eng::Node* eyes) {
    if (!eyes || eyes->getNumberOfRunningActions() > 0) return;
    // The cycle ends with the overlay shown; the Hide that starts the next cycle opens the eyes
    // again.
    eyes->runAction(eng::Sequence::create(eng::Hide::create(), eng::DelayTime::create(eng::randomInt(1, 5)),
                                          eng::Show::create(), eng::DelayTime::create(0.5)));
}

void MallScene::breathe(eng::Node* customer, float firstWait, float height) {
    if (!customer || customer->getNumberOfRunningActions() > 0) return;
    // firstWait counts in every cycle, not just the first. The bottom anchor set in addCustomer
    // keeps the feet in place while the height shrinks.
    customer->runAction(eng::Sequence::create(eng::DelayTime::create(firstWait + eng::randomFloat(0, 1)),
                                              eng::ScaleTo::create(0.5, 1, height), eng::ScaleTo::create(0.5, 1, 1),
                                              eng::DelayTime::create(0.5)));
}
