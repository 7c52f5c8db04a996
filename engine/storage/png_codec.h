// PNG decoding to RGBA8 and encoding from it (libpng).
// Palette, grey, low-bit and 16-bit files are converted to 8-bit RGBA; alpha values are kept
// exactly (no gamma or premultiplication is applied). Failures return nothing and fill `error`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/image.h"

namespace tt {

// The largest picture decoded: 4096 x 4096 pixels (64 MiB as RGBA), also as a strip of the same area.
// Larger ones are refused from their header, before any pixel memory is taken: a file of a few
// kilobytes can claim 16384 x 16384.
inline constexpr std::uint64_t MAX_PNG_PIXELS = 4096ull * 4096ull;
inline constexpr std::uint32_t MAX_PNG_SIDE = 16384;

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
// The same pixels with the rows in the opposite order, bottom row first, as textures keep them: libpng
// writes each row straight to its place, so no second pass turns the picture over.
std::optional<Image> DecodePngBottomRowFirst(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
std::optional<Image> LoadPng(const std::filesystem::path& file, std::string* error = nullptr);

// Small: libpng's defaults. Fast: for pictures written while the player waits (snapshots).
enum class PngCompression { Small, Fast };

std::optional<std::vector<std::uint8_t>> EncodePng(const Image& image, std::string* error = nullptr,
                                                   PngCompression compression = PngCompression::Small);
// Encodes and writes atomically: the file holds either the old or the new picture, never half of one.
bool SavePng(const std::filesystem::path& file, const Image& image, std::string* error = nullptr,
             PngCompression compression = PngCompression::Small);

}  // namespace tt
