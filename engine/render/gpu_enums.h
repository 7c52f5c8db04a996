#pragma once
// Fixed-function state shared by materials, textures and the devices.
#include <cstdint>

namespace tt {

// RG8: two 8-bit channels, read back as (r, g, 0, 1); for data textures such as per-pixel indices.
enum class TextureFormat { RGBA8, RGBA16F, RG8 };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

// Alpha: straight alpha. Premultiplied: colour already multiplied by alpha.
enum class BlendMode { None, Alpha, Premultiplied, Additive };

enum class CompareFunction { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp {
    Keep,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap
};

// Stencil is off unless enabled. With the defaults an enabled stencil writes `ref` wherever it draws.
struct StencilState {
    bool enabled = false;
    int ref = 0;
    std::uint8_t readMask = 0xFF;
    std::uint8_t writeMask = 0xFF;
    CompareFunction compare = CompareFunction::Always;
    StencilOp pass = StencilOp::Keep;
    StencilOp fail = StencilOp::Keep;

    bool operator==(const StencilState&) const = default;
};

}  // namespace tt
