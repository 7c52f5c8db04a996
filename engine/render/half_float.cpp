/*
 * Converts between 32-bit and 16-bit floats by moving sign, exponent and mantissa bits with
 * integer arithmetic. Narrowing rounds to nearest, ties to even, and handles infinities, NaN,
 * overflow and subnormals separately; widening is exact for finite values.
 */
#include "engine/render/half_float.h"

#include <cstring>

namespace tt {

std::uint16_t FloatToHalf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint32_t sign = (bits >> 16) & 0x8000u;
    // Swaps the float bias of 127 for the half bias of 15: 1.0 stores 127 and gets 15 here.
    const std::int32_t exponent = static_cast<std::int32_t>((bits >> 23) & 0xFFu) - 127 + 15;
    std::uint32_t mantissa = bits & 0x7FFFFFu;

    if (((bits >> 23) & 0xFFu) == 0xFFu) {  // infinity or NaN
        // Setting a mantissa bit keeps a NaN from turning into infinity.
        return static_cast<std::uint16_t>(sign | 0x7C00u | (mantissa ? 0x200u : 0u));
    }
    if (exponent >= 31) return static_cast<std::uint16_t>(sign | 0x7C00u);  // overflow to infinity
    if (exponent <= 0) {
        // Anything below 2^-25 is under half the smallest subnormal, 2^-24, and rounds to a signed
        // zero.
        if (exponent < -10) return static_cast<std::uint16_t>(sign);  // underflow to zero
        mantissa |= 0x800000u;
        // The implicit leading one is now explicit, and the shift lines it up with units of 2^-24:
        // exponent 0 shifts by 14.
        const int shift = 14 - exponent;
        std::uint32_t half = mantissa >> shift;
        const std::uint32_t rest = mantissa & ((1u << shift) - 1u);
        const std::uint32_t halfway = 1u << (shift - 1);
        if (rest > halfway || (rest == halfway && (half & 1u))) ++half;
        return static_cast<std::uint16_t>(sign | half);
    }
    std::uint32_t half = sign | (static_cast<std::uint32_t>(exponent) << 10) | (mantissa >> 13);
    const std::uint32_t rest = mantissa & 0x1FFFu;
    // A carry may run into the exponent, which is still right: 65520 goes from 0x7BFF to 0x7C00,
    // infinity.
    if (rest > 0x1000u || (rest == 0x1000u && (half & 1u))) ++half;  // round to nearest even
    return static_cast<std::uint16_t>(half);
}

float HalfToFloat(std::uint16_t half) {
    const std::uint32_t sign = (half & 0x8000u) << 16;
    std::uint32_t exponent = (half >> 10) & 0x1Fu;
    std::uint32_t mantissa = half & 0x3FFu;
    std::uint32_t bits;
    if (exponent == 0) {
        if (mantissa == 0) {
            bits = sign;
        } else {  // subnormal: normalise
            // Each shift towards the implicit one lowers the exponent: mantissa 1 takes ten
            // shifts, from 113 to 103, which is 2^-24.
            exponent = 127 - 15 + 1;
            while (!(mantissa & 0x400u)) {
                mantissa <<= 1;
                --exponent;
            }
            mantissa &= 0x3FFu;
            bits = sign | (exponent << 23) | (mantissa << 13);
        }
    } else if (exponent == 31) {
        bits = sign | 0x7F800000u | (mantissa << 13);
    } else {
        bits = sign | ((exponent - 15 + 127) << 23) | (mantissa << 13);
    }
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace tt
