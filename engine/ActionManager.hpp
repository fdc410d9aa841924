#pragma once
// Runs the actions of every node; a finished action stops counting in the frame it ends.

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Ref.hpp"

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    // Opens a frame: actions started from here until the end of this frame's action step run from the next frame.
    void beginFrame() { frameOpen_ = true; }
    void step(float dt);
    void addAction(Action* action, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    int numberOfRunningActions(const Node* target) const;
    size_t totalActions() const;

private:
    struct Entry {
        Node* target = nullptr;
        std::vector<RefPtr<Action>> actions;
    };
    std::vector<Node*> order_;  // targets in the order they first got an action
    std::unordered_set<const Action*> fresh_;
    bool frameOpen_ = false;
    std::unordered_map<const Node*, Entry> entries_;
};

}  // namespace eng
