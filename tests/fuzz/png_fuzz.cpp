// Pictures and snapshots are read from files anyone can replace. Decoding must refuse or succeed
// without crashing, a decoded picture must hold exactly width x height RGBA pixels, and it must
// survive an encode and decode unchanged (alpha included).
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/storage/png_codec.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = tt::DecodePng(std::span<const std::uint8_t>(data, size));
    if (!image) return 0;
    FUZZ_CHECK(image->width > 0 && image->height > 0);
    FUZZ_CHECK(image->rgba.size() == std::size_t(image->width) * std::size_t(image->height) * 4);
    const auto encoded = tt::EncodePng(*image);
    FUZZ_CHECK(encoded);
    const auto decoded = tt::DecodePng(*encoded);
    FUZZ_CHECK(decoded && decoded->width == image->width && decoded->height == image->height);
    FUZZ_CHECK(decoded->rgba == image->rgba);
    return 0;
}
