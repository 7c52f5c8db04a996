// Writes 8-bit RGBA PNG files for the content build.
#pragma once

#include "tools/content/svg_rasterizer.h"

#include <string>

namespace tools {

// Writes the image to `path` through a temporary file in the same folder and a rename, so an
// interrupted build never leaves a truncated PNG that looks up to date. Creates missing folders.
// Returns an empty string on success, otherwise the reason.
std::string WritePngAtomically(const RgbaImage& image, const std::string& path);

}  // namespace tools
