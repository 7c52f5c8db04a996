#include "engine/services/second_ad_network.h"

namespace tt {

SecondAdNetwork::SecondAdNetwork(SecondNetworkSettings settings, AdRuntime& runtime)
    : settings_(std::move(settings)), runtime_(runtime) {}

void SecondAdNetwork::Initialize(std::function<void()> onDone) {
    runtime_.Log(NAME, "call", "Initialize");
    runtime_.scheduler->After(settings_.initLatency, [this, onDone = std::move(onDone)] {
        runtime_.Log(NAME, "callback", "initialized");
        runtime_.Deliver(onDone);
    });
}

void SecondAdNetwork::LoadAppOpenAd(const std::string& unit, AppOpenLoadCallback callback) {
    auto ad = std::make_shared<AppOpenAd>(NAME, "app_open", "APP_OPEN", unit, settings_.appOpen, runtime_);
    // The ad keeps itself alive until its load answers; the callback then hands it over.
    auto shared = std::make_shared<std::shared_ptr<AppOpenAd>>(ad);
    ad->events.loaded = [shared, callback](const AdInfo&) {
        auto loaded = std::move(*shared);
        callback(loaded, std::nullopt);
    };
    ad->events.loadFailed = [shared, callback](const AdError& error) {
        shared->reset();
        callback(nullptr, error);
    };
    ad->Load();
}

std::unique_ptr<BannerAdUnit> SecondAdNetwork::CreateBannerView(const std::string& unit) {
    runtime_.Log(NAME, "call", "CreateBannerView", {{"unit", unit}});
    return std::make_unique<BannerAdUnit>(NAME, unit, settings_.banner, runtime_,
                                          settings_.collapsibleBanner);
}

}  // namespace tt
