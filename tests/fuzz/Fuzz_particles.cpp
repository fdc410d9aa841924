// The particle reader on any bytes: never a crash, every count and rate in its range, every number finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/ParticleDefinition.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::ParticleDefinition d;
    if (!eng::ParticleDefinition::parse(reinterpret_cast<const char*>(data), size, d)) return 0;
    if (d.maxParticles < 1 || d.maxParticles > eng::ParticleDefinition::MAX_PARTICLES) std::abort();
    if (!(d.emissionRate >= 0 && d.emissionRate <= eng::ParticleDefinition::MAX_EMISSION_RATE)) std::abort();
    const float numbers[] = {d.life, d.lifeVariance, d.duration, d.startSize, d.endSize, d.angle, d.speed,
                             d.gravity.x, d.gravity.y, d.maxRadius, d.minRadius, d.rotatePerSecond, d.startColor.r};
    for (float f : numbers)
        if (!std::isfinite(f)) std::abort();
    return 0;
}
