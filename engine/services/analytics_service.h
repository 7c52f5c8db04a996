// The local analytics service: a dependency check that reports the service available (or not, with
// --analytics unavailable) after a short latency, events with named string or number parameters and
// user properties. Each event is one flushed line of "analytics.jsonl":
//   {"event": "level_status", "params": [["action_name", "_start"], ["level", "3"]]}
// and each user property {"user_property": "draw", "value": "1"}. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/services/json_lines_log.h"
#include "engine/services/real_time_scheduler.h"

namespace tt {

enum class DependencyStatus { Available, UnavailableOther };

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class AnalyticsService {
public:
    static AnalyticsService& Instance();

    void Configure(bool available, double readyLatency = 0.2,
                   RealTimeScheduler* scheduler = &RealTimeScheduler::Main());
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
    void SetUserProperty(const std::string& name, const std::string& value);

    JsonLinesLog& log() { return log_; }

private:
    bool available_ = true;
    double readyLatency_ = 0.2;
    RealTimeScheduler* scheduler_ = &RealTimeScheduler::Main();
    JsonLinesLog log_{"analytics.jsonl"};
};

// The local attribution service: milestone events by token and ad-revenue records, one line each in
// "attribution.jsonl". No device or advertising identifier is ever attached.
struct AttributionAdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string networkName;
    std::string adUnit;
    std::string placement;
};

class AttributionService {
public:
    static AttributionService& Instance();

    void TrackEvent(const std::string& token);
    void TrackAdRevenue(const AttributionAdRevenue& revenue);

    JsonLinesLog& log() { return log_; }

private:
    JsonLinesLog log_{"attribution.jsonl"};
};

}  // namespace tt
