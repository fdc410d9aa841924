#pragma once
// Per-node timers and per-frame updates, stepped by the director in a fixed order.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    // Runs every timer whose interval elapsed, as often as it elapsed (catch-up), then returns.
    void stepUpdates(float dt);
    void stepTimers(float dt);

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    // repeat = extra runs after the first (REPEAT_FOREVER for endless); first run after delay, then each interval.
    void schedule(Node* target, std::function<void(float)> fn, const std::string& key, float interval,
                  unsigned repeat, float delay);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    bool hasUpdate(const Node* target) const;
    size_t timerCount() const;

private:
    struct Timer {
        std::string key;
        std::function<void(float)> fn;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned repeat = 0;
        unsigned long long runs = 0;
        bool delayDone = false;
        bool removed = false;
        bool fresh = false;  // scheduled while a frame was being stepped: runs from the next one
    };
    struct Entry {
        Node* target = nullptr;
        bool update = false;
        bool updateFresh = false;
        std::vector<std::shared_ptr<Timer>> timers;
    };
    // Removed timers and gone targets stay in place, marked, until the one compaction at the end of the frame.
    std::vector<std::shared_ptr<Entry>> entries_;
    std::unordered_map<const Node*, std::shared_ptr<Entry>> byTarget_;
    bool stepping_ = false;
    bool frameOpen_ = false;  // between the start of the updates and the end of the timers
    size_t gaps_ = 0;         // entries and timers marked gone since the last compaction
    std::vector<Timer*> fresh_;
    Entry& entryFor(Node* target);
    void markDone(Timer& t) {
        t.removed = true;
        ++gaps_;
    }
    void compact();
};

}  // namespace eng
