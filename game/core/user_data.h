// The persisted player profile: one record per process, stored as compact JSON under the preference
// key "user_data". Loaded once on first use, changed in memory by every flow, written by Save() when
// the application pauses or quits.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/user_records.h"

namespace game {

inline constexpr const char* USER_DATA_KEY = "user_data";
// Where unreadable profile text is kept when a fresh profile has to start.
inline constexpr const char* USER_DATA_BAD_KEY = "user_data.bad";

using WallClock = std::function<std::chrono::system_clock::time_point()>;

class UserData {
public:
    bool hasGivenConsent = false;
    USER_PROPERTIES_TYPE userType = USER_PROPERTIES_TYPE::draw;
    std::string name = "Me";
    int level = 1;
    int levelEvent = 1;
    int dayActive = 0;  // distinct UTC days with a launch
    int session = 0;    // launches
    bool rated = false;
    std::string lastActiveTime;  // UTC time of the last save (see date_time_text.h)
    int currentPencil = 0;
    int unlockSkinIndex = 0;
    bool isNotifySkin = false;
    std::vector<int> unlockGalleryList;
    std::vector<int> completedGalleryList;
    std::vector<int> stepBeginGallery;
    bool isGalleryMode = false;
    int currentLevelGallery = 0;
    int currentStepGallery = 0;
    bool isEventMode = false;
    std::vector<GalleryData> galleryDatas;
    std::vector<SkinPenData> skinPenDatas;
    std::string idCurrentLevelGallery = "santa";
    std::string idCurrentPen = "normal";
    AdsData adsData;
    TempData tempData;

    // The live record; set by Load and never unloaded.
    static inline std::unique_ptr<UserData> current;

    // The live record, loading it first if nothing has loaded it yet.
    static UserData& Current();
    // Loads unless already loaded and not forced; returns whether a load took place.
    static bool Load(bool forceReload);
    // Writes the record and flushes the store; skipped until a load has run, so defaults never
    // overwrite stored data that was not read.
    static void Save();
    static bool IsLoaded() { return isLoaded; }

    // The clock that dates launches and saves (tests set their own; empty restores the system clock).
    static void SetClock(WallClock clock);

    void OnBeforeSerialize();
    void OnAfterDeserialize();

private:
    static inline bool isLoaded = false;
};

}  // namespace game
