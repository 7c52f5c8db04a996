// One full-screen ad unit of a local network (interstitial, rewarded or app-open): a load answers after
// the format's latency (scripted outcomes first, then the fill rate; offline every load fails); a show
// pauses the game, displays, pays, puts the house ad on screen and resumes the game when it closes.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/ad_runtime.h"
#include "engine/services/ad_settings.h"
#include "engine/services/ad_types.h"

namespace tt {

class FullScreenAdUnit {
public:
    struct Events {
        std::function<void(const AdInfo&)> loaded;
        std::function<void(const AdError&)> loadFailed;
        std::function<void(const AdInfo&)> displayed;
        std::function<void(const AdError&, const AdInfo&)> displayFailed;
        std::function<void(const AdInfo&)> clicked;
        std::function<void(const AdInfo&)> revenuePaid;
        std::function<void(const AdInfo&)> rewardReceived;  // rewarded only
        std::function<void(const AdInfo&)> hidden;
    };

    // `format` is the presenter's ("interstitial", "rewarded", "app_open"); `adFormat` the SDK's.
    FullScreenAdUnit(std::string network, std::string format, std::string adFormat, std::string unitId,
                     AdFormatSettings settings, AdRuntime& runtime);
    ~FullScreenAdUnit();

    void Load();
    bool IsReady() const { return ready_; }
    // Real (scheduler) time of the last successful load.
    double loadedAt() const { return loadedAt_; }
    void Show(const std::string& placement);
    // Forgets a loaded ad (a destroyed app-open ad).
    void Discard() { ready_ = false; }

    Events events;

private:
    bool NextLoadSucceeds();
    AdInfo Info(const std::string& placement) const;
    void Emit(const char* name, std::function<void()> call, nlohmann::json fields = nlohmann::json::object());

    std::string network_, format_, adFormat_, unitId_;
    AdFormatSettings settings_;
    AdRuntime& runtime_;
    size_t nextOutcome_ = 0;
    bool loading_ = false;
    bool ready_ = false;
    double loadedAt_ = 0.0;
    // Timers and presenter callbacks check it so nothing reaches a unit that is gone.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace tt
