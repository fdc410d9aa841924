/*
 * Emits and moves the particles of one emitter. Each update first adds new particles at the
 * configured rate, then advances the live ones and finally drops those whose life has run out.
 * emitOne draws a particle's random start and end values once and stores the differences as rates
 * per second, so update only has to add them up. Stopping emission leaves existing particles to
 * live out their time.
 */
#include "engine/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"

namespace eng {

ParticleSystem* ParticleSystem::create(const std::string& file) {
    std::string name = file.find(".plist") != std::string::npos ? file : file + ".plist";
    ParticleDefinition def;
    std::string path = assets().fullPathForFilename(name);
    // An unresolved or unreadable file yields the struct's built-in values, with fromFile still
    // false.
    if (path.empty() || !ParticleDefinition::load(path, def)) def = ParticleDefinition();
    auto* p = makeAuto<ParticleSystem>(def);
    p->file_ = name;
    return p;
}

ParticleSystem::ParticleSystem(const ParticleDefinition& def) : def_(def) {
    anchor_ = {0.5f, 0.5f};
    // emitOne refuses to go past maxParticles, so adding particles never reallocates.
    particles_.reserve(static_cast<size_t>(def_.maxParticles));
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// The random stream is not reseeded, so a restarted burst differs from the one before.
void ParticleSystem::resetSystem() {
    emitting_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    particles_.clear();
}

float ParticleSystem::rand11() {
    return static_cast<float>(rng_() - rng_.min()) / static_cast<float>(rng_.max() - rng_.min()) * 2.0f - 1.0f;
}

void ParticleSystem::emitOne() {
    if (static_cast<int>(particles_.size()) >= def_.maxParticles) return;
    Particle p;
    p.pos = {def_.sourceVariance.x * rand11(), def_.sourceVariance.y * rand11()};
    // The floor of 0.05 keeps the divisions by life below finite, even when the variance exceeds
    // the life.
    p.total = p.life = std::max(0.05f, def_.life + def_.lifeVariance * rand11());
    float a = (def_.angle + def_.angleVariance * rand11()) * 3.14159265f / 180.0f;
    float sp = def_.speed + def_.speedVariance * rand11();
    p.dir = {std::cos(a) * sp, std::sin(a) * sp};
    p.size = std::max(0.0f, def_.startSize + def_.startSizeVariance * rand11());
    float end = std::max(0.0f, def_.endSize + def_.endSizeVariance * rand11());
    // Change per second that reaches the end size as life hits 0: from 24 to 4 over 0.8 seconds is
    // -25.
    p.sizeDelta = (end - p.size) / p.life;
    auto pick = [&](Color4F c, Color4F v) {
        return Color4F(std::clamp(c.r + v.r * rand11(), 0.f, 1.f), std::clamp(c.g + v.g * rand11(), 0.f, 1.f),
                       std::clamp(c.b + v.b * rand11(), 0.f, 1.f), std::clamp(c.a + v.a * rand11(), 0.f, 1.f));
    };
    p.color = pick(def_.startColor, def_.startColorVariance);
    Color4F e = pick(def_.endColor, def_.endColorVariance);
    p.colorDelta = {(e.r - p.color.r) / p.life, (e.g - p.color.g) / p.life, (e.b - p.color.b) / p.life,
                    (e.a - p.color.a) / p.life};
    p.angle = a;
    p.radius = def_.maxRadius + def_.maxRadiusVariance * rand11();
    p.radiusDelta = (def_.minRadius - p.radius) / p.life;
    p.degPerSec = def_.rotatePerSecond * 3.14159265f / 180.0f;
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (emitting_) {
        // With the default 40 particles and a life of 0.8 the rate is 50 a second.
        float rate = def_.emissionRate > 0 ? def_.emissionRate : def_.maxParticles / std::max(0.05f, def_.life);
        emitCarry_ += rate * dt;
        // Never more in one frame than there is room for: a huge rate fills the emitter and no more.
        double whole = std::floor(emitCarry_);
        // The fraction is carried to the next frame, but whole particles that find no room are
        // dropped, so no backlog bursts out later.
        emitCarry_ -= whole;
        double room = def_.maxParticles - static_cast<double>(particles_.size());
        for (int i = 0, n = static_cast<int>(std::clamp(whole, 0.0, room)); i < n; ++i) emitOne();
        elapsed_ += dt;
        // Tested after emitting, so even a duration of 0 emits for one update.
        if (def_.duration >= 0 && elapsed_ >= def_.duration) emitting_ = false;
    }
    for (auto& p : particles_) {
        p.life -= dt;
        if (def_.emitterType == 1) {
            p.angle += p.degPerSec * dt;
            p.radius += p.radiusDelta * dt;
            // Radial motion replaces the position outright, so the random source offset from
            // emitOne has no effect here.
            p.pos = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
        } else {
            // Velocity changes before position, so gravity already acts in a particle's first
            // step.
            p.dir += def_.gravity * dt;
            p.pos += p.dir * dt;
        }
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        // Only alpha is clamped, as the last step can overshoot the end of life.
        p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
                   std::clamp(p.color.a + p.colorDelta.a * dt, 0.f, 1.f)};
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.life <= 0; }),
                     particles_.end());
}

}  // namespace eng
