// The mediation channel: interstitials and rewarded ads with the interval gate, load retries with
// backoff, the analytics of every step and revenue accounting. Callbacks of the mediation network run
// on the main thread. Completion actions run exactly once: the pending actions are taken out of their
// slot when they run, so a repeated callback finds nothing to run.
#pragma once

#include <functional>
#include <string>

#include "engine/services/mediation_network.h"
#include "engine/services/real_time_scheduler.h"
#include "game/ads/interval_gate.h"

namespace game {

class AdManager {
public:
    using Action = std::function<void()>;
    static constexpr double START_DELAY_SECONDS = 10.0;
    static constexpr double REWARD_DELAY_SECONDS = 0.25;

    AdManager(tt::MediationNetwork& network, tt::RealTimeScheduler& scheduler);
    ~AdManager();
    // The live channel; null when none exists.
    static AdManager* Instance();

    void Initialize();
    void ShowInterstitialAd(const std::string& position, Action closedEvent, Action succeededEvent,
                            Action failedEvent);
    void ShowRewardedAd(const std::string& position, Action succeededEvent, Action failedEvent);
    bool CanShowIntertialAd() const;
    bool doneAdsInterval() const { return gate_.IsOpen(); }
    void SetAdsInterval();

    void InitializeBannerAds();
    void SetBannerVisibility(bool visible);
    void ShowBanner();
    void HideBanner();

    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool bannerVisible = false;
    std::string forceAdPlacement;
    std::string rewardedAdPlacement;

    // Tests.
    const IntervalGate& gate() const { return gate_; }

private:
    void SetUpInterstitials();
    void SetUpRewarded();
    void LoadInterstitial();
    void LoadRewardedAd();
    void StartIntervalWait();
    void BlockAppOpen();
    void UnlockAppOpen(float seconds);
    // The rewarded request's one outcome: success or failure, whichever comes first.
    void FinishRewarded(bool granted);

    tt::MediationNetwork& network_;
    tt::RealTimeScheduler& scheduler_;
    IntervalGate gate_;
    bool interstitialShowing_ = false;
    bool bannerCreated_ = false;
    Action interstitialAdClosedEvent;
    Action interstitialAdSucceededEvent;
    Action interstitialAdFailedEvent;
    Action rewardedAdSucceededEvent;
    Action rewardedAdFailedEvent;
    bool rewardedShowing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
