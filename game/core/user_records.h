// The nested records of the player profile. Field names are their JSON keys; fields are declared
// in the order the keys are stored.
#pragma once

#include <string>
#include <vector>

namespace game {

// Progress of one gallery picture.
struct GalleryData {
    std::string id;
    bool isCompleted = false;
    bool isLock = false;  // opened by a rewarded unlock or a replay: lock conditions no longer apply
    int stepLevel = 0;    // colour areas already finished
};

// Unlock state of one pen skin.
struct SkinPenData {
    std::string idPen;
    bool isUnlocked = false;
};

struct RewardedAdCounter {
    std::string id;
    int count = 0;
};

struct AdsData {
    bool removedAds = false;
    int interstitialImpression = 0;
    int rewardedImpression = 0;
    int bannerImpresstion = 0;
    std::vector<RewardedAdCounter> rewardedAdCounters;

    // Counters are keyed by exact (ordinal) id.
    int GetRewardedAdsCount(const std::string& id) const;
    void AddRewardedAdsCount(const std::string& id, int count);
    void RemoveRewardedAdsCount(const std::string& id);
};

// Has no members; present so the key "tempData" is stored.
struct TempData {};

enum class USER_PROPERTIES_TYPE : int { draw = 0, coloring = 1, easter = 2 };

}  // namespace game
