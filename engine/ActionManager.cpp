/*
 * Runs nodes' actions once per step(). A node stores the index of its entry, which makes a lookup
 * one array access plus a check that the entry points back. Removal during a frame only empties
 * slots and entries, so loops further up the call stack keep valid indices until compact() closes
 * the gaps. beginFrame() has to come before the frame's callbacks for the actions they add to wait
 * a frame.
 */
#include "engine/ActionManager.hpp"

#include <algorithm>

#include "engine/Action.hpp"
#include "engine/Node.hpp"

namespace eng {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

ActionManager::Entry* ActionManager::find(const Node* target) {
    return const_cast<Entry*>(static_cast<const ActionManager*>(this)->find(target));
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
    if (!target || target->actionEntry_ >= entries_.size()) return nullptr;
    const Entry& e = entries_[target->actionEntry_];
    return e.target == target ? &e : nullptr;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    Entry* e = find(target);
    if (!e) {
        target->actionEntry_ = entries_.size();
        ++targets_;
        entries_.push_back(Entry{target, {}, 0, NONE});
        e = &entries_.back();
    }
    target->services_ |= Node::ACTIONS;
    action->setCancelToken(std::make_shared<bool>(false));
    action->startWithTarget(target);
    action->setOriginalTarget(target);
    // Marks where this frame's additions begin. With 3 slots already there it becomes 3 and step()
    // runs slots 0 to 2; a new entry gets 0 and runs none.
    if (frameOpen_ && e->firstFresh == NONE) e->firstFresh = e->actions.size();
    e->actions.emplace_back(action);
    ++e->live;
}

void ActionManager::dropSlot(Entry& e, size_t slot) {
    // The slot is emptied and the counters settled before cancel() runs, so code reached from it
    // finds the action already gone.
    RefPtr<Action> keep;
    std::swap(keep, e.actions[slot]);
    --e.live;
    ++gaps_;
    keep->cancel();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* found = find(target);
    if (!found) return;
    Entry& e = *found;
    target->actionEntry_ = NONE;
    --targets_;
    // With the list taken out, the loop below no longer touches e, which would dangle if cancel()
    // led to a new entry and entries_ grew.
    std::vector<RefPtr<Action>> gone;
    gone.swap(e.actions);
    e.target = nullptr;
    e.live = 0;
    ++gaps_;
    for (auto& a : gone)
        if (a) a->cancel();
    // Outside a frame nothing holds an index: close the gaps when they outnumber the entries in use.
    if (!stepping_ && !frameOpen_ && gaps_ > 64 && gaps_ > targets_) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* e = find(action->getOriginalTarget());
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i].get() == action) return dropSlot(*e, i);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag) return dropSlot(*e, i);
}

int ActionManager::numberOfRunningActions(const Node* target) const {
    const Entry* e = find(target);
    return e ? static_cast<int>(e->live) : 0;
}

size_t ActionManager::totalActions() const {
    size_t n = 0;
    for (auto& e : entries_) n += e.live;
    return n;
}

void ActionManager::step(float dt) {
    stepping_ = true;
    // Only what ran at the start of the pass: entries and actions added meanwhile are beyond these bounds.
    const size_t entryCount = entries_.size();
    for (size_t i = 0; i < entryCount; ++i) {
        Node* target = entries_[i].target;
        if (!target || !target->isActive()) continue;
        const size_t count = std::min(entries_[i].actions.size(), entries_[i].firstFresh);
        // A callback may drop the last other reference to the node, which is still read after each
        // action.
        RefPtr<Node> keep(target);
        for (size_t j = 0; j < count; ++j) {
            // Re-read each time: a callback may have stopped the target's actions or grown the lists.
            Entry& e = entries_[i];
            if (e.target != target || !target->isActive()) break;
            RefPtr<Action> action = e.actions[j];
            if (!action) continue;  // stopped by an earlier callback
            // Zero or more means the action has ended. The slot is compared again because the
            // action may have been stopped during its own step, and dropping it twice would spoil
            // the live count.
            double left = action->step(dt);
            Entry& after = entries_[i];
            if (left >= 0 && after.target == target && after.actions[j].get() == action.get()) dropSlot(after, j);
        }
    }
    // Reset before compact(), since shifted slots would no longer match these positions.
    for (auto& e : entries_) e.firstFresh = NONE;
    frameOpen_ = false;
    stepping_ = false;
    compact();
}

// Slides what is in use forward in its old order: slots [a, null, b] become [a, b]. A node whose
// entry ran empty loses its index and gets a new entry at the end with its next action.
void ActionManager::compact() {
    if (gaps_ == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.target || e.live == 0) {
            if (e.target) {
                e.target->actionEntry_ = NONE;
                --targets_;
            }
            continue;
        }
        if (e.live != e.actions.size()) {
            size_t k = 0;
            for (auto& a : e.actions)
                if (a) e.actions[k++] = std::move(a);
            e.actions.resize(k);
        }
        if (out != i) entries_[out] = std::move(e);
        // Without its new place the node would fail the check in find().
        entries_[out].target->actionEntry_ = out;
        ++out;
    }
    entries_.resize(out);
    gaps_ = 0;
}

}  // namespace eng
