/*
 * Maps unit ids to simulated ad units and passes their events on to one set of subscribers per
 * format. Full-screen units are created on first load or show and then reused, while banners exist
 * only after CreateBanner. Initialization completes after a latency and gates the readiness
 * queries, not the loads.
 */
#include "engine/services/mediation_network.h"

namespace tt {

namespace {
// Each unit forwards to the format's subscribers as they are at the time of the callback.
FullScreenAdUnit::Events Forward(FullScreenAdUnit::Events& to) {
    // The lambdas keep a reference to the network's own event struct, so handlers may be assigned
    // after a unit exists. The network must therefore stay at the same address while its units
    // live.
    FullScreenAdUnit::Events e;
    e.loaded = [&to](const AdInfo& i) {
        if (to.loaded) to.loaded(i);
    };
    e.loadFailed = [&to](const AdError& x) {
        if (to.loadFailed) to.loadFailed(x);
    };
    e.displayed = [&to](const AdInfo& i) {
        if (to.displayed) to.displayed(i);
    };
    e.displayFailed = [&to](const AdError& x, const AdInfo& i) {
        if (to.displayFailed) to.displayFailed(x, i);
    };
    e.clicked = [&to](const AdInfo& i) {
        if (to.clicked) to.clicked(i);
    };
    e.revenuePaid = [&to](const AdInfo& i) {
        if (to.revenuePaid) to.revenuePaid(i);
    };
    e.rewardReceived = [&to](const AdInfo& i) {
        if (to.rewardReceived) to.rewardReceived(i);
    };
    e.hidden = [&to](const AdInfo& i) {
        if (to.hidden) to.hidden(i);
    };
    return e;
}
}  // namespace

MediationNetwork::MediationNetwork(MediationSettings settings, AdRuntime& runtime)
    : settings_(std::move(settings)), runtime_(runtime) {}

void MediationNetwork::SetSdkKey(const std::string& key) {
    // The key is account configuration: only its presence is logged.
    runtime_.Log(NAME, "call", "SetSdkKey", {{"keyLength", key.size()}});
}

void MediationNetwork::InitializeSdk(std::function<void()> onInitialized) {
    runtime_.Log(NAME, "call", "InitializeSdk");
    // The flag is set before the callback, so the caller sees IsInitialized() as true inside it.
    runtime_.scheduler->After(settings_.initLatency, [this, onInitialized = std::move(onInitialized)] {
        initialized_ = true;
        runtime_.Log(NAME, "callback", "sdkInitialized");
        if (onInitialized) onInitialized();
    });
}

// The first call for an id fixes its format and settings. If "a" is first loaded as an
// interstitial, a later call with rewarded set returns that same interstitial unit.
FullScreenAdUnit& MediationNetwork::Unit(const std::string& unit, bool rewarded) {
    auto& slot = units_[unit];
    if (!slot) {
        slot = std::make_unique<FullScreenAdUnit>(
            NAME, rewarded ? "rewarded" : "interstitial", rewarded ? "REWARDED" : "INTER", unit,
            rewarded ? settings_.rewarded : settings_.interstitial, runtime_);
        slot->events = Forward(rewarded ? rewardedEvents : interstitialEvents);
    }
    return *slot;
}

// Never creates a unit, so asking about an unknown id leaves the map unchanged and reports not
// ready.
const FullScreenAdUnit* MediationNetwork::Find(const std::string& unit) const {
    auto it = units_.find(unit);
    return it == units_.end() ? nullptr : it->second.get();
}

void MediationNetwork::LoadInterstitial(const std::string& unit) {
    Unit(unit, false).Load();
}
bool MediationNetwork::IsInterstitialReady(const std::string& unit) const {
    const FullScreenAdUnit* u = Find(unit);
    // An ad loaded before initialization finishes is kept but reported as not ready until then.
    return initialized_ && u && u->IsReady();
}
void MediationNetwork::ShowInterstitial(const std::string& unit, const std::string& placement) {
    // Showing an id that was never loaded creates the unit, which then reports displayFailed with
    // "Ad not ready".
    Unit(unit, false).Show(placement);
}

void MediationNetwork::LoadRewardedAd(const std::string& unit) {
    Unit(unit, true).Load();
}
bool MediationNetwork::IsRewardedAdReady(const std::string& unit) const {
    const FullScreenAdUnit* u = Find(unit);
    return initialized_ && u && u->IsReady();
}
void MediationNetwork::ShowRewardedAd(const std::string& unit, const std::string& placement) {
    Unit(unit, true).Show(placement);
}

void MediationNetwork::CreateBanner(const std::string& unit) {
    auto& banner = banners_[unit];
    // Creating a banner again under the same id destroys the old one, which takes it off the
    // screen and silences its pending callbacks.
    banner = std::make_unique<BannerAdUnit>(NAME, unit, settings_.banner, runtime_);
    BannerAdUnit::Events& to = bannerEvents;
    banner->events.loaded = [&to](const AdInfo& i) {
        if (to.loaded) to.loaded(i);
    };
    banner->events.loadFailed = [&to](const AdError& e) {
        if (to.loadFailed) to.loadFailed(e);
    };
    banner->events.revenuePaid = [&to](const AdInfo& i) {
        if (to.revenuePaid) to.revenuePaid(i);
    };
    banner->events.clicked = [&to](const AdInfo& i) {
        if (to.clicked) to.clicked(i);
    };
    // Loaded only after the handlers are attached, so that none of its events can be missed. The
    // plain format never emits the full-screen events, which is why they are not forwarded.
    banner->Load(false);
}

void MediationNetwork::ShowBanner(const std::string& unit) {
    // An id without a banner is ignored, and no call is logged since the unit does the logging.
    if (auto it = banners_.find(unit); it != banners_.end()) it->second->Show();
}

void MediationNetwork::HideBanner(const std::string& unit) {
    if (auto it = banners_.find(unit); it != banners_.end()) it->second->Hide();
}

}  // namespace tt
