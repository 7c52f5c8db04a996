/*
 * Stores configuration values as text and reads them back as the type asked for. FromDefault()
 * writes a typed default as text, so defaults and remote values go through the same parsing.
 */
#include "engine/services/remote_config_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace tt {
namespace {

// The casts matter because isspace is undefined for negative char values, which bytes of UTF-8
// text can be.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Succeeds only if the number fills the trimmed text: 42 with spaces around it parses, 12abc does
// not. from_chars accepts no leading plus, so it is removed first. Use out only after true.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

ConfigValue ConfigValue::FromDefault(const ConfigDefault& value) {
    struct ToText {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            // to_chars writes the shortest text that reads back as the same double, at most 24
            // characters. 0.1 stays 0.1.
            char digits[32];
            return std::string(digits, std::to_chars(digits, digits + sizeof(digits), d).ptr);
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return ConfigValue(std::visit(ToText{}, value), ConfigValueSource::Default);
}

std::int64_t ConfigValue::LongValue(std::int64_t fallback) const {
    std::int64_t value;
    // Integers are tried first because a double cannot hold each whole number above 2^53 exactly.
    if (ParseWhole(text_, value)) return value;
    double real;  // a whole number written as "30.0" still reads as 30
    // The bound keeps the cast within int64, which ends near 9.22e18, and also refuses infinity
    // and NaN. 1e3 gives 1000; 30.5 gives the fallback.
    if (ParseWhole(text_, real) && std::abs(real) < 9.0e18 && std::trunc(real) == real) {
        return static_cast<std::int64_t>(real);
    }
    return fallback;
}

double ConfigValue::DoubleValue(double fallback) const {
    double value;
    return ParseWhole(text_, value) ? value : fallback;
}

bool ConfigValue::BooleanValue(bool fallback) const {
    const std::string lower = Lowercase(Trimmed(text_));
    if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
    if (lower == "false" || lower == "0" || lower == "no" || lower == "off") return false;
    return fallback;
}

}  // namespace tt
