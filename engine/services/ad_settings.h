// How the local ad networks and the consent service behave, read from a JSON file (--ads FILE; the
// default is content "services/ads.json"). Every key is optional; see the README for the format.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// One ad format of one network.
struct AdFormatSettings {
    double fillRate = 1.0;         // chance that a load (past the scripted outcomes) succeeds
    double loadLatency = 1.0;      // seconds from the load request to its answer
    double showFailureRate = 0.0;  // chance that a show fails to display
    std::vector<bool> outcomes;    // scripted loads first: true = "ok", false = "fail"
    double houseAdSeconds = 5.0;   // countdown of the house ad before it can be closed
    double revenue = 0.004;        // US dollars paid per impression
    std::string networkName = "HouseAds";
    std::string networkPlacement = "house";
};

struct MediationSettings {
    double initLatency = 0.5;
    AdFormatSettings interstitial;
    AdFormatSettings rewarded;
    AdFormatSettings banner;
};

struct SecondNetworkSettings {
    double initLatency = 0.3;
    AdFormatSettings appOpen;
    AdFormatSettings banner;
    AdFormatSettings collapsibleBanner;
};

struct ConsentSettings {
    bool required = false;  // the form is needed before ads may be requested
    double latency = 0.3;   // seconds of each consent request
    std::string error;      // non-empty: the information update fails with this message
    std::string preset;     // "accept" or "decline": answer the form without showing it (tests)
};

struct AdSettings {
    MediationSettings mediation;
    SecondNetworkSettings network;
    ConsentSettings consent;
    bool grantRewards = false;  // every rewarded ad pays its reward at once (no countdown)
    uint64_t seed = 1;          // fill and failure draws
};

// Defaults overlaid with `json`; a malformed document or key leaves the defaults and sets `error`.
AdSettings ParseAdSettings(std::string_view json, std::string* error = nullptr);
// Nothing when the file cannot be read (with `error` set).
std::optional<AdSettings> LoadAdSettings(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace tt
