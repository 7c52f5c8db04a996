// One remote configuration value as the service hands it out: text underneath, read as the type
// the caller asks for, plus where it came from.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace tt {

enum class ConfigValueSource { Static, Default, Remote };

// A default registered by the game, boxed with its type.
using ConfigDefault = std::variant<bool, std::int64_t, double, std::string>;

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ConfigValueSource source) : text_(std::move(text)), source_(source) {}
    static ConfigValue FromDefault(const ConfigDefault& value);

    // Readers return `fallback` when the text does not read as that type (a remote "abc" for a
    // number keeps the caller's value instead of turning into 0).
    std::int64_t LongValue(std::int64_t fallback = 0) const;
    double DoubleValue(double fallback = 0.0) const;
    bool BooleanValue(bool fallback = false) const;
    const std::string& StringValue() const { return text_; }
    ConfigValueSource Source() const { return source_; }

private:
    std::string text_;
    ConfigValueSource source_ = ConfigValueSource::Static;
};

}  // namespace tt
