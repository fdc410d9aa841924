/*
 * Wraps small set-up jobs of a scene layer: one stored flag, and a listener, a child or an action
 * attached to the layer passed in.
 */
#include "shell/SceneKit.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "shell/GameApplication.hpp"
#include "shell/ViewScale.hpp"

namespace game {

void setRectAds(bool shown) {
    eng::store().setBoolForKey("rectads", shown);
    eng::store().flush();
}

void listenKeys(eng::Node* layer, std::function<void(int)> onRelease) {
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [onRelease = std::move(onRelease)](int code, eng::Event*) {
        if (onRelease) onRelease(code);
    };
    layer->addEventListener(keys);
}

void addViewScale(eng::Node* layer) {
    if (auto* overlay = ViewScale::create()) {
        layer->addChild(overlay, 100);
        overlay->scaleView(layer);
    }
}

void keepBannerSqueezed(eng::Node* layer, float interval) {
    // This first call acts at once, because the repeating sequence starts with its delay: with an
    // interval of 10 the calls come at about 0, 10 and 20 seconds.
    GameApplication::GetBannerHeight(layer);
    layer->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(interval),
                              eng::CallFunc::create([layer] { GameApplication::GetBannerHeight(layer); }))));
}

}  // namespace game
