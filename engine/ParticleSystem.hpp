#pragma once
// A particle emitter loaded from a ".plist" definition, with a small built-in burst when the file is absent.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Node.hpp"
#include "engine/ParticleDefinition.hpp"

namespace eng {

class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 pos, dir;
        float life = 0, total = 0, size = 0, sizeDelta = 0, angle = 0, radius = 0, radiusDelta = 0, degPerSec = 0;
        Color4F color, colorDelta;
    };
    // The name is used as is when it contains ".plist", else ".plist" is appended.
    static ParticleSystem* create(const std::string& file);
    explicit ParticleSystem(const ParticleDefinition& def);
    const char* kindName() const override { return "ParticleSystem"; }
    const std::string& getFile() const { return file_; }
    const ParticleDefinition& definition() const { return def_; }
    void setDuration(float d) { def_.duration = d; }
    float getDuration() const { return def_.duration; }
    bool isActiveEmitter() const { return emitting_; }
    void stopSystem() { emitting_ = false; }
    void resetSystem();
    const std::vector<Particle>& particles() const { return particles_; }
    void onEnter() override;
    void update(float dt) override;

private:
    ParticleDefinition def_;
    std::string file_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    double elapsed_ = 0, emitCarry_ = 0;
    std::minstd_rand rng_{12345};  // its own stream, so bursts never shift the game's random draws
    float rand11();
    void emitOne();
};

}  // namespace eng
