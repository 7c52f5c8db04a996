// A coloring picture's region list is read from a file anyone can replace. It must parse or refuse
// without crashing; the loader's check and the arithmetic on records it lets through must never
// overflow (UBSan watches); and a list writes back as a list that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/coloring/level_loader.h"
#include "game/coloring/region_params.h"
#include "game/coloring/sprite_data.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto list = game::ParseSpriteDataJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!list) return 0;
    const bool usable = game::RegionListProblem(*list).empty();
    for (const auto& record : list->data) {
        if (game::IsElementRecord(record)) {
            FUZZ_CHECK(game::IsRegionRecordInRange(record));
            const game::RegionShape shape =
                game::RegionShapeOf(record, 1 + record.startPos.x + record.sizeSprite.x);
            FUZZ_CHECK(shape.radius >= 0);
        }
        if (usable) FUZZ_CHECK(game::IsRegionRecordInRange(record));
    }
    const auto reread = game::ParseSpriteDataJson(game::WriteSpriteDataJson(*list));
    FUZZ_CHECK(reread && reread->data == list->data);
    return 0;
}
