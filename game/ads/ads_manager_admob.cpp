/*
 * Runs app-open ads and the bottom banner on one network. Each kind follows a cycle of load,
 * events and reload, with failed loads retried through the scheduler. Network callbacks hop to the
 * main thread through the posted queue, and the shared alive_ flag cancels posted work and timers
 * once the channel is destroyed. Showing an app-open ad depends on a block flag, a block deadline,
 * the ad's age and its readiness. The banner's collapsible state is static, so it is shared with
 * callers that have no channel at hand.
 */
#include "game/ads/ads_manager_admob.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/main_thread_queue.h"
#include "engine/ui/toast.h"
#include "game/ads/ad_constants.h"
#include "game/ads/interval_gate.h"
#include "game/ads/revenue_accounting.h"
#include "game/analytics/app_event_tracker.h"
#include "game/analytics/attribution.h"
#include "game/core/remote_config_control.h"
#include "game/core/user_data.h"

namespace game {

namespace {
AdsManagerAdmob* instance = nullptr;
const std::string OPEN_UNIT(ad_constants::ad_id_openapp);
const std::string BANNER_UNIT(ad_constants::ad_id_banner);
constexpr AdPlatform PLATFORM = AdPlatform::SecondNetwork;

long long Micros(double dollars) {
    // Adding a half before truncation rounds non-negative amounts to the nearest micro: 0.0000016
    // dollars becomes 1.6, then 2.1, and gives 2.
    return static_cast<long long>(dollars * 1000000.0 + 0.5);
}
}  // namespace

AdsManagerAdmob::AdsManagerAdmob(tt::SecondAdNetwork& network, tt::RealTimeScheduler& scheduler)
    : network_(network), scheduler_(scheduler) {
    instance = this;
    // The class-wide banner state describes this channel's banner, which has none yet.
    IsLoadBannerCollapse = false;
    IsShowingBannerCollapse = false;
}

AdsManagerAdmob::~AdsManagerAdmob() {
    *alive_ = false;
    // With two channels alive, the newer one holds the pointer, and the older one's destruction
    // must not clear it.
    if (instance == this) instance = nullptr;
}

AdsManagerAdmob* AdsManagerAdmob::Instance() {
    return instance;
}

void AdsManagerAdmob::OnMain(std::function<void()> work) {
    // The flag is copied into the posted task and tested when that task runs. OnMain itself reads
    // alive_ through the object, so the channel must still exist when a network callback arrives;
    // the flag covers only the wait in the queue.
    tt::PostToMainThread([alive = alive_, work = std::move(work)] {
        if (*alive) work();
    });
}

void AdsManagerAdmob::Initialize() {
    network_.Initialize([this] {
        OnMain([this] {
            tt::log::Info("Ad network initialized");
            LoadAppOpenAd();
            LoadBannerAd(false);
            // The interval starts closed and opens one second after initialization has been
            // handled on the main thread.
            doneAdInterval = false;
            scheduler_.After(1.0, [this, alive = alive_] {
                if (*alive) doneAdInterval = true;
            });
        });
    });
}

// App-open ads.

void AdsManagerAdmob::LoadAppOpenAd() {
    AppEventTracker::PushEvent_Ad_Request(AdFormat::open_ads, PLATFORM);
    // The alive flag is captured before the request goes out, so a late answer can be dropped
    // without touching the channel. The posted task holds its own reference to the ad, which keeps
    // it alive until the main thread takes it over.
    network_.LoadAppOpenAd(OPEN_UNIT,
                           [this, alive = alive_](std::shared_ptr<tt::SecondAdNetwork::AppOpenAd> ad,
                                                  std::optional<tt::AdError> error) {
                               tt::PostToMainThread([this, alive, ad, error] {
                                   if (!*alive) return;
                                   if (ad)
                                       OnAppOpenLoaded(ad);
                                   else
                                       OnAppOpenLoadFailed(error.value_or(tt::AdError{"unknown", ""}));
                               });
                           });
}

void AdsManagerAdmob::OnAppOpenLoaded(std::shared_ptr<tt::SecondAdNetwork::AppOpenAd> ad) {
    appOpenAd_ = std::move(ad);
    // Age is counted from this moment on the main thread, not from when the request was sent.
    appOpenAdLoadTime_ = scheduler_.Now();
    SubscribeAppOpenEvents(*appOpenAd_);
    AppEventTracker::PushEvent_Ad_Load_Success(AdFormat::open_ads, PLATFORM, "", OPEN_UNIT);
}

void AdsManagerAdmob::OnAppOpenLoadFailed(const tt::AdError& error) {
    AppEventTracker::PushEvent_Ad_Load_Fail(AdFormat::open_ads, PLATFORM, error.message,
                                            error.mediatedNetworkErrorMessage);
    // The counter goes up before the delay is computed, so the first failure asks for the delay of
    // attempt 1.
    ++appOpenRetryAttemp;
    scheduler_.After(NetworkRetryDelay(appOpenRetryAttemp), [this, alive = alive_] {
        if (*alive) LoadAppOpenAd();
    });
}

void AdsManagerAdmob::DestroyAppOpenAd() {
    if (appOpenAd_) appOpenAd_->Discard();
    appOpenAd_.reset();
}

void AdsManagerAdmob::SubscribeAppOpenEvents(tt::SecondAdNetwork::AppOpenAd& ad) {
    ad.events.displayed = [this](const tt::AdInfo&) {
        OnMain([this] {
            isShowingAppOpenAds = true;
            UpdateBannerVisibility();
            AppEventTracker::PushEvent_Ad_Show_Success(AdFormat::open_ads, PLATFORM, "", openAdPosition,
                                                       OPEN_UNIT);
        });
    };
    ad.events.hidden = [this](const tt::AdInfo&) {
        // The flag covers the gap until the posted step runs; UnlockAppOpenAd then replaces it
        // with a deadline five seconds ahead. If that step runs at 100.0, app-open ads stay
        // blocked until 105.0 unless something extends the block.
        blocked_ = true;  // at once, on the network's thread
        OnMain([this] {
            DestroyAppOpenAd();
            isShowingAppOpenAds = false;
            LoadAppOpenAd();
            UnlockAppOpenAd(5.0f);
            UpdateBannerVisibility();
            // The stored action is taken out before it runs, so it may request another app-open ad
            // and store a new action without having it erased here.
            if (auto done = std::exchange(OnAppOpenAdClosed, nullptr)) done();
        });
    };
    ad.events.displayFailed = [this](const tt::AdError&, const tt::AdInfo&) {
        OnMain([this] {
            DestroyAppOpenAd();
            LoadAppOpenAd();
            if (auto done = std::exchange(OnAppOpenAdClosed, nullptr)) done();
        });
    };
    ad.events.clicked = [this](const tt::AdInfo&) {
        OnMain([] {
            AppEventTracker::PushEvent_Ad_Click(AdFormat::open_ads, PLATFORM, "", openAdPosition, OPEN_UNIT);
        });
    };
    ad.events.revenuePaid = [this](const tt::AdInfo& info) {
        OnMain([info] { ReportNetworkRevenue(Micros(info.revenue), "ESTIMATED", "Open_Ad", OPEN_UNIT); });
    };
}

void AdsManagerAdmob::ShowAppOpenAd(Action actionDone, const std::string& position) {
    // The position is recorded even when no ad follows, and the show and click events report
    // whatever value is current when they are handled.
    openAdPosition = position;
    const bool blocked = blockAppOpenAd();
    tt::log::Info("-------------------------------Status blockAppOpenAd: {} {}", blocked ? "True" : "False",
                  position);
    // The limit is exclusive: an ad loaded at 100 is still fresh at 7299 but stale at 7300,
    // exactly 7200 seconds later.
    const bool fresh = appOpenAd_ && scheduler_.Now() - appOpenAdLoadTime_ < APP_OPEN_MAX_AGE_SECONDS;
    if (appOpenAd_ && !fresh) {
        // A stale ad is never shown: drop it and fetch a fresh one for next time.
        DestroyAppOpenAd();
        LoadAppOpenAd();
    }
    // The first-play placement is refused once any app-open ad has been started by this channel,
    // whatever its position was.
    const bool firstPlayAgain = position == "first_play_open_ad" && isAlreadyShownOpenAd;
    // A stale ad leaves fresh false even though a reload was just requested, so the test stops
    // before using the pointer that was reset above.
    if (!blocked && !isShowingAppOpenAds && fresh && !firstPlayAgain && appOpenAd_->IsReady()) {
        // The action is stored before Show, because the hidden and displayFailed events are what
        // run it. On the refused path it runs directly instead.
        OnAppOpenAdClosed = std::move(actionDone);
        isAlreadyShownOpenAd = true;
        appOpenAd_->Show(position);
        return;
    }
    if (actionDone) actionDone();
}

void AdsManagerAdmob::UnlockAppOpenAd(float delayTime) {
    // Taking the later deadline keeps an earlier, longer delay: a release of 5 seconds at 100 sets
    // 105, and a release of 0 seconds at 102 leaves it at 105. The deadline is not atomic, so this
    // belongs on the main thread.
    blockedUntil_ = std::max(blockedUntil_, scheduler_.Now() + delayTime);
    blocked_ = false;
    // This timer only logs. The release itself happens when blockAppOpenAd finds that the deadline
    // has passed.
    scheduler_.After(delayTime, [this, alive = alive_] {
        if (*alive && !blockAppOpenAd())
            tt::log::Info("-------------------------------blockAppOpenAd = false;");
    });
}

void AdsManagerAdmob::OnApplicationPause(bool paused) {
    if (paused) return;
    // A banner click sets this flag, so the return from the clicked page uses it up and shows no
    // app-open ad. The next resume is treated normally.
    if (isAdShowing) {
        isAdShowing = false;
        return;
    }
    if (IsCollasibleState()) LoadBannerAd(false);
    ShowAppOpenAd(nullptr, "pause_open_ad");
}

// Banners.

void AdsManagerAdmob::LoadBannerAd(bool showCollap) {
    if (bannerView_) {
        tt::log::Info("---------------------DestroyBannerAd");
        bannerView_->Destroy();
    }
    bannerView_ = network_.CreateBannerView(BANNER_UNIT);
    bannerImpressionCounted_ = false;
    SubscribeBannerEvents(*bannerView_);
    // A collapsible load uses up the interval when it is requested, not when it succeeds. With an
    // interval of 30 seconds, a request at 0 is collapsible, one at 10 falls back to ordinary, and
    // one after 30 can be collapsible again. A retry inside the interval therefore also loads an
    // ordinary banner.
    if (showCollap && doneBannerCollapAdInterval) {
        doneBannerCollapAdInterval = false;
        scheduler_.After(RemoteConfigControl::bannerCollapAd_Interval, [this, alive = alive_] {
            if (*alive) doneBannerCollapAdInterval = true;
        });
        IsLoadBannerCollapse = true;
    } else {
        IsLoadBannerCollapse = false;
    }
    bannerView_->Load(IsLoadBannerCollapse);
    AppEventTracker::PushEvent_Ad_Request(AdFormat::banner, PLATFORM);
}

void AdsManagerAdmob::SubscribeBannerEvents(tt::BannerAdUnit& banner) {
    // The address serves only for comparison with the current banner and is never dereferenced, so
    // it may outlast the banner.
    tt::BannerAdUnit* view = &banner;
    // A callback from a banner that was replaced meanwhile is dropped.
    auto current = [this, view] { return bannerView_.get() == view; };
    banner.events.loaded = [this, current](const tt::AdInfo&) {
        OnMain([this, current] {
            if (current()) OnBannerLoaded();
        });
    };
    banner.events.loadFailed = [this, current](const tt::AdError& error) {
        OnMain([this, current, error] {
            if (!current()) return;
            ++bannerRetryAttempt;
            scheduler_.After(NetworkRetryDelay(bannerRetryAttempt), [this, alive = alive_] {
                if (*alive) LoadBannerAd(IsLoadBannerCollapse);
            });
            tt::log::Info("---------------------OnBannerAdLoadFailed");
            AppEventTracker::PushEvent_Ad_Load_Fail(AdFormat::banner, PLATFORM, error.message, "");
        });
    };
    banner.events.fullScreenOpened = [this] {
        OnMain([] {
            tt::log::Info("---------------------BannerOnAdFullScreenContentOpened");
            // An ordinary banner can open full-screen content too, and only a collapsible load
            // counts as the large form.
            if (IsLoadBannerCollapse) IsShowingBannerCollapse = true;
        });
    };
    banner.events.fullScreenClosed = [this] {
        OnMain([this] {
            tt::log::Info("---------------------BannerOnAdFullScreenContentClosed");
            IsShowingBannerCollapse = false;
            LoadBannerAd(false);
        });
    };
    banner.events.clicked = [this](const tt::AdInfo&) {
        OnMain([this] {
            isAdShowing = true;
            AppEventTracker::PushEvent_Ad_Click(AdFormat::banner, PLATFORM, "", "bottom", BANNER_UNIT);
        });
    };
    banner.events.revenuePaid = [this](const tt::AdInfo& info) {
        OnMain([info] {
            ReportNetworkRevenue(Micros(info.revenue), "ESTIMATED", "Banner", BANNER_UNIT);
            tt::log::Info("---------------------BannerOnAdPaid");
        });
    };
}

void AdsManagerAdmob::OnBannerLoaded() {
    AppEventTracker::PushEvent_Ad_Load_Success(AdFormat::banner, PLATFORM, "", BANNER_UNIT);
    tt::log::Info("---------------------OnBannerAdLoaded");
    UpdateBannerVisibility();
}

void AdsManagerAdmob::UpdateBannerVisibility() {
    if (!bannerView_) return;
    // An unset predicate counts as loading finished, so the banner is held back only when a
    // predicate is installed and returns false.
    const bool loadingDone = !isFirstLoadingCompleted || isFirstLoadingCompleted();
    if (loadingDone && isShowingBannerAd) {
        tt::log::Info("---------------------ShowBanner");
        bannerView_->Show();
        // One impression per loaded banner, counted when it is actually on screen.
        if (bannerView_->IsShown() && !bannerImpressionCounted_) {
            bannerImpressionCounted_ = true;
            AppEventTracker::PushEvent_Ad_Show_Success(AdFormat::banner, PLATFORM, "", "bottom", BANNER_UNIT);
            // The total is raised in the user data first and the new value is reported, so a
            // stored 41 is sent as 42.
            const int count = ++UserData::Current().adsData.bannerImpresstion;
            Attribution::TrackBannerImpression(count);
        }
    } else {
        tt::log::Info("---------------------HideBanner");
        bannerView_->Hide();
    }
}

void AdsManagerAdmob::ShowBanner() {
    isShowingBannerAd = true;
    UpdateBannerVisibility();
}

void AdsManagerAdmob::HideBanner() {
    isShowingBannerAd = false;
    UpdateBannerVisibility();
}

void AdsManagerAdmob::ShowMessage(const std::string& msg) {
    if (toastSink) {
        tt::log::Info("Toast: {}", msg);
        toastSink(msg);
        return;
    }
    tt::Toast::Show(msg);
}

}  // namespace game
