#pragma once
// What the menu scenes share: set-up steps, button presses, bursts, the strips' drag step and the advert gates.

#include <functional>
#include <string>
#include <vector>

#include "engine/Event.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/SceneRegistry.hpp"

namespace menus {

// Builds the layer the way every scene class is made; a failed set-up leaves an empty scene.
template <class T>
eng::Scene* sceneOf() {
    eng::Scene* s = game::layerScene<T>();
    return s ? s : eng::Scene::create();
}


// A sprite at a point, added at z.
eng::Sprite* addSprite(eng::Node* parent, const std::string& file, eng::Vec2 at, int z = 0);
// The endless pulse of the menus' more-games buttons.
void pulseMoreButton(eng::Node* button);
// The forever pulse of a sign between two scale factors, 0.8 s each way.
void pulseBetween(eng::Node* node, float low, float high);
// Pressed menu button: ease-back-out scale to 0.8 over 0.2 s, then back to 1 over `back` seconds.
void pressButton(eng::Node* button, float back);
// A particle burst at a point of the parent, z 20.
void burst(eng::Node* parent, const std::string& file, float duration, float scale, eng::Vec2 at);
// The one jump in place of a chosen icon.
void jumpInPlace(eng::Node* node);
// Frame pictures run forever, one after another, at the given seconds per frame.
void animateForever(eng::Sprite* sprite, const std::vector<std::string>& frames, float secondsPerFrame);
std::vector<std::string> framesOf(const std::string& pattern, int first, int last);

// The box of the node in its parent's space holds the point (a zero-size box holds none).
bool hits(eng::Node* node, eng::Vec2 point);
// The first touch of an event in the node's own space.
eng::Vec2 touchIn(eng::Node* node, const eng::Touches& touches);

// The strips' drag step: the tested x decides, the strip moves by dx, and its y stays 0.
void dragStrip(eng::Node* strip, float testedX, float minX, float dx);
// Touch moved on the shop or mini-game strip: the whole displacement since `start` is tested and remembered
// while the strip moves by the step since `previous`, so one drag carries it at most half-way to either end.
void dragFromStart(eng::Node* strip, float minX, eng::Vec2 start, eng::Vec2& previous, eng::Vec2 p,
                   float& remembered);
// A touch that ended less than 15 points from where it began, while the strip runs no action, selects.
bool isStripTap(eng::Node* strip, eng::Vec2 start, eng::Vec2 p);
// A point of the scene layer in the strip's own space.
eng::Vec2 inStrip(eng::Node* layer, eng::Node* strip, eng::Vec2 p);
// Touch ended on a strip's home or more-games button: "blub.mp3", the press, and `act` once after 0.5 s.
// False, doing nothing, when the point misses the button.
bool pressStripButton(eng::Node* layer, eng::Sprite* button, eng::Vec2 p, const std::string& key,
                      std::function<void()> act);

// The host advert on the fixed class path; skipped when the host lacks it.
void fixedInterstitial();
// The strips' gate: the first advert asked for in a first run is skipped and the flag cleared.
void stripInterstitialGate();

}  // namespace menus
