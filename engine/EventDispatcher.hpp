#pragma once
// Hands touches and keys to the listeners of the scene taking input, front-most node first.

#include <unordered_map>
#include <vector>

#include "engine/Event.hpp"

namespace eng {

class Scene;

class EventDispatcher {
public:
    // One switch for the whole app; touches and keys are both dropped while it is off.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    void addListener(EventListener* listener, Node* node);
    void removeListenersForNode(Node* node);
    void removeListener(EventListener* listener);

    enum class Phase { Began, Moved, Ended, Cancelled };
    void dispatchTouches(Scene* scene, Phase phase, const Touches& touches);
    void dispatchKey(Scene* scene, int keyCode, bool pressed);
    size_t listenerCount() const { return listeners_.size(); }

private:
    bool enabled_ = true;
    unsigned serial_ = 0;
    std::vector<RefPtr<EventListener>> listeners_;
    // How many listeners each node has, so the many nodes with none leave without a scan.
    std::unordered_map<const Node*, int> perNode_;
    void forget(const Node* node);
    // Listeners of the scene in front-to-back order of their nodes, taken before any handler runs.
    std::vector<RefPtr<EventListener>> ordered(Scene* scene) const;
};

}  // namespace eng
