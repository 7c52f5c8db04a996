/*
 * Maps milestone counts to configured tokens and passes them to the attribution service. The
 * count-based methods each hand their own table to TrackCount, which calls TrackEvent on a match,
 * so TrackEvent is the single way out for tokens. Ad revenue goes to the service as a record of
 * its own, followed by a token. No counts are kept here: callers supply the running number.
 */
#include "game/analytics/attribution.h"

#include <span>

#include "engine/core/log.h"
#include "engine/services/analytics_service.h"
#include "game/analytics/attribution_tokens.h"

namespace game {

namespace {
// A linear scan by exact count, independent of table order. Level 7 finds "w07k5p"; level 11 finds
// nothing and sends nothing. The scan does not stop at a match, so a count listed twice would send
// both tokens.
void TrackCount(std::span<const attribution_tokens::CountToken> tokens, int count) {
    for (const auto& entry : tokens)
        if (entry.count == count) Attribution::TrackEvent(entry.token);
}
}  // namespace

void Attribution::TrackLaunch(int session) {
    // The range repeats the counts in LAUNCH; if that table grows, this log line has to follow.
    if (session >= 1 && session <= 5) tt::log::Info("Attribution launch {}", session);
    TrackCount(attribution_tokens::LAUNCH, session);
}

void Attribution::TrackLevelWin(int level) {
    TrackCount(attribution_tokens::LEVEL_WIN, level);
}
void Attribution::TrackInterstitialImpression(int count) {
    TrackCount(attribution_tokens::INTERSTITIAL, count);
}
void Attribution::TrackRewardedImpression(int count) {
    TrackCount(attribution_tokens::REWARDED, count);
}
void Attribution::TrackBannerImpression(int count) {
    TrackCount(attribution_tokens::BANNER, count);
}

// Not filtered by count: each call sends the revenue record first and then the paid-impression
// token.
void Attribution::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                 const std::string& networkName, const std::string& adUnit,
                                 const std::string& placement) {
    tt::AttributionService::Instance().TrackAdRevenue(
        {source, revenue, currency, networkName, adUnit, placement});
    TrackEvent(attribution_tokens::PAID_IMPRESSION);
}

void Attribution::TrackEvent(const std::string& token) {
    tt::log::Debug("Attribution event {}", token);
    tt::AttributionService::Instance().TrackEvent(token);
}

}  // namespace game
