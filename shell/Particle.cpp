/*
 * Plays a particle file after a delay. showParticle stores the point and starts a timer on this
 * layer; when it fires, the flag picks one of the two files and burst hangs an emitter at the
 * stored point. The two named burst methods can also be called directly, and then use the point
 * last stored.
 */
#include "shell/Particle.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/ParticleSystem.hpp"
#include "shell/SceneRegistry.hpp"

Particle* Particle::create() { return eng::createLayer<Particle>(); }

eng::Scene* Particle::scene() { return game::layerScene<Particle>(); }

bool Particle::init() {
    if (!eng::Layer::init()) return false;
    setClassName("Particle");
    eng::Size win = eng::director()->getWinSize();
    factorX = win.width / 1024.0f;
    factorY = win.height / 768.0f;
    eng::director()->eventDispatcher().setEnabled(true);
    return true;
}

void Particle::showParticle(eng::Vec2 point, bool levelComplete, float delaySeconds) {
    burstPoint = point;
    // Each call has its own timer, so two quick calls give two bursts (both at the newest point).
    std::string key = "burst_" + std::to_string(++burstCount);
    scheduleOnce([this, levelComplete](float) { levelComplete ? levelCompleteParticle() : eventCompleteParticle(); },
                 delaySeconds, key);
}

void Particle::levelCompleteParticle() { burst("success (7).plist"); }

void Particle::eventCompleteParticle() { burst("fruit.plist"); }

void Particle::burst(const char* file) {
    auto* emitter = eng::ParticleSystem::create(file);
    // A file that gives no emitter shows nothing, and the caller isn't told.
    if (!emitter) return;
    emitter->setPosition(burstPoint);
    emitter->setDuration(0.5f);
    emitter->setScale(1);
    addChild(emitter);
}
