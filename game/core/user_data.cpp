#include "game/core/user_data.h"

#include <limits>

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

// The stored record, or nothing when there is no stored text. Text that is not a JSON object is
// kept under USER_DATA_BAD_KEY (flushed at once) so it is not lost when the fresh profile is saved.
std::unique_ptr<UserData> ReadStoredRecord() {
    const std::string text = tt::PlayerPrefs::GetString(USER_DATA_KEY);
    if (text.empty()) return nullptr;
    auto record = ParseUserData(text);
    if (!record) {
        tt::PlayerPrefs::SetString(USER_DATA_BAD_KEY, text);
        tt::PlayerPrefs::Save();
        tt::log::Error("Stored \"{}\" is not a valid profile; kept it under \"{}\" and started a fresh profile",
                       USER_DATA_KEY, USER_DATA_BAD_KEY);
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
