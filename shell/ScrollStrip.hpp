#pragma once
// A strip wider than the screen that a finger drags in x between its ends; a short touch on a resting strip is a tap.

#include "engine/Node.hpp"

class ScrollStrip {
public:
    // How a move is tested against the ends.
    enum class Reach {
        // The whole displacement since the touch began is tested (and remembered) while the strip moves by the
        // step since the last move: one drag carries it at most half-way to either end.
        WholeDrag,
        // Each step is tested on its own; a step past either end is dropped whole.
        EachStep,
    };

    ScrollStrip() = default;
    // The strip runs from minX to 0; `remembered` (may be null) keeps its place across visits.
    ScrollStrip(eng::Node* strip, float minX, Reach reach, float* remembered);

    void began(eng::Vec2 p);
    void moved(eng::Vec2 p);
    // Keeps where the strip stands now.
    void remember();
    // A touch that ended less than 15 points from where it began, while the strip runs no action.
    bool isTap(eng::Vec2 p) const;
    // A point of the layer in the strip's own space.
    eng::Vec2 inStrip(eng::Node* layer, eng::Vec2 p) const;

    eng::Node* node() const { return strip_; }
    float minX() const { return minX_; }
    eng::Vec2 touchStart;
    eng::Vec2 touchPrevious;

private:
    void step(float testedX, float dx);

    eng::Node* strip_ = nullptr;
    float minX_ = 0;
    Reach reach_ = Reach::WholeDrag;
    float* remembered_ = nullptr;
};
