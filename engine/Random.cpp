#include "engine/Random.hpp"

#include <cmath>

namespace eng {

uint32_t Random::next() {
    // splitmix64: the same sequence on every platform for a given seed.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::randomInt(int a, int b) {
    if (b < a) std::swap(a, b);
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    return static_cast<int>(a + static_cast<int64_t>((static_cast<uint64_t>(next()) * span) >> 32));
}

float Random::randomFloat(float a, float b) {
    float u = static_cast<float>(next() >> 8) / 16777216.0f;  // 24 bits: strictly below 1
    float x = a + (b - a) * u;
    // Rounding can land on b itself when b - a is small next to a; the range stays half-open.
    if (b > a && x >= b) x = std::nextafter(b, a);
    return x;
}

}  // namespace eng
