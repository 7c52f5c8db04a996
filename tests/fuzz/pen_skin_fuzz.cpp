// Pen skins are content files: reading one must refuse with a reason or succeed, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/drawing/pen_skin.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto pen = game::ParsePenSkin(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!pen) FUZZ_CHECK(!error.empty());
    return 0;
}
