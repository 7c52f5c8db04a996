// The local second ad network: app-open ads and banner views (ordinary or collapsible) with the
// operations and events of an ad network SDK. Its callbacks arrive on a worker thread; the game posts
// their work to the main thread (tt::PostToMainThread), as it must with the real SDK.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/ad_runtime.h"
#include "engine/services/ad_settings.h"
#include "engine/services/banner_ad_unit.h"
#include "engine/services/full_screen_ad_unit.h"

namespace tt {

class SecondAdNetwork {
public:
    static constexpr const char* NAME = "network";
    using AppOpenAd = FullScreenAdUnit;  // CanShowAd = IsReady, Destroy = Discard
    using AppOpenLoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

    SecondAdNetwork(SecondNetworkSettings settings, AdRuntime& runtime);

    void Initialize(std::function<void()> onDone);
    void LoadAppOpenAd(const std::string& unit, AppOpenLoadCallback callback);
    // A new banner view at the bottom; load it with Load(collapsible).
    std::unique_ptr<BannerAdUnit> CreateBannerView(const std::string& unit);

private:
    SecondNetworkSettings settings_;
    AdRuntime& runtime_;
};

}  // namespace tt
