// The attribution facade: milestone events identified by short tokens that the attribution account
// provides, and ad revenue. Game code names the milestone; the tokens are configuration
// (attribution_tokens.h).
#pragma once

#include <string>

namespace game {

class Attribution {
public:
    // Launch number `session` (1-5 are tracked).
    static void TrackLaunch(int session);
    // A won drawing level (5-10, 15, 20 and 25 are tracked).
    static void TrackLevelWin(int level);
    // Interstitial impression n (5, 8, 10, 12, 16), rewarded n (1-5), banner n (15, 20, 25, 30, 35).
    static void TrackInterstitialImpression(int count);
    static void TrackRewardedImpression(int count);
    static void TrackBannerImpression(int count);
    // Every paid impression: the revenue record and the per-impression event.
    static void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                               const std::string& networkName, const std::string& adUnit,
                               const std::string& placement);
    // Any other milestone by its configured token.
    static void TrackEvent(const std::string& token);
};

}  // namespace game
