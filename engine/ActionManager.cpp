#include "engine/ActionManager.hpp"

#include <algorithm>

#include "engine/Action.hpp"
#include "engine/Node.hpp"

namespace eng {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    auto it = entries_.find(target);
    if (it == entries_.end()) {
        it = entries_.emplace(target, Entry{target, {}}).first;
        order_.push_back(target);
    }
    action->setCancelToken(std::make_shared<bool>(false));
    action->startWithTarget(target);
    action->setOriginalTarget(target);
    if (frameOpen_) fresh_.insert(action);
    it->second.actions.emplace_back(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = entries_.find(target);
    if (it == entries_.end()) return;
    ActionList gone;
    gone.swap(it->second.actions);
    entries_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), target), order_.end());
    for (auto& a : gone) a->cancel();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& [target, e] : entries_) {
        auto it = std::find_if(e.actions.begin(), e.actions.end(),
                               [&](const RefPtr<Action>& a) { return a.get() == action; });
        if (it != e.actions.end()) {
            RefPtr<Action> keep = *it;
            e.actions.erase(it);
            keep->cancel();
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = entries_.find(target);
    if (it == entries_.end()) return;
    auto& v = it->second.actions;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i]->getTag() == tag) {
            RefPtr<Action> keep = v[i];
            v.erase(v.begin() + static_cast<long>(i));
            keep->cancel();
            return;
        }
    }
}

int ActionManager::numberOfRunningActions(const Node* target) const {
    auto it = entries_.find(target);
    return it == entries_.end() ? 0 : static_cast<int>(it->second.actions.size());
}

size_t ActionManager::totalActions() const {
    size_t n = 0;
    for (auto& [t, e] : entries_) n += e.actions.size();
    return n;
}

void ActionManager::step(float dt) {
    // Snapshot of the actions running at the start: actions started during this pass run from next frame.
    std::vector<std::pair<Node*, RefPtr<Action>>> work;
    for (Node* t : order_) {
        auto& e = entries_.at(t);
        for (auto& a : e.actions) work.emplace_back(t, a);
    }
    for (auto& [target, action] : work) {
        if (fresh_.count(action.get())) continue;  // started by an update or a timer of this frame
        auto it = entries_.find(target);
        if (it == entries_.end()) continue;
        auto& list = it->second.actions;
        if (std::find_if(list.begin(), list.end(), [&](const RefPtr<Action>& a) { return a.get() == action.get(); }) ==
            list.end())
            continue;  // stopped by an earlier callback
        if (!target->isActive()) continue;
        RefPtr<Node> keep(target);
        double left = action->step(dt);
        if (left >= 0) {
            auto again = entries_.find(target);
            if (again == entries_.end()) continue;
            auto& l = again->second.actions;
            auto pos = std::find_if(l.begin(), l.end(), [&](const RefPtr<Action>& a) { return a.get() == action.get(); });
            if (pos != l.end()) l.erase(pos);
        }
    }
    fresh_.clear();
    frameOpen_ = false;
    for (auto it = order_.begin(); it != order_.end();) {
        auto e = entries_.find(*it);
        if (e != entries_.end() && e->second.actions.empty()) {
            entries_.erase(e);
            it = order_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
