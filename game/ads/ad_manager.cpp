/*
 * Runs interstitial and rewarded ads through one mediation network. Initialize starts the SDK,
 * whose callback installs the event handlers and starts the loads; each show then parks the
 * caller's actions in member slots, and the network's events take them out again. After a show
 * ends or fails the next ad is loaded. The interval gate holds back interstitials only, though a
 * received reward also restarts its wait. Each show request blocks the second channel's app-open
 * ad first, and the path that ends the request has to lift that block.
 */
#include "game/ads/ad_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ads_manager_admob.h"
#include "game/ads/revenue_accounting.h"
#include "game/analytics/app_event_tracker.h"
#include "game/analytics/attribution.h"
#include "game/core/remote_config_control.h"
#include "game/core/user_data.h"

namespace game {

namespace {
// Not an owner. The manager constructed last is the one Instance returns.
AdManager* instance = nullptr;
const std::string INTER_UNIT(ad_constants::InterstitialAdUnitId);
const std::string REWARDED_UNIT(ad_constants::RewardedAdUnitId);
const std::string BANNER_UNIT(ad_constants::BannerAdUnitId);
constexpr AdPlatform PLATFORM = AdPlatform::Mediation;

// The slot is emptied before the action runs, so an action that requests another ad can fill it
// again without losing the new entry. An empty slot does nothing.
void Run(AdManager::Action& slot) {
    if (auto action = std::exchange(slot, nullptr)) action();
}
}  // namespace

AdManager::AdManager(tt::MediationNetwork& network, tt::RealTimeScheduler& scheduler)
    : network_(network), scheduler_(scheduler), gate_(scheduler) {
    instance = this;
    UserData::Current();
}

// Delayed tasks hold their own reference to this flag, so they can still read it after the manager
// is gone and return before touching a member.
AdManager::~AdManager() {
    *alive_ = false;
    // If a newer manager has already taken the pointer, it stays registered.
    if (instance == this) instance = nullptr;
}

AdManager* AdManager::Instance() {
    return instance;
}

void AdManager::Initialize() {
    network_.SetSdkKey(std::string(ad_constants::MaxSdkKey));
    network_.InitializeSdk([this, alive = alive_] {
        if (!*alive) return;
        tt::log::Info("Mediation SDK initialized");
        SetUpInterstitials();
        SetUpRewarded();
    });
    // Counted from this call and not from the SDK's callback, so a slow start-up does not lengthen
    // the first wait.
    gate_.CloseFor(START_DELAY_SECONDS);
}

void AdManager::StartIntervalWait() {
    // The interval is read at each call, so a changed remote value applies from the next wait on.
    gate_.CloseFor(RemoteConfigControl::interstitialAds_Interval);
}

void AdManager::SetAdsInterval() {
    StartIntervalWait();
}

bool AdManager::CanShowIntertialAd() const {
    return gate_.IsOpen() && network_.IsInterstitialReady(INTER_UNIT);
}

void AdManager::BlockAppOpen() {
    // The second channel may not exist, in which case there is nothing to block.
    if (AdsManagerAdmob* second = AdsManagerAdmob::Instance()) {
        second->BlockAppOpenAd();
        tt::log::Info(
            "------------------------------------------- AdsManagerAdmob.instance.blockAppOpenAd = True ");
    }
}

void AdManager::UnlockAppOpen(float seconds) {
    if (AdsManagerAdmob* second = AdsManagerAdmob::Instance()) second->UnlockAppOpenAd(seconds);
}

// Interstitials.

void AdManager::SetUpInterstitials() {
    auto& e = network_.interstitialEvents;
    e.loaded = [this](const tt::AdInfo& info) {
        // A successful load resets the count, so the next failure starts again from the first
        // retry delay.
        interstitialRetryAttempt = 0;
        AppEventTracker::PushEvent_Ad_Load_Success(AdFormat::inter, PLATFORM, info.networkName, INTER_UNIT);
    };
    e.loadFailed = [this](const tt::AdError& error) {
        ++interstitialRetryAttempt;
        // The count is raised first, so the first failure asks for the delay of attempt 1.
        scheduler_.After(MediationRetryDelay(interstitialRetryAttempt), [this, alive = alive_] {
            if (*alive) LoadInterstitial();
        });
        AppEventTracker::PushEvent_Ad_Load_Fail(AdFormat::inter, PLATFORM, error.mediatedNetworkErrorMessage,
                                                error.message);
    };
    e.displayed = [this](const tt::AdInfo& info) {
        // Success means the ad appeared, not that it was closed. The closed action stays in its
        // slot until the hidden event.
        Run(interstitialAdSucceededEvent);
        // Raised before it is reported, so the first impression is sent as 1.
        const int n = ++UserData::Current().adsData.interstitialImpression;
        AppEventTracker::PushEvent_Feature_ForceAds(n);
        Attribution::TrackInterstitialImpression(n);
        AppEventTracker::PushEvent_Ad_Show_Success(AdFormat::inter, PLATFORM, info.networkName,
                                                   forceAdPlacement, INTER_UNIT);
    };
    e.displayFailed = [this](const tt::AdError& error, const tt::AdInfo& info) {
        // Cleared before the actions run, so an action that requests another ad does not find this
        // one still marked as showing.
        interstitialShowing_ = false;
        // Both actions run, failed before closed, so a caller that only waits for the close
        // continues as well.
        Run(interstitialAdFailedEvent);
        Run(interstitialAdClosedEvent);
        gate_.EndShow(RemoteConfigControl::interstitialAds_Interval);
        AppEventTracker::PushEvent_Ad_Show_Fail(AdFormat::inter, PLATFORM, info.networkName, forceAdPlacement,
                                                INTER_UNIT, error.mediatedNetworkErrorMessage, error.message);
        UnlockAppOpen(5.0f);
        LoadInterstitial();
    };
    e.hidden = [this](const tt::AdInfo&) {
        interstitialShowing_ = false;
        UnlockAppOpen(5.0f);
        tt::log::Info(
            "-------------------------------------------AdsManagerAdmob.instance.UnlockAppOpenAd(5)");
        gate_.EndShow(RemoteConfigControl::interstitialAds_Interval);
        LoadInterstitial();
        // The closed action comes last, after the gate, the unlock and the next load, so whatever
        // it starts meets the state left by the finished show.
        Run(interstitialAdClosedEvent);
    };
    e.clicked = [this](const tt::AdInfo& info) {
        AppEventTracker::PushEvent_Ad_Click(AdFormat::inter, PLATFORM, info.networkName, forceAdPlacement,
                                            INTER_UNIT);
    };
    e.revenuePaid = [](const tt::AdInfo& info) { ReportMediationRevenue(info); };
    scheduler_.After(1.0, [this, alive = alive_] {
        if (*alive) LoadInterstitial();
    });
}

void AdManager::LoadInterstitial() {
    // Returning here also skips the request event, which keeps the analytics to loads that were
    // really asked for.
    if (!network_.IsInitialized()) return;
    network_.LoadInterstitial(INTER_UNIT);
    AppEventTracker::PushEvent_Ad_Request(AdFormat::inter, PLATFORM);
}

void AdManager::ShowInterstitialAd(const std::string& position, Action closedEvent, Action succeededEvent,
                                   Action failedEvent) {
    // Stored as a member because the show, click and failure events arrive later and report it.
    forceAdPlacement = position;
    BlockAppOpen();
    // There are three outcomes. With the gate closed, as in the first 10 seconds after Initialize,
    // or the SDK not ready, only closedEvent runs. With the gate open but no ad loaded,
    // failedEvent and then closedEvent run and a not-ready event is sent. Otherwise the ad is
    // shown and the actions wait in their slots.
    if (gate_.IsOpen() && network_.IsInitialized()) {
        if (network_.IsInterstitialReady(INTER_UNIT)) {
            gate_.BeginShow();
            interstitialShowing_ = true;
            // The slots are filled before the network call, so an event raised during that call
            // already finds them.
            interstitialAdClosedEvent = std::move(closedEvent);
            interstitialAdSucceededEvent = std::move(succeededEvent);
            interstitialAdFailedEvent = std::move(failedEvent);
            network_.ShowInterstitial(INTER_UNIT, position);
            return;
        }
        if (failedEvent) failedEvent();
        if (closedEvent) closedEvent();
        AppEventTracker::PushEvent_Ad_Not_Ready(AdFormat::inter, PLATFORM, position);
    } else if (closedEvent) {
        closedEvent();
    }
    // Nothing is on screen: the app-open block set above must not outlive this request.
    if (!interstitialShowing_ && !rewardedShowing_) UnlockAppOpen(0.0f);
}

// Rewarded ads.

void AdManager::SetUpRewarded() {
    auto& e = network_.rewardedEvents;
    e.loaded = [this](const tt::AdInfo& info) {
        rewardedRetryAttempt = 0;
        AppEventTracker::PushEvent_Ad_Load_Success(AdFormat::reward_ads, PLATFORM, info.networkName,
                                                   REWARDED_UNIT);
    };
    e.loadFailed = [this](const tt::AdError& error) {
        ++rewardedRetryAttempt;
        scheduler_.After(MediationRetryDelay(rewardedRetryAttempt), [this, alive = alive_] {
            if (*alive) LoadRewardedAd();
        });
        AppEventTracker::PushEvent_Ad_Load_Fail(AdFormat::reward_ads, PLATFORM,
                                                error.mediatedNetworkErrorMessage, error.message);
    };
    e.displayed = [this](const tt::AdInfo& info) {
        const int n = ++UserData::Current().adsData.rewardedImpression;
        Attribution::TrackRewardedImpression(n);
        AppEventTracker::PushEvent_Feature_RewardedAds(n);
        AppEventTracker::PushEvent_Ad_Show_Success(AdFormat::reward_ads, PLATFORM, info.networkName,
                                                   rewardedAdPlacement, REWARDED_UNIT);
    };
    e.displayFailed = [this](const tt::AdError& error, const tt::AdInfo& info) {
        rewardedShowing_ = false;
        AppEventTracker::PushEvent_Ad_Show_Fail(AdFormat::reward_ads, PLATFORM, info.networkName,
                                                rewardedAdPlacement, REWARDED_UNIT,
                                                error.mediatedNetworkErrorMessage, error.message);
        // The request still ends in an outcome: the player is told the reward did not come.
        FinishRewarded(false);
        UnlockAppOpen(5.0f);
        LoadRewardedAd();
    };
    // The interval wait is not started here but on the reward, so a rewarded ad closed early
    // leaves the gate as it was.
    e.hidden = [this](const tt::AdInfo&) {
        rewardedShowing_ = false;
        UnlockAppOpen(5.0f);
        tt::log::Info(
            "-------------------------------------------AdsManagerAdmob.instance.UnlockAppOpenAd(5) ");
        // Closed before the reward: the request fails (the reward, if any, has already taken the slot).
        FinishRewarded(false);
        LoadRewardedAd();
    };
    e.rewardReceived = [this](const tt::AdInfo&) {
        // The slots are taken now so a repeated callback or the close cannot end the request again.
        Action succeeded = std::exchange(rewardedAdSucceededEvent, nullptr);
        rewardedAdFailedEvent = nullptr;
        // The action travels inside the task, so a new request made during the 0.25 second delay
        // cannot replace it.
        scheduler_.After(REWARD_DELAY_SECONDS, [alive = alive_, succeeded = std::move(succeeded)] {
            if (!*alive) return;
            if (succeeded) succeeded();
            // The grant is on disk at once, not only at the next pause.
            UserData::Save();
        });
        // Runs at once, without the delay above, so an interstitial does not follow directly on a
        // rewarded ad.
        StartIntervalWait();
    };
    e.clicked = [this](const tt::AdInfo& info) {
        AppEventTracker::PushEvent_Ad_Click(AdFormat::reward_ads, PLATFORM, info.networkName,
                                            rewardedAdPlacement, REWARDED_UNIT);
    };
    e.revenuePaid = [](const tt::AdInfo& info) { ReportMediationRevenue(info); };
    LoadRewardedAd();
}

void AdManager::LoadRewardedAd() {
    if (!network_.IsInitialized()) return;
    network_.LoadRewardedAd(REWARDED_UNIT);
    AppEventTracker::PushEvent_Ad_Request(AdFormat::reward_ads, PLATFORM);
}

// Both slots are emptied before either action runs, so the action may start a new request. When
// the hidden event follows a reward, it finds both empty and reports no failure.
void AdManager::FinishRewarded(bool granted) {
    Action succeeded = std::exchange(rewardedAdSucceededEvent, nullptr);
    Action failed = std::exchange(rewardedAdFailedEvent, nullptr);
    if (granted && succeeded) succeeded();
    if (!granted && failed) failed();
}

void AdManager::ShowRewardedAd(const std::string& position, Action succeededEvent, Action failedEvent) {
    rewardedAdPlacement = position;
    BlockAppOpen();
    // The gate is not asked: a rewarded ad can be shown during the interval wait.
    if (network_.IsInitialized() && network_.IsRewardedAdReady(REWARDED_UNIT)) {
        // A request still pending from an earlier show ends as failed before the new one takes the slots.
        FinishRewarded(false);
        rewardedShowing_ = true;
        rewardedAdSucceededEvent = std::move(succeededEvent);
        rewardedAdFailedEvent = std::move(failedEvent);
        network_.ShowRewardedAd(REWARDED_UNIT, position);
        return;
    }
    AppEventTracker::PushEvent_Ad_Not_Ready(AdFormat::reward_ads, PLATFORM, position);
    if (failedEvent) failedEvent();
    // If another ad is still on screen, the block is left for that ad's own end to lift.
    if (!interstitialShowing_ && !rewardedShowing_) UnlockAppOpen(0.0f);
}

// This channel's banner (the game's flow uses the second channel's).

void AdManager::InitializeBannerAds() {
    scheduler_.After(5.0, [this, alive = alive_] {
        if (!*alive) return;
        network_.CreateBanner(BANNER_UNIT);
        bannerCreated_ = true;
        // Applies the latest wish. If ShowBanner is called 2 seconds into the 5 second wait, it
        // only sets bannerVisible, and the banner appears once it is created here.
        SetBannerVisibility(bannerVisible);
    });
}

void AdManager::SetBannerVisibility(bool visible) {
    // Stored even while there is no banner, because the delayed creation reads it.
    bannerVisible = visible;
    if (!bannerCreated_) return;
    if (visible)
        network_.ShowBanner(BANNER_UNIT);
    else
        network_.HideBanner(BANNER_UNIT);
}

void AdManager::ShowBanner() {
    SetBannerVisibility(true);
}
void AdManager::HideBanner() {
    SetBannerVisibility(false);
}

}  // namespace game
