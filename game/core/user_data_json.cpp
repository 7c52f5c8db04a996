/*
 * Turns the profile into JSON with a fixed key order and reads it back leniently, field by field.
 * ParseUserData() rejects text that is nested too deep or is not an object, then fills a default
 * record through ReadLenient(), whose Reader leaves the default in place for a missing or wrongly
 * typed value. Nested records go through further ReadLenient() overloads with a longer path, and
 * all add to the same issue list. The key strings in to_json() and ReadLenient() must match, or a
 * saved field silently reads back as its default.
 */
#include "game/core/user_data_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/storage/json_depth.h"

namespace game {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Deeper than any profile this game writes (and so than the reader ever walks).
constexpr int MAX_PROFILE_DEPTH = 16;

// Notes a field whose stored value could not be used as it was, with its path ("adsData.count").
void Note(ProfileIssues* issues, const std::string& path) {
    if (issues) issues->push_back(path);
}

// Prefix "adsData.rewardedAdCounters[2]" and key "id" give "adsData.rewardedAdCounters[2].id"; at
// the top level the empty prefix adds no leading dot.
std::string PathOf(std::string_view prefix, std::string_view key) {
    return prefix.empty() ? std::string(key) : std::string(prefix) + "." + std::string(key);
}

// An integral number, or a decimal integer as text ("57"), clamped into [least, int max]. Nothing
// for other types, fractions and text that is not a whole number.
std::optional<std::int64_t> WholeNumber(const Json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            // Capped before the cast, which could otherwise turn a huge unsigned value negative;
            // ReadInt() then lowers it to int max and reports the change.
            return static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT64_MAX));
        }
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
        // Both bounds lie inside the 64-bit range, because converting a double outside it to an
        // integer is undefined.
        return static_cast<std::int64_t>(std::clamp(d, -9.0e18, 9.0e18));
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::int64_t parsed = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be consumed: "57" gives 57, while "57x", " 57" and a number too big
        // for 64 bits give nothing.
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return parsed;
    }
    return std::nullopt;
}

// Reads one number; false when it cannot be used at all. `changed` is set when it had to be clamped.
bool ReadInt(const Json& value, int& out, int least, bool& changed) {
    const auto whole = WholeNumber(value);
    if (!whole) return false;
    // Clamped in 64 bits before narrowing: with least 0, -5 becomes 0 and 3000000000 becomes
    // 2147483647, both with `changed` set.
    const std::int64_t clamped = std::clamp<std::int64_t>(*whole, least, std::numeric_limits<int>::max());
    changed = clamped != *whole;
    out = static_cast<int>(clamped);
    return true;
}

// Reads the fields of one JSON object into a record that already holds its defaults. It refers to
// the object and the prefix text without copying them, so both must outlive it.
class Reader {
public:
    Reader(const Json& j, std::string_view prefix, ProfileIssues* issues)
        : j_(j), prefix_(prefix), issues_(issues) {}

    // Reads `key` into `out` when present with a usable type; otherwise `out` keeps its value and,
    // when the key was present, the field is noted.
    void Read(const char* key, bool& out) const {
        if (const Json* value = Find(key)) {
            if (value->is_boolean()) {
                out = value->get<bool>();
            } else {
                Note(issues_, PathOf(prefix_, key));
            }
        }
    }

    // Counters and indices never go below `least`: a stored -5 reads as `least` (and is noted).
    void Read(const char* key, int& out, int least = 0) const {
        if (const Json* value = Find(key)) {
            bool changed = false;
            // ReadInt() has to run first because it sets `changed`; a clamped value is kept and
            // noted, an unusable one is only noted.
            if (!ReadInt(*value, out, least, changed) || changed) Note(issues_, PathOf(prefix_, key));
        }
    }

    void Read(const char* key, std::string& out) const {
        if (const Json* value = Find(key)) {
            if (value->is_string()) {
                out = value->get<std::string>();
            } else {
                Note(issues_, PathOf(prefix_, key));
            }
        }
    }

    void Read(const char* key, USER_PROPERTIES_TYPE& out) const {
        // Starting from the current value means a missing or unusable key ends up assigning the
        // same value again.
        int value = static_cast<int>(out);
        Read(key, value);
        // The int overload has already raised negatives to 0, so only the upper end is checked. An
        // enumerator added above easter must move this bound, or it would be refused on load.
        if (value > static_cast<int>(USER_PROPERTIES_TYPE::easter)) {
            Note(issues_, PathOf(prefix_, key));
            return;
        }
        out = static_cast<USER_PROPERTIES_TYPE>(value);
    }

    void Read(const char* key, std::vector<int>& out) const {
        const Json* list = FindList(key);
        if (!list) return;
        // Cleared only once a list is found: a missing key or a non-array keeps the defaults,
        // while a stored empty list empties them.
        out.clear();
        bool dropped = false;
        for (const auto& element : *list) {
            int value = 0;
            bool changed = false;
            // The lowest int as bound lets negative elements through, unlike the counters. [3,
            // "4", 2.5] gives 3 and 4, with one note for the whole list.
            if (ReadInt(element, value, std::numeric_limits<int>::min(), changed)) {
                out.push_back(value);
            } else {
                dropped = true;
            }
            dropped |= changed;
        }
        if (dropped) Note(issues_, PathOf(prefix_, key));
    }

    // Lists of records: elements that are not objects are dropped (and noted).
    template <class Record>
    void Read(const char* key, std::vector<Record>& out) const {
        const Json* list = FindList(key);
        if (!list) return;
        out.clear();
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string path = PathOf(prefix_, key) + "[" + std::to_string(i) + "]";
            if (!(*list)[i].is_object()) {
                Note(issues_, path);
                continue;
            }
            // A fresh record for each element, so a field missing there takes its default and not
            // the previous element's value.
            Record record;
            ReadLenient((*list)[i], record, issues_, path);
            out.push_back(std::move(record));
        }
    }

    template <class Record>
    void ReadObject(const char* key, Record& out) const {
        const Json* value = Find(key);
        if (!value) return;
        if (value->is_object()) {
            // Fills the existing record in place, so members the stored object lacks keep their
            // values.
            ReadLenient(*value, out, issues_, PathOf(prefix_, key));
        } else {
            Note(issues_, PathOf(prefix_, key));
        }
    }

private:
    const Json* Find(const char* key) const {
        auto it = j_.find(key);
        // The pointer refers into the parsed document. A stored JSON null counts as present, so
        // the typed reads note it.
        return it == j_.end() ? nullptr : &*it;
    }
    const Json* FindList(const char* key) const {
        const Json* value = Find(key);
        if (value && !value->is_array()) {
            Note(issues_, PathOf(prefix_, key));
            return nullptr;
        }
        return value;
    }

    const Json& j_;
    std::string_view prefix_;
    ProfileIssues* issues_;
};

}  // namespace

// The JSON library finds this by argument-dependent lookup when it converts the profile's lists,
// so it must stay in the namespace of its record type.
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
    // The ordered JSON type keeps insertion order, so the assignments below set the key order of
    // the stored text.
    j = OrderedJson::object();
    j["hasGivenConsent"] = v.hasGivenConsent;
    // Stored as a number, which makes the enumerator values part of the save format; renumbering
    // them would change the meaning of existing profiles.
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
    // Written empty whatever tempData holds, and ReadLenient() does not read it, so its contents
    // do not survive a save and load.
    j["tempData"] = OrderedJson::object();
}

void ReadLenient(const Json& j, GalleryData& v, ProfileIssues* issues, std::string_view path) {
    const Reader r(j, path, issues);
    r.Read("id", v.id);
    r.Read("isCompleted", v.isCompleted);
    r.Read("isLock", v.isLock);
    r.Read("stepLevel", v.stepLevel);
}

void ReadLenient(const Json& j, SkinPenData& v, ProfileIssues* issues, std::string_view path) {
    const Reader r(j, path, issues);
    r.Read("idPen", v.idPen);
    r.Read("isUnlocked", v.isUnlocked);
}

void ReadLenient(const Json& j, RewardedAdCounter& v, ProfileIssues* issues, std::string_view path) {
    const Reader r(j, path, issues);
    r.Read("id", v.id);
    r.Read("count", v.count);
}

void ReadLenient(const Json& j, AdsData& v, ProfileIssues* issues, std::string_view path) {
    const Reader r(j, path, issues);
    r.Read("removedAds", v.removedAds);
    r.Read("interstitialImpression", v.interstitialImpression);
    r.Read("rewardedImpression", v.rewardedImpression);
    r.Read("bannerImpresstion", v.bannerImpresstion);
    r.Read("rewardedAdCounters", v.rewardedAdCounters);
}

void ReadLenient(const Json& j, UserData& v, ProfileIssues* issues, std::string_view path) {
    const Reader r(j, path, issues);
    r.Read("hasGivenConsent", v.hasGivenConsent);
    r.Read("userType", v.userType);
    r.Read("name", v.name);
    // The two levels have a minimum of 1, so a stored 0 reads as 1 and is noted; the other
    // counters may be 0.
    r.Read("level", v.level, 1);
    r.Read("levelEvent", v.levelEvent, 1);
    r.Read("dayActive", v.dayActive);
    r.Read("session", v.session);
    r.Read("rated", v.rated);
    r.Read("lastActiveTime", v.lastActiveTime);
    r.Read("currentPencil", v.currentPencil);
    r.Read("unlockSkinIndex", v.unlockSkinIndex);
    r.Read("isNotifySkin", v.isNotifySkin);
    r.Read("unlockGalleryList", v.unlockGalleryList);
    r.Read("completedGalleryList", v.completedGalleryList);
    r.Read("stepBeginGallery", v.stepBeginGallery);
    r.Read("isGalleryMode", v.isGalleryMode);
    r.Read("currentLevelGallery", v.currentLevelGallery);
    r.Read("currentStepGallery", v.currentStepGallery);
    r.Read("isEventMode", v.isEventMode);
    r.Read("galleryDatas", v.galleryDatas);
    r.Read("skinPenDatas", v.skinPenDatas);
    r.Read("idCurrentLevelGallery", v.idCurrentLevelGallery);
    r.Read("idCurrentPen", v.idCurrentPen);
    r.ReadObject("adsData", v.adsData);
}

std::unique_ptr<UserData> ParseUserData(std::string_view text, ProfileIssues* issues) {
    // Checked before parsing, so overly nested text is turned down without building a document. A
    // written profile nests four levels at most: the root, adsData, its counter list and one
    // counter.
    if (!tt::JsonDepthWithin(text, MAX_PROFILE_DEPTH)) return nullptr;
    // With exceptions off, malformed text yields a discarded value, which fails the object test
    // below just as an array or a number does.
    const auto json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return nullptr;
    // Starts from the member defaults, so the text {} gives a complete default record with no
    // notes.
    auto record = std::make_unique<UserData>();
    ReadLenient(json, *record, issues);
    return record;
}

}  // namespace game
