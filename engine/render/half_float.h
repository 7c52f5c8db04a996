#pragma once
// IEEE 754 binary16 conversion for half-float textures and read-back.
#include <cstdint>

namespace tt {

std::uint16_t FloatToHalf(float value);
float HalfToFloat(std::uint16_t half);

}  // namespace tt
