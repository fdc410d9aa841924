/*
 * Keeps one engine touch for each pointer source that is down and sends its phases to the
 * director's input scene. A press creates the touch, moves update that same object, and a release
 * or cancel takes it out of the map before its last phase goes out. Moves and releases of a source
 * that isn't down are ignored, so a pointer whose touch was cancelled stays silent until it is
 * pressed again.
 */
#include "desktop/TouchInput.hpp"

#include <set>

#include "engine/Engine.hpp"

namespace desktop {

eng::Vec2 TouchInput::toDesign(const eng::View& view, eng::Vec2 windowPoint) { return view.frameToDesign(windowPoint); }

bool TouchInput::inside(eng::Vec2 p, eng::Size window) {
    return p.x >= 0 && p.y >= 0 && p.x < window.width && p.y < window.height;
}

namespace {
eng::View* view() { return eng::director() ? eng::director()->getOpenGLView() : nullptr; }
}  // namespace

int TouchInput::freeId(long long source) const {
    // The mouse is touch 0, as on a phone's first finger; fingers take the lowest id not in use.
    if (source == MOUSE) return 0;
    std::set<int> used;
    for (auto& [s, d] : down_) used.insert(d.touch->getID());
    // With ids 1 and 3 down, the next finger gets 2.
    int id = 1;
    while (used.count(id)) ++id;
    return id;
}

void TouchInput::send(eng::EventDispatcher::Phase phase, eng::Touch* t) {
    auto* d = eng::director();
    if (!d) return;
    d->eventDispatcher().dispatchTouches(d->inputScene(), phase, {t});
}

void TouchInput::press(long long source, eng::Vec2 windowPoint) {
    eng::View* v = view();
    if (!v) return;
    // A source pressed twice without a release has its first touch cancelled, so it never holds
    // two.
    if (down_.count(source)) cancel(source);
    auto t = std::make_unique<eng::Touch>(freeId(source), toDesign(*v, windowPoint));
    eng::Touch* raw = t.get();
    down_[source].touch = std::move(t);
    send(eng::EventDispatcher::Phase::Began, raw);
}

void TouchInput::move(long long source, eng::Vec2 windowPoint) {
    auto it = down_.find(source);
    eng::View* v = view();
    if (it == down_.end() || !v) return;
    if (!inside(windowPoint, v->getFrameSize())) {
        cancel(source);
        return;
    }
    it->second.touch->moveTo(toDesign(*v, windowPoint));
    send(eng::EventDispatcher::Phase::Moved, it->second.touch.get());
}

void TouchInput::release(long long source, eng::Vec2 windowPoint) {
    auto it = down_.find(source);
    eng::View* v = view();
    if (it == down_.end()) return;
    // The extracted node keeps the touch alive through the Ended dispatch, although the source
    // already counts as up. Without a view the touch is dropped and no phase is sent.
    auto node = down_.extract(it);
    if (!v) return;
    eng::Touch* t = node.mapped().touch.get();
    eng::Vec2 p = toDesign(*v, windowPoint);
    if (!(p == t->getLocation())) t->moveTo(p);
    send(eng::EventDispatcher::Phase::Ended, t);
}

void TouchInput::cancel(long long source) {
    auto it = down_.find(source);
    if (it == down_.end()) return;
    // Taken out first, so a handler that reacts by pressing again cannot meet a half-removed touch.
    auto node = down_.extract(it);
    send(eng::EventDispatcher::Phase::Cancelled, node.mapped().touch.get());
}

void TouchInput::cancelAll() {
    while (!down_.empty()) cancel(down_.begin()->first);
}

}  // namespace desktop
