// Revenue of every paid impression of both channels: the threshold event over the accumulated revenue
// ("TaichiTroasCache"), the lifetime total ("Total_Revenue"), the paid-impression events, the game's own
// "ad_impression" where it reports the impression itself, and the attribution revenue record.
#pragma once

#include <string>

#include "engine/services/ad_types.h"

namespace game {

inline constexpr const char* TROAS_CACHE_KEY = "TaichiTroasCache";
inline constexpr const char* TOTAL_REVENUE_KEY = "Total_Revenue";

// Adds `revenue` to the cache; returns the accumulated amount when it reaches the threshold (the cache
// then restarts at 0), else a negative value.
float AccumulateTowardThreshold(float revenue);

// A revenue-paid callback of the mediation channel.
void ReportMediationRevenue(const tt::AdInfo& info);
// A paid event of the second channel: value in micros, its precision, "Open_Ad" or "Banner", the unit.
void ReportNetworkRevenue(long long valueMicros, const std::string& precision, const std::string& placement,
                          const std::string& adUnit);

}  // namespace game
