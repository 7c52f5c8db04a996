// The second ad channel: app-open ads (from the second launch at "first_play_open_ad", and on every
// return to the game as "pause_open_ad") and the bottom banner, ordinary or collapsible. The network's
// callbacks arrive on its worker thread; their work is posted to the main thread. The only thing done
// on the worker is blocking app-open ads when a full-screen ad closes, so a resume racing the close
// cannot show one.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/banner_ad_unit.h"
#include "engine/services/real_time_scheduler.h"
#include "engine/services/second_ad_network.h"

namespace game {

class AdsManagerAdmob {
public:
    using Action = std::function<void()>;
    static constexpr double APP_OPEN_MAX_AGE_SECONDS = 2.0 * 3600.0;

    AdsManagerAdmob(tt::SecondAdNetwork& network, tt::RealTimeScheduler& scheduler);
    ~AdsManagerAdmob();
    // The live channel; null when none exists.
    static AdsManagerAdmob* Instance();

    void Initialize();
    void ShowAppOpenAd(Action actionDone, const std::string& position);
    // Blocks app-open ads now (every mediation show request does) until UnlockAppOpenAd.
    void BlockAppOpenAd() { blocked_ = true; }
    // Releases the block `delayTime` real seconds from now. Blocks overlap: a later request blocks
    // again, and releasing at once never cuts short the delay of an earlier release.
    void UnlockAppOpenAd(float delayTime);
    bool blockAppOpenAd() const { return blocked_ || scheduler_.Now() < blockedUntil_; }

    void LoadBannerAd(bool showCollap);
    static bool IsCollasibleState() { return IsShowingBannerCollapse || IsLoadBannerCollapse; }
    static bool IsLoadBannerCollapseNotCompleted() {
        return IsLoadBannerCollapse && !IsShowingBannerCollapse;
    }
    void ShowBanner();
    void HideBanner();
    void UpdateBannerVisibility();
    // A short on-screen message (the platform toast).
    void ShowMessage(const std::string& msg);
    // The application's pause callback (resume shows an app-open ad when the rules allow).
    void OnApplicationPause(bool paused);

    bool doneAdInterval = false;
    bool doneBannerCollapAdInterval = true;
    int bannerRetryAttempt = 0;
    int appOpenRetryAttemp = 0;
    bool isShowingBannerAd = true;
    bool isAdShowing = false;
    bool isAlreadyShownOpenAd = false;
    bool isShowingAppOpenAds = false;
    // Whether the first loading screen has finished (banners stay hidden until then); default: done.
    std::function<bool()> isFirstLoadingCompleted;
    // Where toasts go; none: the screen's toast (tt::Toast).
    std::function<void(const std::string&)> toastSink;

    static inline std::string openAdPosition;
    static inline bool IsLoadBannerCollapse = false;
    static inline bool IsShowingBannerCollapse = false;

    // Tests.
    bool HasAppOpenAd() const { return static_cast<bool>(appOpenAd_); }

private:
    void LoadAppOpenAd();
    void OnAppOpenLoaded(std::shared_ptr<tt::SecondAdNetwork::AppOpenAd> ad);
    void OnAppOpenLoadFailed(const tt::AdError& error);
    void DestroyAppOpenAd();
    void SubscribeAppOpenEvents(tt::SecondAdNetwork::AppOpenAd& ad);
    void SubscribeBannerEvents(tt::BannerAdUnit& banner);
    void OnBannerLoaded();
    // Runs `work` on the main thread, dropped if this channel is gone by then.
    void OnMain(std::function<void()> work);

    tt::SecondAdNetwork& network_;
    tt::RealTimeScheduler& scheduler_;
    std::shared_ptr<tt::SecondAdNetwork::AppOpenAd> appOpenAd_;
    double appOpenAdLoadTime_ = 0.0;
    std::unique_ptr<tt::BannerAdUnit> bannerView_;
    bool bannerImpressionCounted_ = false;
    Action OnAppOpenAdClosed;
    std::atomic<bool> blocked_{false};  // also set on the network's thread when an ad closes
    double blockedUntil_ = 0.0;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace game
