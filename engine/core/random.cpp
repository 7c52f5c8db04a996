/*
 * Expands a 64-bit seed into four state words and steps them to produce random numbers. Each
 * non-empty draw of Value or Range consumes one NextU64, so the order of calls decides the
 * sequence; an empty integer range consumes none.
 */
#include "engine/core/random.h"

namespace tt {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// Needs k from 1 to 63, since a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

Random::Random(uint64_t seed) {
    Seed(seed);
}

void Random::Seed(uint64_t seed) {
    for (uint64_t& s : state_) s = SplitMix(seed);
}

uint64_t Random::NextU64() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

float Random::Value() {
    // 24 random bits give every float in [0, 1) that is a multiple of 2^-24.
    return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting so that the full int range fits: -2147483648 to 2147483647 gives
    // a span of 4294967295.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextU64() % span));
}

float Random::Range(float min, float max) {
    const float t = static_cast<float>(NextU64() >> 40) * (1.0f / 16777215.0f);  // [0, 1]
    return min + (max - min) * t;
}

Random& Random::Global() {
    static Random global;
    return global;
}

}  // namespace tt
