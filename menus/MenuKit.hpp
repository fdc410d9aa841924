#pragma once
// What the menu scenes share: sprites, button presses, bursts, animations and the advert gates.

#include <functional>
#include <string>
#include <vector>

#include "engine/Event.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/SceneRegistry.hpp"

namespace menus {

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
// Touch ended on a strip's home or more-games button: "blub.mp3" and the press; the caller acts 0.5 s later.
// False, doing nothing, when the point misses the button.
bool pressStripButton(eng::Sprite* button, eng::Vec2 p);

// The host advert on the fixed class path; skipped when the host lacks it.
void fixedInterstitial();
// The strips' gate: the first advert asked for in a first run is skipped and the flag cleared.
void stripInterstitialGate();

}  // namespace menus
