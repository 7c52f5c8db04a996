/*
 * Lets libpng parse the header and reads the answer from its format flags, without decoding
 * pixels.
 */
#include "tools/bake/png_alpha.h"

#include <png.h>

namespace bake {

std::optional<bool> PngHasAlpha(std::span<const std::uint8_t> bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Needed because no finish call follows to release the reader.
    png_image_free(&image);
    return hasAlpha;
}

}  // namespace bake
