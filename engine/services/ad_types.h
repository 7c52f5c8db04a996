// What the local ad networks report with their callbacks, shaped like the ad SDKs' own records.
#pragma once

#include <string>

namespace tt {

struct AdInfo {
    std::string networkName;
    std::string networkPlacement;
    std::string adUnitIdentifier;
    std::string adFormat;   // "INTER", "REWARDED", "BANNER", "APP_OPEN"
    std::string placement;  // the game's placement of the show
    double revenue = 0.0;   // US dollars
};

struct AdError {
    std::string message;
    std::string mediatedNetworkErrorMessage;
};

}  // namespace tt
