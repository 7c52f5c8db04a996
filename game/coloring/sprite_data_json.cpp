/*
 * Reads and writes the region list as JSON. Reading is strict about the outer shape, where broken
 * text or a missing array fails the whole list, but lenient inside a record, where an absent or
 * unsuitable value becomes 0. Range checks on the numbers are therefore left to the user of the
 * list.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/coloring/sprite_data.h"

namespace game {
namespace {

bool SameKey(std::string_view a, std::string_view b) {
    // tolower is undefined for negative values, which a plain char may hold for non-ASCII bytes,
    // hence the casts.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char l, char r) {
               return std::tolower(static_cast<unsigned char>(l)) == std::tolower(static_cast<unsigned char>(r));
           });
}

// Returns a pointer into `object`, valid only while that value lives. The library keeps keys
// sorted, so if both "X" and "x" are present, "X" is found first.
const nlohmann::json* FindKey(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (SameKey(it.key(), key)) return &it.value();
    }
    return nullptr;
}

std::int32_t ReadInt(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* value = FindKey(object, key);
    if (value == nullptr || !value->is_number()) return 0;
    // Clamped, not converted: a number beyond 32 bits (or 1e300) must not wrap into a plausible one.
    const double number = value->is_number_float() ? value->get<double>() : 0.0;
    if (value->is_number_float() && !std::isfinite(number)) return 0;
    constexpr std::int64_t LOW = std::numeric_limits<std::int32_t>::min(),
                           HIGH = std::numeric_limits<std::int32_t>::max();
    // Fractions are cut toward zero, so 2.9 reads as 2.
    if (value->is_number_float())
        return static_cast<std::int32_t>(std::clamp(number, double(LOW), double(HIGH)));
    // Must come before the signed read: the parser stores non-negative integers as unsigned, and a
    // huge one would turn negative as int64. 3000000000 becomes 2147483647.
    if (value->is_number_unsigned())
        return static_cast<std::int32_t>(std::min<std::uint64_t>(value->get<std::uint64_t>(), HIGH));
    return static_cast<std::int32_t>(std::clamp(value->get<std::int64_t>(), LOW, HIGH));
}

Int2 ReadPoint(const nlohmann::json& record, std::string_view key) {
    const nlohmann::json* point = FindKey(record, key);
    if (point == nullptr) return {};
    // A point that is not an object also gives (0, 0), since FindKey then finds neither
    // coordinate.
    return {ReadInt(*point, "x"), ReadInt(*point, "y")};
}

nlohmann::ordered_json PointJson(Int2 point) { return {{"x", point.x}, {"y", point.y}}; }

}  // namespace

std::optional<SpriteDataJson> ParseSpriteDataJson(std::string_view text, std::string* error) {
    // The last argument turns exceptions off; bad text comes back as a discarded value instead.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        if (error) *error = "region list is not valid JSON";
        return std::nullopt;
    }
    const nlohmann::json* data = FindKey(root, "data");
    if (data == nullptr || !data->is_array()) {
        if (error) *error = "region list has no \"data\" array";
        return std::nullopt;
    }
    SpriteDataJson list;
    list.data.reserve(data->size());
    // Every array element yields one record, even one that is not an object, so positions in the
    // list match those in the file.
    for (const nlohmann::json& record : *data) {
        list.data.push_back({ReadPoint(record, "startPos"), ReadPoint(record, "centerPos"),
                             ReadPoint(record, "sizeSprite"), ReadInt(record, "indexElement")});
    }
    return list;
}

// Uses ordered_json so that keys are written in the order given here instead of alphabetically.
std::string WriteSpriteDataJson(const SpriteDataJson& list) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const SpriteData& region : list.data) {
        records.push_back({{"startPos", PointJson(region.startPos)},
                           {"centerPos", PointJson(region.centerPos)},
                           {"sizeSprite", PointJson(region.sizeSprite)},
                           {"indexElement", region.indexElement}});
    }
    return nlohmann::ordered_json{{"data", records}}.dump();
}

}  // namespace game
