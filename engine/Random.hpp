#pragma once
// The one shared random source of the game, seedable for tests.

#include <cstdint>
#include <utility>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 1) { seed_(seed); }
    void seed(uint64_t s) { seed_(s); }
    uint32_t next();
    // Uniform in the closed range [a, b].
    int randomInt(int a, int b);
    // Uniform in [a, b).
    float randomFloat(float a, float b);
    // Uniform in [0, 1).
    float random01() { return randomFloat(0, 1); }

private:
    uint64_t state_ = 0;
    void seed_(uint64_t s) { state_ = s ? s : 0x9E3779B97F4A7C15ull; }
};

}  // namespace eng
