/*
 * Simulates a full-screen ad from request to close. Load settles the outcome at once and reports
 * it after the latency; Show uses up the loaded ad, pauses the game, then reports display and
 * revenue. The reward and close steps are built as lambdas, run either by the presenter's view or
 * by a timer that stands in for it. Lambdas that run later check a shared alive_ flag before using
 * the unit.
 */
#include "engine/services/full_screen_ad_unit.h"

#include "engine/services/ad_handler_call.h"
#include "engine/services/ad_presenters.h"
#include "engine/storage/main_thread_queue.h"

namespace tt {

FullScreenAdUnit::FullScreenAdUnit(std::string network, std::string format, std::string adFormat,
                                   std::string unitId, AdFormatSettings settings, AdRuntime& runtime)
    : network_(std::move(network)),
      format_(std::move(format)),
      adFormat_(std::move(adFormat)),
      unitId_(std::move(unitId)),
      settings_(std::move(settings)),
      runtime_(runtime) {}

// Waiting timers and view callbacks hold their own reference to the flag, so they can still read
// it after the unit is gone.
FullScreenAdUnit::~FullScreenAdUnit() {
    *alive_ = false;
}

AdInfo FullScreenAdUnit::Info(const std::string& placement) const {
    return {settings_.networkName, settings_.networkPlacement, unitId_, adFormat_, placement,
            settings_.revenue};
}

void FullScreenAdUnit::Emit(const char* name, std::function<void()> call, nlohmann::json fields) {
    fields["unit"] = unitId_;
    fields["format"] = format_;
    runtime_.Log(network_, "callback", name, std::move(fields));
    runtime_.Deliver(std::move(call));
}

// The order matters: granted rewards fill even offline, and neither they nor an offline failure
// use up a scripted outcome. Only when the script has run out is the fill rate drawn, so a rate of
// 0.8 fills when the draw is below 0.8.
bool FullScreenAdUnit::NextLoadSucceeds() {
    if (format_ == "rewarded" && runtime_.GrantRewards()) return true;
    if (!runtime_.Online()) return false;
    if (nextOutcome_ < settings_.outcomes.size()) return settings_.outcomes[nextOutcome_++];
    return runtime_.random.Value() < settings_.fillRate;
}

void FullScreenAdUnit::Load() {
    nlohmann::json fields = runtime_.RequestFields(unitId_);
    fields["format"] = format_;
    runtime_.Log(network_, "call", "Load", fields);
    // Checked before NextLoadSucceeds, so a repeated call during a load is logged but consumes no
    // outcome and gets no answer of its own.
    if (loading_) return;
    loading_ = true;
    // Captured now so that the error text describes the connection at the time of the request, not
    // when the timer fires.
    const bool online = runtime_.Online();
    const bool fills = NextLoadSucceeds();
    runtime_.scheduler->After(settings_.loadLatency, [this, alive = alive_, fills, online] {
        if (!*alive) return;
        loading_ = false;
        if (fills) {
            ready_ = true;
            loadedAt_ = runtime_.scheduler->Now();
            const AdInfo info = Info("");
            Emit("loaded",
                 [this, alive, info] {
                     if (*alive) CallAdHandler(events.loaded, info);
                 },
                 {{"format", format_}});
            return;
        }
        const AdError error{online ? "No fill" : "No internet connection",
                            online ? "no fill" : "network unreachable"};
        Emit("loadFailed",
             [this, alive, error] {
                 if (*alive) CallAdHandler(events.loadFailed, error);
             },
             {{"format", format_}, {"error", error.message}});
    });
}

void FullScreenAdUnit::Show(const std::string& placement) {
    runtime_.Log(network_, "call", "Show",
                 {{"unit", unitId_}, {"format", format_}, {"placement", placement}});
    const AdInfo info = Info(placement);
    // A granted reward skips the random display failure but still needs a loaded ad.
    const bool granted = format_ == "rewarded" && runtime_.GrantRewards();
    if (!ready_ || (!granted && runtime_.random.Value() < settings_.showFailureRate)) {
        // The texts depend on ready_, so they are built before it is cleared. A failed display
        // also uses up the ad, and the next Show needs a new load.
        const AdError error{ready_ ? "Display failed" : "Ad not ready",
                            ready_ ? "display failed" : "not loaded"};
        ready_ = false;
        Emit("displayFailed",
             [this, alive = alive_, error, info] {
                 if (*alive) CallAdHandler(events.displayFailed, error, info);
             },
             {{"placement", placement}, {"error", error.message}});
        return;
    }
    // One load allows one show.
    ready_ = false;
    // The game is paused before the displayed event goes out; the resume is queued by the closed
    // lambda below.
    runtime_.PauseApp(true);
    Emit("displayed",
         [this, alive = alive_, info] {
             if (*alive) CallAdHandler(events.displayed, info);
         },
         {{"placement", placement}});
    Emit("revenuePaid",
         [this, alive = alive_, info] {
             if (*alive) CallAdHandler(events.revenuePaid, info);
         },
         {{"placement", placement}, {"revenue", info.revenue}, {"networkName", info.networkName}});

    auto rewarded = [this, alive = alive_, info, placement] {
        // The countdown event is wired for all formats, so the format check keeps interstitial and
        // app-open ads from giving a reward. The flag is tested first because format_ belongs to
        // the unit.
        if (!*alive || format_ != "rewarded") return;
        Emit("rewardReceived",
             [this, alive, info] {
                 if (*alive) CallAdHandler(events.rewardReceived, info);
             },
             {{"placement", placement}});
    };
    auto closed = [this, alive = alive_, info, placement] {
        if (!*alive) return;
        Emit("hidden",
             [this, alive, info] {
                 if (*alive) CallAdHandler(events.hidden, info);
             },
             {{"placement", placement}});
        // The resume follows the close callback, as the activity comes back after the ad's window goes.
        runtime_.Deliver([this, alive] {
            PostToMainThread([this, alive] {
                if (*alive) runtime_.PauseApp(false);
            });
        });
    };
    HouseAdEvents houseEvents;
    houseEvents.clicked = [this, alive = alive_, info, placement] {
        if (*alive)
            Emit("clicked",
                 [this, alive, info] {
                     if (*alive) CallAdHandler(events.clicked, info);
                 },
                 {{"placement", placement}});
    };
    houseEvents.countdownDone = rewarded;
    houseEvents.closed = closed;

    FullScreenAdPresenter* presenter = AdPresenters::FullScreen();
    // With houseAdSeconds at 5 and no presenter, reward and close come five seconds after the
    // show; when granted they are scheduled with no delay, even if a presenter exists. The reward
    // is emitted before the close, so a hidden handler can tell whether it was earned.
    if (granted || !presenter) {
        // No view (tests, tools) or a granted reward: the ad plays out by itself.
        runtime_.scheduler->After(granted ? 0.0 : settings_.houseAdSeconds, [rewarded, closed] {
            rewarded();
            closed();
        });
        return;
    }
    presenter->Present({format_, placement, settings_.networkName, settings_.houseAdSeconds},
                       std::move(houseEvents));
}

}  // namespace tt
