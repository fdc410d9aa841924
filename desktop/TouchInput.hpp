#pragma once
// Turns window pointer events (mouse and fingers, in window pixels) into the engine's touches.

#include <map>
#include <memory>

#include "engine/EventDispatcher.hpp"
#include "engine/View.hpp"

namespace desktop {

class TouchInput {
public:
    // The mouse's touch id; fingers get the next free ids from 1.
    static constexpr long long MOUSE = -1;

    // Window pixels (y down) of a window this size to design points (y up), each axis on its own.
    static eng::Vec2 toDesign(const eng::View& view, eng::Vec2 windowPoint);
    static bool inside(eng::Vec2 windowPoint, eng::Size window);

    // Pointer events for the given source (MOUSE or a finger's own id), in window pixels.
    void press(long long source, eng::Vec2 windowPoint);
    // A move outside the window cancels the touch.
    void move(long long source, eng::Vec2 windowPoint);
    void release(long long source, eng::Vec2 windowPoint);
    void cancel(long long source);
    // Cancels every touch that is down (focus lost, window hidden).
    void cancelAll();
    size_t downCount() const { return down_.size(); }

private:
    struct Down {
        std::unique_ptr<eng::Touch> touch;
    };
    std::map<long long, Down> down_;
    int freeId(long long source) const;
    void send(eng::EventDispatcher::Phase phase, eng::Touch* t);
};

}  // namespace desktop
