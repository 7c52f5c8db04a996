/*
 * Simulates a banner ad: Load decides at once whether the request fills, and the answer arrives
 * later through the runtime's scheduler. Show puts a loaded banner on the presenter and reports
 * the impression; Hide and Destroy take it down. Events go through Emit, which logs them and hands
 * the handler to the runtime for delivery. Pending lambdas hold a copy of alive_, and load timers
 * also compare generation_, so late answers are dropped.
 */
#include "engine/services/banner_ad_unit.h"

#include "engine/services/ad_handler_call.h"
#include "engine/services/ad_presenters.h"
#include "engine/storage/main_thread_queue.h"

namespace tt {

BannerAdUnit::BannerAdUnit(std::string network, std::string unitId, AdFormatSettings settings,
                           AdRuntime& runtime, AdFormatSettings collapsibleSettings)
    : network_(std::move(network)),
      unitId_(std::move(unitId)),
      settings_(std::move(settings)),
      collapsibleSettings_(std::move(collapsibleSettings)),
      runtime_(runtime) {}

// The flag is cleared first: lambdas still waiting share it and return before touching this
// object.
BannerAdUnit::~BannerAdUnit() {
    *alive_ = false;
    if (shown_ && AdPresenters::Banner()) AdPresenters::Banner()->HideBanner();
}

AdInfo BannerAdUnit::Info() const {
    const AdFormatSettings& s = Current();
    return {s.networkName, s.networkPlacement, unitId_, "BANNER", collapsible_ ? "collapsible" : "bottom",
            s.revenue};
}

// The log line is written before delivery, so it is there even if the unit dies before the handler
// runs.
void BannerAdUnit::Emit(const char* name, std::function<void()> call, nlohmann::json fields) {
    fields["unit"] = unitId_;
    runtime_.Log(network_, "callback", name, std::move(fields));
    runtime_.Deliver(std::move(call));
}

void BannerAdUnit::Load(bool collapsible) {
    // Set before anything calls Current(), which picks the settings for this load by this flag.
    collapsible_ = collapsible;
    nlohmann::json fields = runtime_.RequestFields(unitId_);
    fields["format"] = "banner";
    if (collapsible) fields["collapsible"] = "bottom";
    runtime_.Log(network_, "call", "LoadBanner", fields);
    // Two quick loads take generations 1 and 2; when the first timer fires, generation_ is 2, so
    // only the second load answers.
    const uint64_t generation = ++generation_;
    loaded_ = false;
    bool fills = runtime_.Online();
    // An offline load leaves the scripted outcomes untouched. With two outcomes and a fill rate of
    // 0.5, the first two online loads follow the script and the third fills if the draw is below
    // 0.5.
    if (fills) {
        const AdFormatSettings& s = Current();
        fills = nextOutcome_ < s.outcomes.size() ? s.outcomes[nextOutcome_++]
                                                 : runtime_.random.Value() < s.fillRate;
    }
    const bool online = runtime_.Online();
    runtime_.scheduler->After(Current().loadLatency, [this, alive = alive_, generation, fills, online] {
        if (!*alive || generation != generation_) return;
        if (!fills) {
            const AdError error{online ? "No fill" : "No internet connection", ""};
            Emit("bannerLoadFailed",
                 [this, alive, error] {
                     if (*alive) CallAdHandler(events.loadFailed, error);
                 },
                 {{"error", error.message}});
            return;
        }
        loaded_ = true;
        // A fresh ad may pay again, at the next Show that gets past the shown_ check.
        paid_ = false;
        const AdInfo info = Info();
        Emit("bannerLoaded",
             [this, alive, info] {
                 if (*alive) CallAdHandler(events.loaded, info);
             },
             {{"collapsible", collapsible_}});
    });
}

void BannerAdUnit::Show() {
    runtime_.Log(network_, "call", "ShowBanner", {{"unit", unitId_}});
    // A Show before the load has answered is logged but not remembered; the caller has to show
    // again after the loaded event.
    if (!loaded_ || shown_) return;
    shown_ = true;
    if (BannerPresenter* presenter = AdPresenters::Banner()) {
        BannerEvents bannerEvents;
        bannerEvents.clicked = [this, alive = alive_] {
            if (!*alive) return;
            const AdInfo info = Info();
            Emit("bannerClicked", [this, alive, info] {
                if (*alive) CallAdHandler(events.clicked, info);
            });
            // The click opens the advertiser's page: the game leaves and comes back.
            runtime_.PauseApp(true);
            runtime_.scheduler->After(0.5, [this, alive] {
                if (*alive) runtime_.PauseApp(false);
            });
        };
        bannerEvents.collapsed = [this, alive = alive_] {
            if (!*alive) return;
            Emit("bannerFullScreenClosed", [this, alive] {
                if (*alive) CallAdHandler(events.fullScreenClosed);
            });
        };
        presenter->ShowBanner({Current().networkName, collapsible_}, std::move(bannerEvents));
    }
    if (collapsible_)
        Emit("bannerFullScreenOpened", [this, alive = alive_] {
            if (*alive) CallAdHandler(events.fullScreenOpened);
        });
    // Hiding and showing the same loaded ad does not pay twice, because paid_ is cleared only by a
    // successful load.
    if (!paid_) {
        paid_ = true;
        const AdInfo info = Info();
        Emit("bannerRevenuePaid",
             [this, alive = alive_, info] {
                 if (*alive) CallAdHandler(events.revenuePaid, info);
             },
             {{"revenue", info.revenue}, {"networkName", info.networkName}});
    }
}

void BannerAdUnit::Hide() {
    runtime_.Log(network_, "call", "HideBanner", {{"unit", unitId_}});
    // loaded_ and paid_ stay as they are, so the same ad can be shown again without a load.
    if (!shown_) return;
    shown_ = false;
    if (BannerPresenter* presenter = AdPresenters::Banner()) presenter->HideBanner();
}

void BannerAdUnit::Destroy() {
    runtime_.Log(network_, "call", "DestroyBanner", {{"unit", unitId_}});
    Hide();
    // Cancels a load still in flight; the unit itself stays usable and a later Load starts afresh.
    ++generation_;
    loaded_ = false;
}

}  // namespace tt
