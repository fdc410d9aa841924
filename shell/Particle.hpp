#pragma once
// A transparent layer that plays a one-off particle burst at a point after a delay.

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"

class Particle : public eng::Layer {
public:
    static Particle* create();
    static eng::Scene* scene();
    bool init() override;

    // A success burst (levelComplete) or a fruit burst at the point after the delay; a newer call moves the point.
    void showParticle(eng::Vec2 point, bool levelComplete, float delaySeconds);
    void levelCompleteParticle();
    void eventCompleteParticle();

    eng::Vec2 burstPoint;

private:
    void burst(const char* file);
    float factorX = 1, factorY = 1;
    int burstCount = 0;
};
