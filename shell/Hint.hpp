/*
 * Declares a layer whose hints are shown and hidden independently, so the ring, both hands and
 * several arrows can be up together. Each show method has a hide counterpart that works on the
 * same sprite, and arrows are picked by a number from 1 to 18.
 */
#pragma once
// The tutorial overlay: a pulsing ring, a sliding or pressing hand, a tapping hand and bobbing arrows.

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"

class Hint : public eng::Layer {
public:
    static Hint* create();
    static eng::Scene* scene();
    bool init() override;

    void ShowRoundHint(float delay, eng::Vec2 point);
    void HideRoundHint();
    void OneWayHint(float delay, eng::Vec2 from, eng::Vec2 to);
    void TwoWayHint(float delay, eng::Vec2 from, eng::Vec2 to);
    void OneWayHinttimes(float delay, eng::Vec2 from, eng::Vec2 to, int times);
    void pressHint(float delay, eng::Vec2 point);
    void HideHandHint();
    void ShowTapHint(float unused, eng::Vec2 point, float duration);
    void HideTapHint();
    void ArrowHint(float delay, eng::Vec2 point);
    void HideArrowHint();
    void MultiArrowHint(float delay, eng::Vec2 point, int n);
    void MultiArrowHintFlip(float delay, eng::Vec2 point, int n);
    void MultiArrowHintLeft(float delay, eng::Vec2 point, int n);
    void MultiArrowHintRight(float delay, eng::Vec2 point, int n);
    void HideMultiArrowHint(int n);
    void HideAllMultiArrowHint();

    static constexpr int ArrowCount = 18;
    // Where hidden hints wait.
    static constexpr eng::Vec2 HiddenPoint{100000, 100000};

    eng::Sprite* hintRing = nullptr;
    // Shared by the one-way, two-way and press hints, so only one of them can run at a time and
    // HideHandHint ends whichever it is.
    eng::Sprite* hintHand = nullptr;
    // One slot more than ArrowCount, so an arrow's number is its index; slot 0 stays null.
    eng::Sprite* hintArrows[ArrowCount + 1] = {};  // 1..18
    eng::Sprite* tapHand = nullptr;

private:
    eng::Sprite* arrow(int n) const;
    void runBob(eng::Sprite* s, float delay, eng::Vec2 start, eng::Vec2 end);
    float factorX = 1, factorY = 1, factorMean = 1;
};
