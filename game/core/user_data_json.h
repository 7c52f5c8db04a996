// JSON form of the profile: compact, keys in declaration order. Reading is lenient: a missing key,
// or one holding the wrong type, keeps the field's default; unknown keys are ignored.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

#include "game/core/user_data.h"

namespace game {

void to_json(nlohmann::ordered_json& j, const GalleryData& v);
void to_json(nlohmann::ordered_json& j, const SkinPenData& v);
void to_json(nlohmann::ordered_json& j, const RewardedAdCounter& v);
void to_json(nlohmann::ordered_json& j, const AdsData& v);
void to_json(nlohmann::ordered_json& j, const UserData& v);

void ReadLenient(const nlohmann::json& j, GalleryData& v);
void ReadLenient(const nlohmann::json& j, SkinPenData& v);
void ReadLenient(const nlohmann::json& j, RewardedAdCounter& v);
void ReadLenient(const nlohmann::json& j, AdsData& v);
void ReadLenient(const nlohmann::json& j, UserData& v);

// The stored profile text read leniently; nothing when it is not a JSON object.
std::unique_ptr<UserData> ParseUserData(std::string_view text);

}  // namespace game
