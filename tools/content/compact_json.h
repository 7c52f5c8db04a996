// JSON text for files people read: objects and long lists one entry per line, short lists of
// plain values (points, colours) on one line.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace tools {

std::string CompactJson(const nlohmann::ordered_json& value, int indent = 0);

}  // namespace tools
