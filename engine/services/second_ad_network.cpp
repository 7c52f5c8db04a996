/*
 * Simulates an ad network whose initialization answer comes through the scheduler and whose
 * app-open answers come through handlers on the ad. An ad stays in loading_ until the first answer
 * takes it out, so a second answer finds nothing and is ignored. The lambdas capture this, so the
 * network must still exist when they run.
 */
#include "engine/services/second_ad_network.h"

#include <algorithm>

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
    // The handlers live in the ad, so they hold it weakly; the answer hands the ad over to the caller.
    const std::weak_ptr<AppOpenAd> weak = ad;
    ad->events.loaded = [this, weak, callback](const AdInfo&) {
        // TakeLoading() has released the mutex by the time callback runs, so callback may start
        // another load.
        if (auto loaded = TakeLoading(weak)) callback(std::move(loaded), std::nullopt);
    };
    ad->events.loadFailed = [this, weak, callback](const AdError& error) {
        if (TakeLoading(weak)) callback(nullptr, error);
    };
    {
        // Listed before Load(), so that even an answer during that call finds the ad.
        const std::lock_guard lock(loadingMutex_);
        loading_.push_back(ad);
    }
    ad->Load();
}

std::shared_ptr<SecondAdNetwork::AppOpenAd> SecondAdNetwork::TakeLoading(const std::weak_ptr<AppOpenAd>& ad) {
    const std::lock_guard lock(loadingMutex_);
    // An ad that is already gone locks to null, which matches no entry.
    const auto found = std::find(loading_.begin(), loading_.end(), ad.lock());
    if (found == loading_.end()) return nullptr;
    auto taken = std::move(*found);
    loading_.erase(found);
    return taken;
}

std::unique_ptr<BannerAdUnit> SecondAdNetwork::CreateBannerView(const std::string& unit) {
    runtime_.Log(NAME, "call", "CreateBannerView", {{"unit", unit}});
    return std::make_unique<BannerAdUnit>(NAME, unit, settings_.banner, runtime_,
                                          settings_.collapsibleBanner);
}

}  // namespace tt
