/*
 * Supplies the small building blocks of the menu scenes: placed sprites, button animations,
 * particle bursts, numbered file names, touch tests and advert calls. The functions hang their
 * actions on nodes the caller hands in and keep nothing themselves. The one lasting state is the
 * shared isFirstTime flag, which the strip gate clears before fixedInterstitial can be reached
 * through it.
 */
#include "menus/MenuKit.hpp"

#include <cmath>
#include <cstdio>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "engine/ParticleSystem.hpp"
#include "shell/GameApplication.hpp"
#include "shell/GameState.hpp"
#include "shell/Toolkit.hpp"
#include "shell/ViewScale.hpp"

namespace menus {

eng::Sprite* addSprite(eng::Node* parent, const std::string& file, eng::Vec2 at, int z) {
    auto* s = eng::Sprite::create(file);
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

void pulseMoreButton(eng::Node* button) {
    // One round lasts 2.2 s: 0.7 s down to 0.95, 1.0 s up to 1.1, then 0.5 s of rest. The targets
    // are absolute, so they replace a scale the button had before.
    button->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.7, 0.95f), eng::ScaleTo::create(1.0, 1.1f), eng::DelayTime::create(0.5))));
}

void pulseBetween(eng::Node* node, float low, float high) {
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.8, low), eng::ScaleTo::create(0.8, high))));
}

void pressButton(eng::Node* button, float back) {
    button->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.2, 0.8f)),
                                            eng::ScaleTo::create(back, 1.0f)));
}

void burst(eng::Node* parent, const std::string& file, float duration, float scale, eng::Vec2 at) {
    auto* p = eng::ParticleSystem::create(file);
    p->setDuration(duration);
    p->setScale(scale);
    p->setPosition(at);
    parent->addChild(p, 20);
}

// The target is the node's own position, read at this call, so the node lands where it stood.
void jumpInPlace(eng::Node* node) { node->runAction(eng::JumpTo::create(0.5, node->getPosition(), 50, 1)); }

void animateForever(eng::Sprite* sprite, const std::vector<std::string>& frames, float secondsPerFrame) {
    sprite->runAction(
        eng::RepeatForever::create(eng::Animate::create(eng::Animation::create(frames, secondsPerFrame))));
}

std::vector<std::string> framesOf(const std::string& pattern, int first, int last) {
    std::vector<std::string> files;
    char name[256];
    for (int i = first; i <= last; ++i) {
        // The pattern is a printf format and must take exactly one int. Both ends count:
        // "a_%d.png" with 1 and 3 gives three names, and a last below first gives an empty list.
        std::snprintf(name, sizeof name, pattern.c_str(), i);
        files.emplace_back(name);
    }
    return files;
}

// The null test comes first, so a button not yet built is simply missed.
bool hits(eng::Node* node, eng::Vec2 point) { return node && BoBx(node, point); }

bool pressStripButton(eng::Sprite* button, eng::Vec2 p) {
    if (!hits(button, p)) return false;
    eng::audio().playEffect("blub.mp3", false, 1, 0, 1);
    pressButton(button, 0.2f);
    return true;
}

void fixedInterstitial() { eng::callHost(FixedHostClassPath, "showInterstitial", "()V"); }

void stripInterstitialGate() {
    if (isFirstTime) {
        isFirstTime = false;
        return;
    }
    fixedInterstitial();
}

}  // namespace menus
