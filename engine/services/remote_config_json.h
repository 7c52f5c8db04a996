// The remote configuration's wire format: one JSON object of key -> value. Every value is kept as
// text (strings as they are, numbers and booleans as written, nested data as its JSON text) and
// read later through ConfigValue; null values count as absent.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tt {

using RemoteValueMap = std::map<std::string, std::string, std::less<>>;

// Nothing when `text` is not a JSON object.
std::optional<RemoteValueMap> ParseRemoteConfigJson(std::string_view text);

}  // namespace tt
