/*
 * Turns analytics and attribution calls into JSON lines, one appended for each call, in a separate
 * log for each service. Both services are single instances created on first use. The dependency
 * check only reports the configured availability after a delay; logging doesn't wait for it.
 */
#include "engine/services/analytics_service.h"

#include <nlohmann/json.hpp>

namespace tt {

AnalyticsService& AnalyticsService::Instance() {
    static AnalyticsService service;
    return service;
}

void AnalyticsService::Configure(bool available, double readyLatency, RealTimeScheduler* scheduler) {
    available_ = available;
    readyLatency_ = readyLatency;
    scheduler_ = scheduler;
}

void AnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    // The status is fixed now and captured by value, so a later Configure doesn't change an answer
    // already scheduled.
    const DependencyStatus status =
        available_ ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    scheduler_->After(readyLatency_, [status, onDone = std::move(onDone)] { onDone(status); });
}

void AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::json params = nlohmann::json::array();
    // An array of pairs keeps the parameters' order and repeated names, which a JSON object would
    // lose. Numbers stay numbers: "level" with 3.0 is stored as ["level", 3.0].
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& value) { params.push_back({p.name, value}); }, p.value);
    log_.Append({{"event", name}, {"params", params}});
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    log_.Append({{"user_property", name}, {"value", value}});
}

AttributionService& AttributionService::Instance() {
    static AttributionService service;
    return service;
}

void AttributionService::TrackEvent(const std::string& token) {
    log_.Append({{"event", token}});
}

void AttributionService::TrackAdRevenue(const AttributionAdRevenue& r) {
    log_.Append({{"adRevenue", r.source},
                 {"revenue", r.revenue},
                 {"currency", r.currency},
                 {"network", r.networkName},
                 {"adUnit", r.adUnit},
                 {"placement", r.placement}});
}

}  // namespace tt
