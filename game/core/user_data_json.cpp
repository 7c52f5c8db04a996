#include "game/core/user_data_json.h"

#include <limits>

namespace game {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Reads `key` into `out` when present with a usable type; otherwise `out` keeps its value.
void Read(const Json& j, const char* key, bool& out) {
    if (auto it = j.find(key); it != j.end() && it->is_boolean()) out = it->get<bool>();
}

bool ReadInt(const Json& value, int& out) {
    if (!value.is_number_integer()) return false;
    const auto wide = value.get<std::int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(wide);
    return true;
}

void Read(const Json& j, const char* key, int& out) {
    if (auto it = j.find(key); it != j.end()) ReadInt(*it, out);
}

void Read(const Json& j, const char* key, std::string& out) {
    if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

void Read(const Json& j, const char* key, USER_PROPERTIES_TYPE& out) {
    int value = static_cast<int>(out);
    Read(j, key, value);
    out = static_cast<USER_PROPERTIES_TYPE>(value);
}

void Read(const Json& j, const char* key, std::vector<int>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    out.clear();
    for (const auto& element : *it) {
        int value;
        if (ReadInt(element, value)) out.push_back(value);
    }
}

// Lists of records: elements that are not objects are dropped.
template <class Record>
void Read(const Json& j, const char* key, std::vector<Record>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    out.clear();
    for (const auto& element : *it) {
        if (!element.is_object()) continue;
        Record record;
        ReadLenient(element, record);
        out.push_back(std::move(record));
    }
}

template <class Record>
void ReadObject(const Json& j, const char* key, Record& out) {
    if (auto it = j.find(key); it != j.end() && it->is_object()) ReadLenient(*it, out);
}

}  // namespace

void to_json(OrderedJson& j, const GalleryData& v) {
    j = OrderedJson{{"id", v.id}, {"isCompleted", v.isCompleted}, {"isLock", v.isLock}, {"stepLevel", v.stepLevel}};
}

void to_json(OrderedJson& j, const SkinPenData& v) {
    j = OrderedJson{{"idPen", v.idPen}, {"isUnlocked", v.isUnlocked}};
}

void to_json(OrderedJson& j, const RewardedAdCounter& v) { j = OrderedJson{{"id", v.id}, {"count", v.count}}; }

void to_json(OrderedJson& j, const AdsData& v) {
    j = OrderedJson{{"removedAds", v.removedAds},
                    {"interstitialImpression", v.interstitialImpression},
                    {"rewardedImpression", v.rewardedImpression},
                    {"bannerImpresstion", v.bannerImpresstion},
                    {"rewardedAdCounters", v.rewardedAdCounters}};
}

void to_json(OrderedJson& j, const UserData& v) {
    j = OrderedJson::object();
    j["hasGivenConsent"] = v.hasGivenConsent;
    j["userType"] = static_cast<int>(v.userType);
    j["name"] = v.name;
    j["level"] = v.level;
    j["levelEvent"] = v.levelEvent;
    j["dayActive"] = v.dayActive;
    j["session"] = v.session;
    j["rated"] = v.rated;
    j["lastActiveTime"] = v.lastActiveTime;
    j["currentPencil"] = v.currentPencil;
    j["unlockSkinIndex"] = v.unlockSkinIndex;
    j["isNotifySkin"] = v.isNotifySkin;
    j["unlockGalleryList"] = v.unlockGalleryList;
    j["completedGalleryList"] = v.completedGalleryList;
    j["stepBeginGallery"] = v.stepBeginGallery;
    j["isGalleryMode"] = v.isGalleryMode;
    j["currentLevelGallery"] = v.currentLevelGallery;
    j["currentStepGallery"] = v.currentStepGallery;
    j["isEventMode"] = v.isEventMode;
    j["galleryDatas"] = v.galleryDatas;
    j["skinPenDatas"] = v.skinPenDatas;
    j["idCurrentLevelGallery"] = v.idCurrentLevelGallery;
    j["idCurrentPen"] = v.idCurrentPen;
    j["adsData"] = v.adsData;
    j["tempData"] = OrderedJson::object();
}

void ReadLenient(const Json& j, GalleryData& v) {
    Read(j, "id", v.id);
    Read(j, "isCompleted", v.isCompleted);
    Read(j, "isLock", v.isLock);
    Read(j, "stepLevel", v.stepLevel);
}

void ReadLenient(const Json& j, SkinPenData& v) {
    Read(j, "idPen", v.idPen);
    Read(j, "isUnlocked", v.isUnlocked);
}

void ReadLenient(const Json& j, RewardedAdCounter& v) {
    Read(j, "id", v.id);
    Read(j, "count", v.count);
}

void ReadLenient(const Json& j, AdsData& v) {
    Read(j, "removedAds", v.removedAds);
    Read(j, "interstitialImpression", v.interstitialImpression);
    Read(j, "rewardedImpression", v.rewardedImpression);
    Read(j, "bannerImpresstion", v.bannerImpresstion);
    Read(j, "rewardedAdCounters", v.rewardedAdCounters);
}

void ReadLenient(const Json& j, UserData& v) {
    Read(j, "hasGivenConsent", v.hasGivenConsent);
    Read(j, "userType", v.userType);
    Read(j, "name", v.name);
    Read(j, "level", v.level);
    Read(j, "levelEvent", v.levelEvent);
    Read(j, "dayActive", v.dayActive);
    Read(j, "session", v.session);
    Read(j, "rated", v.rated);
    Read(j, "lastActiveTime", v.lastActiveTime);
    Read(j, "currentPencil", v.currentPencil);
    Read(j, "unlockSkinIndex", v.unlockSkinIndex);
    Read(j, "isNotifySkin", v.isNotifySkin);
    Read(j, "unlockGalleryList", v.unlockGalleryList);
    Read(j, "completedGalleryList", v.completedGalleryList);
    Read(j, "stepBeginGallery", v.stepBeginGallery);
    Read(j, "isGalleryMode", v.isGalleryMode);
    Read(j, "currentLevelGallery", v.currentLevelGallery);
    Read(j, "currentStepGallery", v.currentStepGallery);
    Read(j, "isEventMode", v.isEventMode);
    Read(j, "galleryDatas", v.galleryDatas);
    Read(j, "skinPenDatas", v.skinPenDatas);
    Read(j, "idCurrentLevelGallery", v.idCurrentLevelGallery);
    Read(j, "idCurrentPen", v.idCurrentPen);
    ReadObject(j, "adsData", v.adsData);
}

std::unique_ptr<UserData> ParseUserData(std::string_view text) {
    const auto json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return nullptr;
    auto record = std::make_unique<UserData>();
    ReadLenient(json, *record);
    return record;
}

}  // namespace game
