// The generic analytics sender. TrackerController (a scene object kept across scene loads) asks the
// analytics service to check its dependencies when it starts and marks the tracker ready when the
// service is available. Until then every send is dropped (nothing is queued).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/analytics_service.h"
#include "game/analytics/analytics_records.h"
#include "game/core/multicast_action.h"
#include "game/core/singleton_behaviour.h"

namespace game {

class Tracker {
public:
    // How long start-up waits for analytics before it goes on without it.
    static constexpr double READY_FALLBACK_SECONDS = 3.0;

    static inline MulticastAction<> OnReady;
    static bool IsReady() { return ready; }

    // A typed record: the first kept value names the event, the rest are its parameters in order.
    template <class Record>
    static void LogEvent(const Record& record) {
        LogProperties(record.ToProperties());
    }
    static void LogProperties(const Analytics::Properties& properties);
    // An event with fixed parameters (ad revenue), sent as given.
    static void LogEventParameters(const std::string& name,
                                   const std::vector<tt::AnalyticsParameter>& parameters);
    static void SetUserProperties(const Analytics::USER_PROPERTIES& record);
    // A milestone event without parameters.
    static void LogEventML(const std::string& name);

    // Runs `action` once: when the tracker is ready, or after `fallbackSeconds` of real time if it
    // never becomes ready, so start-up never hangs on analytics.
    static void WhenReadyOrAfter(double fallbackSeconds, std::function<void()> action);

    // TrackerController and tests.
    static void SetReady(bool isReady);

private:
    static inline bool ready = false;
};

class TrackerController : public SingletonBehaviour<TrackerController> {
public:
    bool enableLog = true;

    void Start() override;
};

}  // namespace game
