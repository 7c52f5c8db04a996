// How the local ad networks put their ads on screen. The game installs views (a house ad drawn over
// everything, a banner strip at the bottom); without one a full-screen ad closes by itself after its
// countdown and a banner is only logged, so tests and tools need no UI.
#pragma once

#include <functional>
#include <string>

namespace tt {

struct HouseAdRequest {
    std::string format;  // "interstitial", "rewarded", "app_open"
    std::string placement;
    std::string networkName;
    double countdownSeconds = 5.0;  // the close button appears after it
};

struct HouseAdEvents {
    std::function<void()> clicked;
    std::function<void()> countdownDone;  // the rewarded ad has been watched to the end
    std::function<void()> closed;
};

class FullScreenAdPresenter {
public:
    virtual ~FullScreenAdPresenter() = default;
    virtual void Present(const HouseAdRequest& request, HouseAdEvents events) = 0;
};

struct BannerLook {
    std::string networkName;
    bool collapsible = false;  // opens large with a fold button
};

struct BannerEvents {
    std::function<void()> clicked;
    std::function<void()> collapsed;  // the large collapsible banner was folded
};

class BannerPresenter {
public:
    virtual ~BannerPresenter() = default;
    virtual void ShowBanner(const BannerLook& look, BannerEvents events) = 0;
    virtual void HideBanner() = 0;
};

// The views in use (not owned; null: none).
class AdPresenters {
public:
    static void SetFullScreen(FullScreenAdPresenter* presenter);
    static FullScreenAdPresenter* FullScreen();
    static void SetBanner(BannerPresenter* presenter);
    static BannerPresenter* Banner();
};

}  // namespace tt
