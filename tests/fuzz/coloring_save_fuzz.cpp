// The coloring save file is outside data: a file cut short by a crash, an old build's file, a
// hand-edited one. Reading must never crash, everything it keeps must be in range, and what it
// keeps must write back as a file that reads back the same and clean.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/coloring/flow/save_file_json.h"
#include "game/coloring/sprite_data.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::SaveFileRead read = game::ReadSaveFile(text);
    for (const auto& [category, levels] : read.data.categoryDatas) {
        for (const auto& [level, saved] : levels.levelSavedDatas) {
            FUZZ_CHECK(level >= 1 && level <= game::MAX_SAVED_LEVEL && saved.level == level);
            for (const auto& [index, element] : saved.zaverUdodedDatas) {
                FUZZ_CHECK(index >= 0 && index < static_cast<int>(game::MAX_REGION_COUNT));
                FUZZ_CHECK(element.elementIndex == index && game::ParseHtmlColor(element.colorHex));
            }
        }
    }
    const std::string written = game::WriteSaveFile(read.data);
    const game::SaveFileRead reread = game::ReadSaveFile(written);
    FUZZ_CHECK(reread.clean);
    FUZZ_CHECK(game::WriteSaveFile(reread.data) == written);
    return 0;
}
