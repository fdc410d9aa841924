/*
 * Creates the hint sprites once, parks them at HiddenPoint and shows one by moving it into place;
 * hiding stops its actions and parks it again. Most show methods queue a delay, a jump to the
 * start point and a repeated movement, so a parked sprite stays out of sight until the delay is
 * over. Only ShowTapHint clears earlier actions itself. For the other hints, call the matching
 * hide method before showing the same sprite again, or both sequences will move it at once.
 */
#include "shell/Hint.hpp"

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/SceneRegistry.hpp"

namespace {
// "Forever" for the hints is a fixed large count, so a hint sequence still ends in principle.
constexpr uint64_t kForever = 1000000;
}  // namespace

Hint* Hint::create() { return eng::createLayer<Hint>(); }

eng::Scene* Hint::scene() { return game::layerScene<Hint>(); }

bool Hint::init() {
    if (!eng::Layer::init()) return false;
    setClassName("Hint");
    factorX = factorY = factorMean = 1.0f;
    // The dispatcher belongs to the director, so creating a hint switches event handling on for
    // the whole app, not just for this layer.
    eng::director()->eventDispatcher().setEnabled(true);

    eng::Vec2 hidden(HiddenPoint.x * factorX, HiddenPoint.y * factorY);

    hintRing = eng::Sprite::create("RoundHint.png");
    hintRing->setScale(0.4f * factorMean);
    hintRing->setPosition(hidden);
    addChild(hintRing);

    hintHand = eng::Sprite::create("HandHint.png");
    hintHand->setScale(factorX, factorY);
    hintHand->setPosition(hidden);
    // The picture's corner at anchor (0, 1), not its middle, lands on the point passed to the hand
    // hints.
    hintHand->setAnchorPoint({0, 1});
    addChild(hintHand);

    for (int i = 1; i <= ArrowCount; ++i) {
        hintArrows[i] = eng::Sprite::create("hintArrow.png");
        hintArrows[i]->setScale(0.5f * factorX, 0.5f * factorY);
        hintArrows[i]->setPosition(hidden);
        hintArrows[i]->setAnchorPoint({0.5f, 0});
        addChild(hintArrows[i]);
    }

    tapHand = eng::Sprite::create("NewHandHint_1.png");
    tapHand->setScale(factorX, factorY);
    tapHand->setPosition(hidden);
    tapHand->setAnchorPoint({0.23f, 0.669f});
    addChild(tapHand);
    return true;
}

// Returns null for a number outside 1 to 18, and the callers then do nothing. Slot 0 of the array
// stays unused.
eng::Sprite* Hint::arrow(int n) const { return n >= 1 && n <= ArrowCount ? hintArrows[n] : nullptr; }

// One pulse takes 0.6 seconds, growing from 0.4 to 0.5 of the picture's size and back.
void Hint::ShowRoundHint(float delay, eng::Vec2 point) {
    hintRing->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::Place::create(point),
                              eng::Repeat::create(eng::Sequence::create(eng::ScaleTo::create(0.3, 0.5f * factorMean),
                                                                        eng::ScaleTo::create(0.3, 0.4f * factorMean)),
                                                  kForever)));
}

void Hint::HideRoundHint() {
    // Stopping mid-pulse leaves the ring at its current scale; the next pulse starts from there
    // and is regular again after its first step.
    hintRing->stopAllActions();
    hintRing->setPosition(HiddenPoint);
}

// The hand slides to the target in two seconds, then jumps back, so it shows a drag in one
// direction only.
void Hint::OneWayHint(float delay, eng::Vec2 from, eng::Vec2 to) {
    hintHand->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::Place::create(from),
        eng::Repeat::create(eng::Sequence::create(eng::MoveTo::create(2, to), eng::Place::create(from)), kForever)));
}

// Slides back instead of jumping, so one round takes four seconds.
void Hint::TwoWayHint(float delay, eng::Vec2 from, eng::Vec2 to) {
    hintHand->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::Place::create(from),
        eng::Repeat::create(eng::Sequence::create(eng::MoveTo::create(2, to), eng::MoveTo::create(2, from)),
                            kForever)));
}

// Does the one-way slide a limited number of times, then parks the hand by itself. A negative
// count is turned into 0 before the cast, which would otherwise make it a huge unsigned number.
void Hint::OneWayHinttimes(float delay, eng::Vec2 from, eng::Vec2 to, int times) {
    hintHand->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::Place::create(from),
        eng::Repeat::create(eng::Sequence::create(eng::MoveTo::create(2, to), eng::Place::create(from)),
                            times > 0 ? static_cast<uint64_t>(times) : 0),
        eng::CallFunc::create([this] { HideHandHint(); })));
}

// The hand stays in place and shrinks to 0.9 and back once a second.
void Hint::pressHint(float delay, eng::Vec2 point) {
    hintHand->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::Place::create(point),
        eng::Repeat::create(eng::Sequence::create(eng::ScaleTo::create(0.5, 0.9f * factorX, 0.9f * factorY),
                                                  eng::ScaleTo::create(0.5, factorX, factorY)),
                            kForever)));
}

void Hint::HideHandHint() {
    hintHand->stopAllActions();
    hintHand->setPosition(HiddenPoint);
}

// The first argument is ignored, so the hand appears at once and stays for duration seconds.
void Hint::ShowTapHint(float, eng::Vec2 point, float duration) {
    // Also stops the timer of an earlier tap hint, which would otherwise hide this one too early.
    HideTapHint();
    auto* animation = eng::Animation::create({"NewHandHint_1.png", "NewHandHint_3.png"}, 0.5f);
    tapHand->setPosition(point);
    // The endless animation can't be followed by another step in a sequence, so the hiding timer
    // runs beside it as a second action and stops both.
    tapHand->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
    tapHand->runAction(
        eng::Sequence::create(eng::DelayTime::create(duration), eng::CallFunc::create([this] { HideTapHint(); })));
}

void Hint::HideTapHint() {
    tapHand->stopAllActions();
    tapHand->setPosition(HiddenPoint);
}

// Moves the arrow to the end point and back, one second each way, after placing it at the start.
void Hint::runBob(eng::Sprite* s, float delay, eng::Vec2 start, eng::Vec2 end) {
    s->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::Place::create(start),
        eng::Repeat::create(eng::Sequence::create(eng::MoveTo::create(1, end), eng::MoveTo::create(1, start)),
                            kForever)));
}

// Uses arrow 1, so it shares its sprite with MultiArrowHint number 1 and the two should not run
// together.
void Hint::ArrowHint(float delay, eng::Vec2 p) { runBob(hintArrows[1], delay, {p.x, p.y + 10}, {p.x, p.y + 15}); }

void Hint::HideArrowHint() { HideMultiArrowHint(1); }

void Hint::MultiArrowHint(float delay, eng::Vec2 p, int n) {
    eng::Sprite* a = arrow(n);
    if (!a) return;
    // Hiding resets the rotation but not the flip, so an arrow last shown flipped needs this to be
    // upright again.
    a->setFlippedY(false);
    runBob(a, delay, {p.x, p.y + 10}, {p.x, p.y + 15});
}

void Hint::MultiArrowHintFlip(float delay, eng::Vec2 p, int n) {
    eng::Sprite* a = arrow(n);
    if (!a) return;
    a->setFlippedY(true);
    // For a point at y 300 the flipped arrow bobs between 250 and 245, while the upright one uses
    // 310 and 315.
    runBob(a, delay, {p.x, p.y - 50}, {p.x, p.y - 55});
}

void Hint::MultiArrowHintLeft(float delay, eng::Vec2 p, int n) {
    eng::Sprite* a = arrow(n);
    if (!a) return;
    a->setRotation(-90);
    // For a point at x 200 it moves between 190 and 200; the right-hand version comes from 210.
    runBob(a, delay, {p.x - 10, p.y}, p);
}

void Hint::MultiArrowHintRight(float delay, eng::Vec2 p, int n) {
    eng::Sprite* a = arrow(n);
    if (!a) return;
    a->setRotation(90);
    runBob(a, delay, {p.x + 10, p.y}, p);
}

void Hint::HideMultiArrowHint(int n) {
    eng::Sprite* a = arrow(n);
    if (!a) return;
    // Undoes the quarter turn of the left and right hints, because the upright and flipped ones do
    // not set a rotation themselves.
    a->setRotation(0);
    a->stopAllActions();
    a->setPosition(HiddenPoint);
}

void Hint::HideAllMultiArrowHint() {
    // Covers the arrow of ArrowHint too, as that is number 1.
    for (int i = 1; i <= ArrowCount; ++i) HideMultiArrowHint(i);
}
