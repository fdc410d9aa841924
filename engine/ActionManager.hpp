#pragma once
// Runs the actions of every node; a finished action stops counting in the frame it ends.

#include <cstddef>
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
    // Stopped actions leave an empty slot and gone targets an empty entry, so indices hold still through a
    // frame; the gaps are closed once, at the end of the frame's step.
    struct Entry {
        Node* target = nullptr;  // null once the target's actions were all removed
        std::vector<RefPtr<Action>> actions;
        size_t live = 0;
        size_t firstFresh = NONE;  // actions from here on were started during the open frame
    };
    static constexpr size_t NONE = static_cast<size_t>(-1);
    std::vector<Entry> entries_;  // targets in the order they first got an action; each knows its place
    size_t targets_ = 0;          // entries with a target
    size_t gaps_ = 0;
    bool frameOpen_ = false;
    bool stepping_ = false;
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    void dropSlot(Entry& e, size_t slot);
    void compact();
};

}  // namespace eng
