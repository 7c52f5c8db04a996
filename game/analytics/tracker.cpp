/*
 * Sends events and user properties to the analytics service behind one static flag.
 * TrackerController::Start requests the dependency check, and its callback raises the flag through
 * SetReady, which fires OnReady. The send methods test the flag on each call. WhenReadyOrAfter
 * joins that signal with a timer, so whichever comes first runs the action.
 */
#include "game/analytics/tracker.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/services/real_time_scheduler.h"

namespace game {

namespace {
constexpr const char* NONE = "NONE";
}

void Tracker::SetReady(bool isReady) {
    // Only a change from false to true counts: a repeated true fires nothing, while false followed
    // by true fires again. The flag is stored before the call so that callbacks can already send.
    const bool becameReady = isReady && !ready;
    ready = isReady;
    if (becameReady) OnReady.Invoke();
}

// The key of the first kept value is discarded. Values "level_status", "NONE", "3" give event
// level_status with one parameter, "3" under its own key; if nothing is kept, nothing is sent.
void Tracker::LogProperties(const Analytics::Properties& properties) {
    if (!ready) return;
    std::string eventName;
    std::vector<tt::AnalyticsParameter> parameters;
    for (const auto& [name, value] : properties) {
        if (value.empty() || value == NONE) continue;
        if (eventName.empty()) {
            eventName = value;
            continue;
        }
        parameters.push_back({name, value});
    }
    if (eventName.empty()) return;
    tt::AnalyticsService::Instance().LogEvent(eventName, parameters);
}

void Tracker::LogEventParameters(const std::string& name,
                                 const std::vector<tt::AnalyticsParameter>& parameters) {
    if (ready) tt::AnalyticsService::Instance().LogEvent(name, parameters);
}

void Tracker::SetUserProperties(const Analytics::USER_PROPERTIES& record) {
    if (!ready) return;
    const Analytics::Properties properties = record.ToProperties();
    // The first record entry supplies the property name and the second its value, both unfiltered;
    // the record must yield at least two entries because the indexing is unchecked.
    tt::AnalyticsService::Instance().SetUserProperty(properties[0].second, properties[1].second);
}

void Tracker::LogEventML(const std::string& name) {
    if (ready) tt::AnalyticsService::Instance().LogEvent(name);
}

void Tracker::WhenReadyOrAfter(double fallbackSeconds, std::function<void()> action) {
    if (ready) {
        action();
        return;
    }
    // Shared by the ready callback and the timer, so the first to run empties it for both.
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    auto runOnce = [pending] {
        if (!*pending) return;
        // Moved out and cleared before the call, so an action that triggers OnReady again cannot
        // run twice. A moved-from std::function has no guaranteed state, hence the explicit null.
        auto run = std::move(*pending);
        *pending = nullptr;
        run();
    };
    // The callback needs its own id to unsubscribe, but the id exists only after Add returns; the
    // shared slot is filled then.
    auto subscription = std::make_shared<CallbackId>();
    *subscription = OnReady.Add([runOnce, subscription] {
        runOnce();
        OnReady.Remove(*subscription);
    });
    // The timer is not cancelled when readiness comes first: it then finds the flag set and the
    // action empty, and does nothing visible.
    tt::RealTimeScheduler::Main().After(fallbackSeconds, [runOnce, subscription] {
        if (!IsReady()) tt::log::Warn("Analytics not ready after waiting: start-up goes on without it");
        runOnce();
        OnReady.Remove(*subscription);
    });
}

void TrackerController::Start() {
    tt::AnalyticsService::Instance().CheckAndFixDependencies([](tt::DependencyStatus status) {
        if (status == tt::DependencyStatus::Available) {
            Tracker::SetReady(true);
            return;
        }
        // The flag is left as it was, so waiting start-up code goes on through the timer.
        tt::log::Error("Could not resolve all analytics dependencies: UnavailableOther");
    });
}

}  // namespace game
