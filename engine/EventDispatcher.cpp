/*
 * Keeps the registered listeners in one list with a count per node beside it, and delivers each
 * touch or key event by walking a snapshot. ordered() builds that snapshot: drawOrder() flattens
 * the scene from back to front, and reading the result backwards puts the front-most node first.
 * Handlers may add or remove listeners during a delivery, since a removed one has its node_
 * cleared and is skipped when its turn comes. The handlers of one delivery share one Event, so
 * stopPropagation() in one keeps the later ones from being called.
 */
#include "engine/EventDispatcher.hpp"

#include <algorithm>

#include "engine/Node.hpp"
#include "engine/Scene.hpp"

namespace eng {

void EventDispatcher::addListener(EventListener* listener, Node* node) {
    // A listener belongs to one node at a time; refusing one that already has a node keeps the
    // list free of duplicates and the counts in perNode_ exact.
    if (!listener || !node || listener->node_) return;
    listener->node_ = node;
    // This bit makes the node's clean-up call removeListenersForNode(). removeListener() leaves it
    // set, which costs no more than one failed lookup there.
    node->services_ |= Node::LISTENERS;
    listener->serial_ = ++serial_;
    listeners_.emplace_back(listener);
    ++perNode_[node];
}

void EventDispatcher::forget(const Node* node) {
    auto it = perNode_.find(node);
    if (it != perNode_.end() && --it->second <= 0) perNode_.erase(it);
}

void EventDispatcher::removeListener(EventListener* listener) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
    if (it == listeners_.end()) return;
    // Must come before node_ is cleared, as the node is the key of its count.
    forget((*it)->node_);
    (*it)->node_ = nullptr;
    listeners_.erase(it);
}

void EventDispatcher::removeListenersForNode(Node* node) {
    if (!perNode_.erase(node)) return;
    // Clearing node_ marks the entries for the single erase below and also tells a delivery in
    // progress to skip them.
    for (auto& l : listeners_)
        if (l->node_ == node) l->node_ = nullptr;
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const RefPtr<EventListener>& l) { return l->node_ == nullptr; }),
                     listeners_.end());
}

namespace {
// Visits the tree in drawing order; the reverse of that order is front-most first.
void drawOrder(Node* n, std::vector<Node*>& out) {
    auto kids = n->sortedChildren();
    // The children come in ascending z, so with children at z -1, 0 and 2 the order is the -1
    // child, the node itself, then 0 and 2.
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) drawOrder(kids[i], out);
    out.push_back(n);
    for (; i < kids.size(); ++i) drawOrder(kids[i], out);
}
}  // namespace

std::vector<RefPtr<EventListener>> EventDispatcher::ordered(Scene* scene) const {
    std::vector<RefPtr<EventListener>> out;
    if (!scene) return out;
    std::vector<Node*> nodes;
    drawOrder(scene, nodes);
    // Several listeners on one node: the one added last first, as a front-most one.
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode;
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) byNode[(*it)->node_].push_back(it->get());
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        // Listeners of a node that is not running stay registered but get no events.
        if (!(*it)->isRunning()) continue;
        auto mine = byNode.find(*it);
        if (mine == byNode.end()) continue;
        for (auto* l : mine->second) out.emplace_back(l);
    }
    return out;
}

void EventDispatcher::dispatchTouches(Scene* scene, Phase phase, const Touches& touches) {
    if (!enabled_ || touches.empty()) return;
    auto list = ordered(scene);
    Event event;
    for (auto& l : list) {
        // Removed meanwhile. The switch gates whole events as they arrive, so one handler switching it off
        // does not cut this event short.
        if (!l->isRegistered()) continue;
        auto* t = dynamic_cast<EventListenerTouchAllAtOnce*>(l.get());
        if (!t) continue;
        // Holds the node until its handler returns, even if the handler removes it from the tree.
        RefPtr<Node> keep(l->getNode());
        switch (phase) {
        case Phase::Began:
            if (t->onTouchesBegan) t->onTouchesBegan(touches, &event);
            break;
        case Phase::Moved:
            if (t->onTouchesMoved) t->onTouchesMoved(touches, &event);
            break;
        case Phase::Ended:
            if (t->onTouchesEnded) t->onTouchesEnded(touches, &event);
            break;
        case Phase::Cancelled:
            if (t->onTouchesCancelled)
                t->onTouchesCancelled(touches, &event);
            else if (t->onTouchesEnded)
                t->onTouchesEnded(touches, &event);
            break;
        }
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchKey(Scene* scene, int keyCode, bool pressed) {
    if (!enabled_) return;
    auto list = ordered(scene);
    Event event;
    for (auto& l : list) {
        if (!l->isRegistered()) continue;
        auto* k = dynamic_cast<EventListenerKeyboard*>(l.get());
        if (!k) continue;
        RefPtr<Node> keep(l->getNode());
        if (pressed && k->onKeyPressed) k->onKeyPressed(keyCode, &event);
        if (!pressed && k->onKeyReleased) k->onKeyReleased(keyCode, &event);
        if (event.isStopped()) break;
    }
}

}  // namespace eng
