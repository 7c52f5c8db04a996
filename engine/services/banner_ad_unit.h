// One banner view of a local network: a strip at the bottom of the screen. A load answers after the
// format's latency; the first show after each load pays one impression (a banner hidden all along pays
// nothing). A collapsible banner opens large and reports full-screen content opened, and closed when
// the player folds it. A click leaves the game for a moment (pause, then resume).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/ad_runtime.h"
#include "engine/services/ad_settings.h"
#include "engine/services/ad_types.h"

namespace tt {

class BannerAdUnit {
public:
    struct Events {
        std::function<void(const AdInfo&)> loaded;
        std::function<void(const AdError&)> loadFailed;
        std::function<void(const AdInfo&)> revenuePaid;
        std::function<void(const AdInfo&)> clicked;
        std::function<void()> fullScreenOpened;
        std::function<void()> fullScreenClosed;
    };

    BannerAdUnit(std::string network, std::string unitId, AdFormatSettings settings, AdRuntime& runtime,
                 AdFormatSettings collapsibleSettings = {});
    ~BannerAdUnit();

    void Load(bool collapsible);
    void Show();
    void Hide();
    void Destroy();
    bool IsLoaded() const { return loaded_; }
    bool IsShown() const { return shown_; }

    Events events;

private:
    const AdFormatSettings& Current() const { return collapsible_ ? collapsibleSettings_ : settings_; }
    AdInfo Info() const;
    void Emit(const char* name, std::function<void()> call, nlohmann::json fields = nlohmann::json::object());

    std::string network_, unitId_;
    AdFormatSettings settings_, collapsibleSettings_;
    AdRuntime& runtime_;
    size_t nextOutcome_ = 0;
    bool collapsible_ = false;
    bool loaded_ = false;
    bool shown_ = false;
    bool paid_ = false;
    uint64_t generation_ = 0;  // a destroy or reload makes older answers stale
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace tt
