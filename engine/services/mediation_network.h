// The local ad mediation network: interstitial, rewarded and banner units with the operations and
// callbacks of a mediation SDK. Callbacks run on the main thread (from the scheduler's timers).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/services/ad_runtime.h"
#include "engine/services/ad_settings.h"
#include "engine/services/banner_ad_unit.h"
#include "engine/services/full_screen_ad_unit.h"

namespace tt {

class MediationNetwork {
public:
    static constexpr const char* NAME = "mediation";

    MediationNetwork(MediationSettings settings, AdRuntime& runtime);

    void SetSdkKey(const std::string& key);
    void InitializeSdk(std::function<void()> onInitialized);
    bool IsInitialized() const { return initialized_; }

    void LoadInterstitial(const std::string& unit);
    bool IsInterstitialReady(const std::string& unit) const;
    void ShowInterstitial(const std::string& unit, const std::string& placement);
    void LoadRewardedAd(const std::string& unit);
    bool IsRewardedAdReady(const std::string& unit) const;
    void ShowRewardedAd(const std::string& unit, const std::string& placement);

    void CreateBanner(const std::string& unit);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);

    // Subscribed once for all units of the format, like the SDK's static callbacks.
    FullScreenAdUnit::Events interstitialEvents;
    FullScreenAdUnit::Events rewardedEvents;
    BannerAdUnit::Events bannerEvents;

private:
    FullScreenAdUnit& Unit(const std::string& unit, bool rewarded);
    const FullScreenAdUnit* Find(const std::string& unit) const;

    MediationSettings settings_;
    AdRuntime& runtime_;
    bool initialized_ = false;
    std::map<std::string, std::unique_ptr<FullScreenAdUnit>> units_;
    std::map<std::string, std::unique_ptr<BannerAdUnit>> banners_;
};

}  // namespace tt
