/*
 * Counts rewarded ads per id in a list searched from the front, so reading, adding and removing
 * all act on the first record whose id matches exactly.
 */
#include "game/core/user_records.h"

#include <algorithm>

namespace game {

int AdsData::GetRewardedAdsCount(const std::string& id) const {
    auto it = std::find_if(rewardedAdCounters.begin(), rewardedAdCounters.end(),
                           [&](const RewardedAdCounter& c) { return c.id == id; });
    return it == rewardedAdCounters.end() ? 0 : it->count;
}

void AdsData::AddRewardedAdsCount(const std::string& id, int count) {
    auto it = std::find_if(rewardedAdCounters.begin(), rewardedAdCounters.end(),
                           [&](const RewardedAdCounter& c) { return c.id == id; });
    // An unknown id starts at count itself and later calls add to it: 2 then 3 leaves one record
    // holding 5.
    if (it == rewardedAdCounters.end()) {
        rewardedAdCounters.push_back({id, count});
    } else {
        it->count += count;
    }
}

void AdsData::RemoveRewardedAdsCount(const std::string& id) {
    auto it = std::find_if(rewardedAdCounters.begin(), rewardedAdCounters.end(),
                           [&](const RewardedAdCounter& c) { return c.id == id; });
    if (it != rewardedAdCounters.end()) rewardedAdCounters.erase(it);
}

}  // namespace game
