// Remote values come from a server we do not control. The wire format must parse or refuse without
// crashing, every value must read as any type, and the game's list values must rebuild sanely.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/remote_config_json.h"
#include "engine/services/remote_config_value.h"
#include "game/core/remote_config_control.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::RemoteConfigControl;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto values = tt::ParseRemoteConfigJson(text);
    if (!values) return 0;
    for (const auto& [key, valueText] : *values) {
        const tt::ConfigValue value(valueText, tt::ConfigValueSource::Remote);
        value.LongValue(7);
        value.DoubleValue(7.0);
        value.BooleanValue(true);
        FUZZ_CHECK(value.StringValue() == valueText);
    }

    RemoteConfigControl::RestoreDefaults();
    if (auto it = values->find("levelRateData"); it != values->end()) RemoteConfigControl::levelRateData = it->second;
    if (auto it = values->find("id_Admob_Bidding"); it != values->end()) {
        RemoteConfigControl::id_Admob_Bidding = it->second;
    }
    RemoteConfigControl::ParseData();
    RemoteConfigControl::ParseIdAdmobBidding();
    FUZZ_CHECK(!RemoteConfigControl::rateLevels.empty());
    for (const auto& id : RemoteConfigControl::idsAdmobBidding) FUZZ_CHECK(id.find(' ') == std::string::npos);
    return 0;
}
