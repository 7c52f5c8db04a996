#pragma once
// Seedable random numbers with the same sequence on every platform (xoshiro256**). The global
// instance is seeded from --seed by the app so a run can be repeated.

#include <cstdint>

namespace tt {

class Random {
public:
    explicit Random(uint64_t seed = 0x5EED);
    void Seed(uint64_t seed);

    // [0, 1)
    float Value();
    // [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [min, max] (both ends may come out).
    float Range(float min, float max);
    uint64_t NextU64();

    static Random& Global();

private:
    uint64_t state_[4];
};

}  // namespace tt
