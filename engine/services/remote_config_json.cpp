/*
 * Turns configuration text into a map of key to text, checking the nesting depth on the raw text
 * before the parser sees it.
 */
#include "engine/services/remote_config_json.h"

#include <nlohmann/json.hpp>

#include "engine/storage/json_depth.h"

namespace tt {
namespace {

std::string ValueText(const nlohmann::json& value) {
    // dump() would put quotes around a string, and a quoted on no longer reads as a boolean.
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

}  // namespace

std::optional<RemoteValueMap> ParseRemoteConfigJson(std::string_view text, std::string* error) {
    if (!JsonDepthWithin(text, MAX_REMOTE_CONFIG_DEPTH)) {
        if (error) *error = "nested deeper than " + std::to_string(MAX_REMOTE_CONFIG_DEPTH) + " levels";
        return std::nullopt;
    }
    // With exceptions off, bad syntax gives a discarded value, which is not an object either.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    RemoteValueMap values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_null()) values[key] = ValueText(value);
    }
    return values;
}

}  // namespace tt
