// The local second ad network: app-open ads and banner views (ordinary or collapsible) with the
// operations and events of an ad network SDK. Its callbacks arrive on a worker thread; the game posts
// their work to the main thread (tt::PostToMainThread), as it must with the real SDK.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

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
    // Takes a loading ad out of `loading_` (null when it is no longer there).
    std::shared_ptr<AppOpenAd> TakeLoading(const std::weak_ptr<AppOpenAd>& ad);

    SecondNetworkSettings settings_;
    AdRuntime& runtime_;
    // App-open ads whose load has not answered yet: the network owns them until then, so an ad whose
    // answer never comes goes with the network. Answers arrive on the callback thread.
    std::mutex loadingMutex_;
    std::vector<std::shared_ptr<AppOpenAd>> loading_;
};

}  // namespace tt
