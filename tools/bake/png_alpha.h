// Whether a PNG file carries transparency (an alpha channel or a tRNS chunk), read from its header.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace bake {

// Nothing when the bytes do not start like a PNG.
std::optional<bool> PngHasAlpha(std::span<const std::uint8_t> bytes);

}  // namespace bake
