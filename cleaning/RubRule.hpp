#pragma once
// How one rub, spray or paint event changes a target's opacity, and when the target counts as finished.

namespace cleaning {

// A target loses (delta < 0) or gains (delta > 0) opacity by |delta| per event until it reaches the threshold;
// the event that finds it at or past the threshold finishes it instead of changing it.
struct RubRule {
    int delta = -1;
    int threshold = 1;

    bool fading() const { return delta < 0; }
    // Reached: the next event finishes the target.
    bool reached(int opacity) const { return fading() ? opacity <= threshold : opacity >= threshold; }
    // The opacity the target is left with once finished.
    int finalOpacity() const { return fading() ? 0 : 255; }
    // The events a target starting at the given opacity takes until it is finished (the finishing event included),
    // or -1 when it never finishes.
    int eventsToFinish(int opacity) const;
};

}  // namespace cleaning
