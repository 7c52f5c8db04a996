// What the local ad networks share: the real-time scheduler for latencies, the "ads.jsonl" log, the
// draws of fill and failure, reachability, how callbacks reach the game (inline on the main thread, or
// from a worker thread like the second network's SDK) and the pause/resume a real SDK causes when it
// covers the game.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/random.h"
#include "engine/services/json_lines_log.h"
#include "engine/services/real_time_scheduler.h"

namespace tt {

struct AdRuntime {
    RealTimeScheduler* scheduler = &RealTimeScheduler::Main();
    JsonLinesLog* log = nullptr;  // none: nothing is logged
    Random random{1};
    std::function<bool()> isReachable;                           // none: always reachable
    std::function<void(bool paused)> pauseApp;                   // none: nothing is sent
    std::function<void(std::function<void()>)> deliverCallback;  // none: inline
    std::function<bool()> grantRewards;         // every rewarded ad fills and pays at once; none: off
    std::function<std::string()> consentState;  // logged with every request; none: "unknown"

    bool GrantRewards() const { return grantRewards && grantRewards(); }
    bool Online() const { return !isReachable || isReachable(); }
    void Deliver(std::function<void()> callback) {
        if (deliverCallback)
            deliverCallback(std::move(callback));
        else
            callback();
    }
    void PauseApp(bool paused) {
        if (pauseApp) pauseApp(paused);
    }
    // One line in "ads.jsonl": {"t", "network", kind: name, ...fields}.
    void Log(const std::string& network, const char* kind, const std::string& name,
             nlohmann::json fields = nlohmann::json::object());
    // The privacy fields every ad request carries: never personalised, always child-directed.
    nlohmann::json RequestFields(const std::string& unit);
};

}  // namespace tt
