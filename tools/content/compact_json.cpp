/*
 * Builds the text recursively: plain values, empty containers and short flat arrays are dumped on
 * one line, while others put their entries on lines indented two spaces deeper.
 */
#include "tools/content/compact_json.h"

#include <algorithm>

namespace tools {
namespace {

bool IsFlat(const nlohmann::ordered_json& value) {
    return value.is_array() && value.size() <= 4 &&
           std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_primitive(); });
}

}  // namespace

std::string CompactJson(const nlohmann::ordered_json& value, int indent) {
    if (value.is_primitive() || IsFlat(value) || value.empty()) return value.dump();
    // The opening bracket gets no indent, since the caller has already placed it after its own
    // indent or key.
    const std::string inner(static_cast<std::size_t>(indent + 2), ' '), outer(static_cast<std::size_t>(indent), ' ');
    std::string text = value.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) text += ",\n";
        first = false;
        text += inner;
        // Dumping the key as JSON adds the quotes and escapes.
        if (value.is_object()) text += nlohmann::ordered_json(it.key()).dump() + ": ";
        text += CompactJson(*it, indent + 2);
    }
    return text + "\n" + outer + (value.is_object() ? "}" : "]");
}

}  // namespace tools
