#include "game/core/user_data.h"

#include <limits>
#include <string>
#include <variant>

#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"
#include "game/core/date_time_text.h"
#include "game/core/user_data_json.h"

namespace game {
namespace {

WallClock& Clock() {
    static WallClock clock;
    return clock;
}

std::chrono::system_clock::time_point Now() {
    return Clock() ? Clock()() : std::chrono::system_clock::now();
}

// A stored count at the top of its range (a tampered save) stays there instead of wrapping negative.
void CountUp(int& count) {
    if (count < std::numeric_limits<int>::max()) ++count;
}

std::chrono::sys_days UtcDate(std::chrono::system_clock::time_point time) {
    return std::chrono::floor<std::chrono::days>(time);
}

// Keeps the stored profile under USER_DATA_BAD_KEY and flushes at once, so it is on disk before the
// fresh or mended profile can overwrite it; the log says which of the two came true.
void KeepStoredProfileAside(const std::string& what) {
    tt::PlayerPrefs::Store().KeepAside(USER_DATA_KEY);
    if (tt::PlayerPrefs::Save()) {
        tt::log::Error("Stored \"{}\" {}; kept the stored value under \"{}\"", USER_DATA_KEY, what,
                       USER_DATA_BAD_KEY);
    } else {
        tt::log::Error(
            "Stored \"{}\" {}; its copy under \"{}\" could not be saved yet and is saved with the "
            "next save of the profile",
            USER_DATA_KEY, what, USER_DATA_BAD_KEY);
    }
}

std::string Joined(const ProfileIssues& fields) {
    std::string text;
    for (const std::string& field : fields) text += (text.empty() ? "" : ", ") + field;
    return text;
}

// The stored record, or nothing when there is none or it cannot be read. Anything that could not be
// used as stored is kept aside first, so it is never lost silently.
std::unique_ptr<UserData> ReadStoredRecord() {
    const auto& entries = tt::PlayerPrefs::Store().Entries();
    const auto stored = entries.find(USER_DATA_KEY);
    if (stored == entries.end()) return nullptr;
    const auto* text = std::get_if<std::string>(&stored->second);
    if (!text) {
        KeepStoredProfileAside("is not profile text; started a fresh profile");
        return nullptr;
    }
    if (text->empty()) return nullptr;
    ProfileIssues issues;
    auto record = ParseUserData(*text, &issues);
    if (!record) {
        KeepStoredProfileAside("is not a valid profile; started a fresh profile");
    } else if (!issues.empty()) {
        KeepStoredProfileAside("has fields that could not be used as stored (" + Joined(issues) +
                               "); they read as their defaults or nearest valid values");
    }
    return record;
}

}  // namespace

void UserData::SetClock(WallClock clock) { Clock() = std::move(clock); }

UserData& UserData::Current() {
    Load(false);
    return *current;
}

bool UserData::Load(bool forceReload) {
    if (isLoaded && !forceReload) return false;
    current = ReadStoredRecord();
    if (!current) {
        current = std::make_unique<UserData>();
        current->level = 1;
    }
    current->OnAfterDeserialize();
    isLoaded = true;
    return true;
}

void UserData::Save() {
    if (!current || !isLoaded) return;
    current->OnBeforeSerialize();
    nlohmann::ordered_json json = *current;
    tt::PlayerPrefs::SetString(USER_DATA_KEY, json.dump());
    tt::PlayerPrefs::Save();
}

void UserData::OnBeforeSerialize() { lastActiveTime = FormatUtcDateTime(Now()); }

void UserData::OnAfterDeserialize() {
    if (const auto lastActive = ParseUtcDateTime(lastActiveTime)) {
        // Any other date counts as a new day, also one before the last save (a clock set back):
        // the count only ever grows.
        if (UtcDate(Now()) != UtcDate(*lastActive)) CountUp(dayActive);
    } else if (dayActive == 0) {
        dayActive = 1;
    }
    CountUp(session);
}

}  // namespace game
