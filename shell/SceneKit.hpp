#pragma once
// The steps every scene's set-up shares: the host's "rectads" flag, the key listener, the overlay and the
// banner squeeze.

#include <functional>

namespace eng {
class Node;
}

namespace game {

// Writes "rectads" for the host and flushes: true only while the exit popup is up.
void setRectAds(bool shown);
// Hands each released key code to the handler, for the life of the layer.
void listenKeys(eng::Node* layer, std::function<void(int)> onRelease);
// Adds the overlay layer at z 100 over the scene layer.
void addViewScale(eng::Node* layer);
// Applies the banner squeeze now and then every interval seconds, for the life of the layer.
void keepBannerSqueezed(eng::Node* layer, float interval = 10);

}  // namespace game
