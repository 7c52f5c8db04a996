// The stored profile is outside data: a save from an older build, a half-written file, a tampered
// device. Reading it must never crash, and whatever it accepts must write back as a profile that
// reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/user_data_json.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string Written(const game::UserData& record) { return nlohmann::ordered_json(record).dump(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto record = game::ParseUserData(text);
    if (!record) return 0;
    const std::string written = Written(*record);
    const auto reread = game::ParseUserData(written);
    FUZZ_CHECK(reread);
    FUZZ_CHECK(Written(*reread) == written);

    // Counting the launch never lowers the launch or day count, also at the top of their range.
    game::UserData::SetClock([] { return std::chrono::system_clock::time_point{}; });
    record->OnAfterDeserialize();
    FUZZ_CHECK(record->session >= reread->session);
    FUZZ_CHECK(record->dayActive >= reread->dayActive);
    return 0;
}
