/*
 * Books the revenue of a paid impression for two ad channels and sends the matching events. Both
 * Report functions add the amount to two stored floats, a lifetime total and a cache that restarts
 * when it reaches a remote threshold, and save them before the impression events and the
 * attribution record go out. The channels differ in their units, their parameter names and the set
 * of events they send.
 */
#include "game/ads/revenue_accounting.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/analytics_service.h"
#include "engine/storage/player_prefs.h"
#include "game/ads/ad_constants.h"
#include "game/analytics/attribution.h"
#include "game/analytics/attribution_tokens.h"
#include "game/analytics/tracker.h"
#include "game/core/remote_config_control.h"

namespace game {

namespace {
using Params = std::vector<tt::AnalyticsParameter>;

// Single-precision factors, widened as the dashboards expect (0.800000011920929, 1.2000000476837158).
constexpr double CUSTOM_FACTOR = static_cast<double>(0.8f);
constexpr double PAID_120_FACTOR = static_cast<double>(1.2f);

// Changes the stored value only; both callers follow it with PlayerPrefs::Save.
void AddTotal(float revenue) {
    tt::PlayerPrefs::SetFloat(TOTAL_REVENUE_KEY, tt::PlayerPrefs::GetFloat(TOTAL_REVENUE_KEY) + revenue);
}

// The match is exact, so a different spelling or letter case counts as another network.
bool IsSecondNetwork(const std::string& networkName) {
    const auto& names = ad_constants::Network_Admob;
    return std::find(names.begin(), names.end(), networkName) != names.end();
}

bool IsBiddingPlacement(const std::string& placement) {
    const auto& ids = RemoteConfigControl::idsAdmobBidding;
    return std::find(ids.begin(), ids.end(), placement) != ids.end();
}

// The value is passed apart from the info so that the same parameters can carry either the raw
// revenue or a scaled one.
Params MediationParams(const tt::AdInfo& info, double value) {
    return {{"ad_platform", std::string(ad_constants::MEDIATION_PLATFORM_TEXT)},
            {"ad_unit", info.adUnitIdentifier},
            {"ad_format", info.adFormat},
            {"ad_network", info.networkName},
            {"currency", std::string("usd")},
            {"value", value}};
}
}  // namespace

float AccumulateTowardThreshold(float revenue) {
    float cache = tt::PlayerPrefs::GetFloat(TROAS_CACHE_KEY) + revenue;
    // A negative result means "not reached". Callers test for >= 0, so an amount of exactly 0
    // still counts as reached when the threshold is 0.
    float reached = -1.0f;
    // The whole sum is handed out and nothing is carried over: with a threshold of 0.05, a cache
    // of 0.04 and revenue of 0.02, about 0.06 is returned and the cache restarts at 0.
    if (RemoteConfigControl::taichi_Threshold <= cache) {
        reached = cache;
        cache = 0.0f;
    }
    tt::PlayerPrefs::SetFloat(TROAS_CACHE_KEY, cache);
    return reached;
}

void ReportMediationRevenue(const tt::AdInfo& info) {
    const double r = info.revenue;
    // The stored sums work in float, while the impression events below keep the double.
    if (const float reached = AccumulateTowardThreshold(static_cast<float>(r)); reached >= 0.0f)
        Tracker::LogEventParameters("ad_revenue_with_threshold", {{"currency", std::string("usd")},
                                                                  {"value", static_cast<double>(reached)}});
    AddTotal(static_cast<float>(r));
    // Revenue is money: it is on disk before anything else can go wrong.
    tt::PlayerPrefs::Save();

    Tracker::LogEventParameters("paid_ad_impression", MediationParams(info, r));
    // Revenue of 0.01 goes out as 0.01 in the plain event, about 0.008 here and about 0.012 in the
    // next one.
    Tracker::LogEventParameters("custom_paid_ad_impression", MediationParams(info, r * CUSTOM_FACTOR));
    Tracker::LogEventParameters("paid_ad_impression_120", MediationParams(info, r * PAID_120_FACTOR));

    // Networks outside the second network's list always get this event; a listed one gets it only
    // when its placement is among the bidding ids. Otherwise the impression is just logged, and no
    // ad_impression is sent from here.
    if (!IsSecondNetwork(info.networkName) || IsBiddingPlacement(info.networkPlacement)) {
        tt::log::Debug("Impression reported by the game: {}", info.networkName);
        Tracker::LogEventParameters("ad_impression", MediationParams(info, r));
    } else {
        tt::log::Debug("Impression belongs to the second channel's network: {}", info.networkName);
    }
    tt::log::Info("NetworkName: {}", info.networkName);
    tt::log::Info("NetworkPlacement: {}", info.networkPlacement);
    Attribution::TrackAdRevenue(attribution_tokens::MEDIATION_REVENUE_SOURCE, r, "USD", info.networkName,
                                info.adUnitIdentifier, info.placement);
}

void ReportNetworkRevenue(long long valueMicros, const std::string& precision, const std::string& placement,
                          const std::string& adUnit) {
    // A million micros make one currency unit, so 2500 becomes 0.0025.
    const float r = static_cast<float>(valueMicros) / 1000000.0f;
    tt::log::Info("revenue: {}", r);
    AddTotal(r);
    const float reached = AccumulateTowardThreshold(r);
    tt::PlayerPrefs::Save();
    // The placement text is sent as ad_format here, and the unit as ad_unit_name, where the
    // mediation events use ad_unit.
    auto params = [&](double value) -> Params {
        return {{"currency", std::string("usd")},
                {"value", value},
                {"ad_platform", std::string(ad_constants::NETWORK_PLATFORM_TEXT)},
                {"ad_format", placement},
                {"precision", precision},
                {"ad_unit_name", adUnit}};
    };
    // The threshold event carries the accumulated amount, as the mediation channel's does.
    if (reached >= 0.0f) Tracker::LogEventParameters("ad_revenue_with_threshold", params(reached));
    // This channel sends only the unscaled paid event, with no 0.8 or 1.2 variant and no
    // ad_impression.
    Tracker::LogEventParameters("paid_ad_impression", params(r));
    Attribution::TrackAdRevenue(attribution_tokens::NETWORK_REVENUE_SOURCE, r, "usd", "", adUnit, placement);
    tt::log::Debug("Paid impression value: {}", r);
    tt::log::Debug("Paid impression placement: {} unit: {}", placement, adUnit);
}

}  // namespace game
