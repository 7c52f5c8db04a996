// JSON form of the profile: compact, keys in declaration order. Reading is lenient: a missing key
// keeps the field's default, unknown keys are ignored; whole numbers are read also when written as
// 57.0 or "57", counters below their least value are raised to it, and a value that cannot be used
// keeps the default. Every field read otherwise than as stored is noted in `issues`.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/user_data.h"

namespace game {

void to_json(nlohmann::ordered_json& j, const GalleryData& v);
void to_json(nlohmann::ordered_json& j, const SkinPenData& v);
void to_json(nlohmann::ordered_json& j, const RewardedAdCounter& v);
void to_json(nlohmann::ordered_json& j, const AdsData& v);
void to_json(nlohmann::ordered_json& j, const UserData& v);

// Paths of the fields that could not be used as stored ("level", "adsData.rewardedAdCounters[2]").
using ProfileIssues = std::vector<std::string>;

void ReadLenient(const nlohmann::json& j, GalleryData& v, ProfileIssues* issues = nullptr,
                 std::string_view path = "");
void ReadLenient(const nlohmann::json& j, SkinPenData& v, ProfileIssues* issues = nullptr,
                 std::string_view path = "");
void ReadLenient(const nlohmann::json& j, RewardedAdCounter& v, ProfileIssues* issues = nullptr,
                 std::string_view path = "");
void ReadLenient(const nlohmann::json& j, AdsData& v, ProfileIssues* issues = nullptr,
                 std::string_view path = "");
void ReadLenient(const nlohmann::json& j, UserData& v, ProfileIssues* issues = nullptr,
                 std::string_view path = "");

// The stored profile text read leniently; nothing when it is not a JSON object (or nests deeper
// than any profile).
std::unique_ptr<UserData> ParseUserData(std::string_view text, ProfileIssues* issues = nullptr);

}  // namespace game
