/*
 * Turns a finger's moves into x positions of a strip, testing each move against the ends before
 * applying it. began must come before moved, which measures from the points it stores.
 */
#include "shell/ScrollStrip.hpp"

ScrollStrip::ScrollStrip(eng::Node* strip, float minX, Reach reach, float* remembered)
    : strip_(strip), minX_(minX), reach_(reach), remembered_(remembered) {}

void ScrollStrip::began(eng::Vec2 p) {
    touchStart = p;
    touchPrevious = p;
}

void ScrollStrip::step(float testedX, float dx) {
    if (strip_->getNumberOfRunningActions() != 0) return;
    if (testedX < minX_ || testedX > 0) return;
    strip_->setPosition(strip_->getPositionX() + dx, 0);
}

void ScrollStrip::moved(eng::Vec2 p) {
    if (!strip_) return;
    const float dx = p.x - touchPrevious.x;
    // With minX -1000 and WholeDrag, a strip at -450 whose drag reaches -500 in a step of -50
    // tests -950 and moves; the next such step tests -1050 and is dropped.
    const float tested =
        reach_ == Reach::WholeDrag ? strip_->getPositionX() + (p.x - touchStart.x) : strip_->getPositionX() + dx;
    if (remembered_) *remembered_ = tested;
    step(tested, dx);
    touchPrevious = p;
}

void ScrollStrip::remember() {
    if (strip_ && remembered_) *remembered_ = strip_->getPositionX();
}

bool ScrollStrip::isTap(eng::Vec2 p) const {
    return strip_ && p.distance(touchStart) < 15 && strip_->getNumberOfRunningActions() == 0;
}

eng::Vec2 ScrollStrip::inStrip(eng::Node* layer, eng::Vec2 p) const {
    return strip_->convertToNodeSpace(layer->convertToWorldSpace(p));
}
