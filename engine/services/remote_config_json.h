// The remote configuration's wire format: one JSON object of key -> value. Every value is kept as
// text (strings as they are, numbers and booleans as written, nested data as its JSON text) and
// read later through ConfigValue; null values count as absent.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tt {

using RemoteValueMap = std::map<std::string, std::string, std::less<>>;

// The values are flat; nested data deeper than this is refused (its text is printed recursively).
inline constexpr int MAX_REMOTE_CONFIG_DEPTH = 64;
// The largest response or file read as a configuration, whatever the source.
inline constexpr std::size_t MAX_REMOTE_CONFIG_BYTES = 1 << 20;

// Nothing, with the reason in `error`, when `text` is not a JSON object or nests deeper than
// MAX_REMOTE_CONFIG_DEPTH.
std::optional<RemoteValueMap> ParseRemoteConfigJson(std::string_view text, std::string* error = nullptr);

}  // namespace tt
