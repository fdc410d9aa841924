#pragma once
// What a particle emitter is made of, read from a ".plist" definition with every number held to a sane range.

#include <cstddef>
#include <string>

#include "engine/Types.hpp"

namespace eng {

struct ParticleDefinition {
    std::string texture;
    int maxParticles = 40;
    float duration = 0.3f;  // -1 without end
    float life = 0.8f, lifeVariance = 0.3f;
    float emissionRate = 0;  // particles a second; 0 = maxParticles / life
    float startSize = 24, startSizeVariance = 8, endSize = 4, endSizeVariance = 0;
    Color4F startColor{1, 0.85f, 0.2f, 1}, startColorVariance{0, 0.15f, 0.2f, 0};
    Color4F endColor{1, 0.4f, 0.1f, 0}, endColorVariance{0, 0, 0, 0};
    float angle = 90, angleVariance = 360;
    float speed = 180, speedVariance = 60;
    Vec2 gravity{0, -150};
    Vec2 sourceVariance{4, 4};
    int emitterType = 0;  // 0 gravity, 1 radial
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, rotatePerSecond = 0;
    bool additive = false;
    bool fromFile = false;
    // Reads a definition file; false when it is missing, too big or not a particle definition.
    static bool load(const std::string& path, ParticleDefinition& out);
    // Reads a definition from its text. Every number is clamped to a sane range (a count or rate that is not a
    // number keeps its default), whatever the text holds.
    static bool parse(const char* text, size_t size, ParticleDefinition& out);
    static constexpr size_t MAX_FILE_BYTES = 1u << 20;
    static constexpr int MAX_PARTICLES = 5000;
    static constexpr float MAX_EMISSION_RATE = 10000;
};

}  // namespace eng
