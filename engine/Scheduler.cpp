#include "engine/Scheduler.hpp"

#include <algorithm>

#include "engine/Node.hpp"

namespace eng {

namespace {
// Time sums of 1/60 steps must reach whole intervals exactly.
constexpr double kEpsilon = 1e-6;
}  // namespace

Scheduler::Entry& Scheduler::entryFor(Node* target) {
    auto it = byTarget_.find(target);
    if (it != byTarget_.end()) return *it->second;
    target->services_ |= Node::TIMERS;
    auto e = std::make_shared<Entry>();
    e->target = target;
    entries_.push_back(e);
    byTarget_[target] = e;
    return *e;
}

void Scheduler::scheduleUpdate(Node* target) { entryFor(target).update = true; }

void Scheduler::unscheduleUpdate(Node* target) {
    auto it = byTarget_.find(target);
    if (it != byTarget_.end()) it->second->update = false;
}

void Scheduler::schedule(Node* target, std::function<void(float)> fn, const std::string& key, float interval,
                         unsigned repeat, float delay) {
    Entry& e = entryFor(target);
    for (auto& t : e.timers) {
        if (!t->removed && t->key == key) {
            // Already scheduled: no second copy; the new interval applies and the elapsed time is kept.
            t->interval = std::max(0.0f, interval);
            t->fn = std::move(fn);
            return;
        }
    }
    auto t = std::make_shared<Timer>();
    t->key = key;
    t->fn = std::move(fn);
    t->interval = std::max(0.0f, interval);
    t->delay = std::max(0.0f, delay);
    t->repeat = repeat;
    t->delayDone = delay <= 0;
    // A timer made by an update must not run in that same frame's timer pass.
    t->fresh = frameOpen_;
    if (t->fresh) fresh_.push_back(t.get());
    e.timers.push_back(t);
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    for (auto& t : it->second->timers)
        if (t->key == key && !t->removed) {
            t->removed = true;
            ++gaps_;
        }
}

void Scheduler::unscheduleAll(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    it->second->update = false;
    for (auto& t : it->second->timers) t->removed = true;
    it->second->target = nullptr;
    byTarget_.erase(it);
    ++gaps_;
    // Outside a frame: close the gaps once they outnumber the targets in use, so leaving a scene stays linear.
    if (!stepping_ && !frameOpen_ && gaps_ > 64 && gaps_ > byTarget_.size()) compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return false;
    for (auto& t : it->second->timers)
        if (!t->removed && t->key == key) return true;
    return false;
}

bool Scheduler::hasUpdate(const Node* target) const {
    auto it = byTarget_.find(target);
    return it != byTarget_.end() && it->second->update;
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (auto& e : entries_)
        for (auto& t : e->timers) n += t->removed ? 0 : 1;
    return n;
}

void Scheduler::compact() {
    if (gaps_ == 0) return;
    gaps_ = 0;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::shared_ptr<Entry>& e) { return e->target == nullptr; }),
                   entries_.end());
    for (auto& e : entries_)
        e->timers.erase(std::remove_if(e->timers.begin(), e->timers.end(),
                                       [](const std::shared_ptr<Timer>& t) { return t->removed; }),
                        e->timers.end());
}

void Scheduler::stepUpdates(float dt) {
    stepping_ = true;
    frameOpen_ = true;
    // Only the entries there at the start: updates of targets scheduled during this pass start next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (!e->target || !e->update || !e->target->isActive()) continue;
        RefPtr<Node> keep(e->target);
        std::shared_ptr<Entry> hold = entries_[i];
        e->target->update(dt);
    }
    stepping_ = false;
}

void Scheduler::stepTimers(float dt) {
    stepping_ = true;
    // Timers made during this frame are fresh and skipped; removal only marks, so indices hold still.
    const size_t entryCount = entries_.size();
    for (size_t i = 0; i < entryCount; ++i) {
        std::shared_ptr<Entry> e = entries_[i];
        for (size_t j = 0; j < e->timers.size(); ++j) {
            std::shared_ptr<Timer> t = e->timers[j];
            if (t->fresh || t->removed || !e->target || !e->target->isActive()) continue;
            RefPtr<Node> keep(e->target);
            t->elapsed += dt;
            if (!t->delayDone) {
                if (t->elapsed + kEpsilon < t->delay) continue;
                t->elapsed -= t->delay;
                t->delayDone = true;
                t->runs++;
                t->fn(static_cast<float>(t->delay));
                if (t->repeat != REPEAT_FOREVER && t->runs > t->repeat) markDone(*t);
                if (t->interval <= 0) t->elapsed = 0;
            }
            // Catch up: a timer shorter than the frame runs as often as its interval elapsed.
            while (!t->removed && e->target && t->elapsed + kEpsilon >= t->interval) {
                if (t->interval <= 0) {
                    t->elapsed = 0;
                    t->runs++;
                    t->fn(dt);
                } else {
                    t->elapsed -= t->interval;
                    t->runs++;
                    t->fn(static_cast<float>(t->interval));
                }
                if (t->repeat != REPEAT_FOREVER && t->runs > t->repeat) markDone(*t);
                if (t->interval <= 0) break;
                if (!e->target || !e->target->isActive()) break;
            }
        }
    }
    stepping_ = false;
    frameOpen_ = false;
    for (Timer* t : fresh_) t->fresh = false;
    fresh_.clear();
    compact();
}

}  // namespace eng
