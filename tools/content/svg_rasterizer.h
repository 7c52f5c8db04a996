// Renders an SVG document (or one element of it) into an RGBA image with straight alpha.
#pragma once

#include <optional>
#include <string>

#include "engine/storage/image.h"

namespace tools {

using RgbaImage = tt::Image;  // rows top to bottom, straight alpha

struct RasterizeOptions {
    std::optional<int> width;      // output size in pixels; a missing side keeps the document's aspect
    std::optional<int> height;
    std::optional<std::string> elementId;  // render only this element, placed as in the whole document
};

struct RasterizeResult {
    std::optional<RgbaImage> image;
    std::string error;  // set when image is empty
};

// Largest side we agree to render; bigger asks are almost certainly typos.
inline constexpr int MAX_RASTER_SIDE = 16384;

RasterizeResult RasterizeSvgFile(const std::string& path, const RasterizeOptions& options);

// Cairo paints premultiplied alpha in native-endian 32-bit pixels (B, G, R, A in memory on little
// endian machines); textures and PNG files want straight RGBA. `stride` is the cairo row stride.
void UnpremultiplyArgb32(const std::uint8_t* argb, int width, int height, int stride, std::uint8_t* rgbaOut);

}  // namespace tools
