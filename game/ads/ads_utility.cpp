/*
 * Routes ad requests from game code to the two channels and sees that completion actions still run
 * when a channel is absent. Interstitials and rewarded ads go to AdManager, while app-open ads,
 * banner loads and messages go to AdsManagerAdmob. An interstitial normally travels as a
 * ShowAdBreak post, and a counter of direct requests reveals whether that post was taken up.
 */
#include "game/ads/ads_utility.h"

#include <atomic>
#include <memory>

#include "engine/core/log.h"
#include "engine/ui/toast.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_manager_admob.h"
#include "game/ads/cool_ads_break.h"
#include "game/core/events.h"

namespace game {

namespace {
// Counts the interstitials asked for directly, so ShowInterstitial can tell whether anyone took up
// its ad-break post.
int directRequests = 0;
std::atomic<bool> grantRewards{false};

// Wraps an action so that it runs at most once, however many paths reach it.
AdsUtility::Action Once(AdsUtility::Action action) {
    // An empty action stays empty, so later null checks still work. Copies of the wrapper share
    // one slot, which is emptied before the call, so a second copy or a nested call finds nothing
    // to run.
    if (!action) return nullptr;
    auto slot = std::make_shared<AdsUtility::Action>(std::move(action));
    return [slot] {
        if (auto run = std::exchange(*slot, nullptr)) run();
    };
}

void Run(const AdsUtility::Action& action) {
    if (action) action();
}
}  // namespace

void AdsUtility::ShowInterstitial(const std::string& position, Action closeAction) {
    Action close = Once(std::move(closeAction));
    if (!CanShowIntertialAd() || CoolAdsBreak::IsBreakRunning()) {
        // Gate closed, nothing ready, or a break already on screen: the request completes without an ad.
        Run(close);
        return;
    }
    if (!CoolAdsBreak::Instance()) {
        tt::log::Info("No ad-break curtain: showing the interstitial directly");
        ShowInterstitialDirect(position, close);
        return;
    }
    // If the counter is 4 here and a listener goes straight to the interstitial, it becomes 5 and
    // the fallback is skipped. If it is still 4 and no break is running, the ad is requested
    // directly. This relies on listeners acting before Post returns.
    const int requestsBefore = directRequests;
    Post(ShowAdBreak{position, close});
    // Nobody took the post up (no hub listening): the interstitial still comes, and the caller goes on.
    if (!CoolAdsBreak::IsBreakRunning() && directRequests == requestsBefore)
        ShowInterstitialDirect(position, close);
}

void AdsUtility::ShowInterstitialDirect(const std::string& position, Action closeAction) {
    ++directRequests;
    Action close = Once(std::move(closeAction));
    if (AdManager* manager = AdManager::Instance()) {
        manager->ShowInterstitialAd(position, close, nullptr, nullptr);
        return;
    }
    Run(close);
}

void AdsUtility::ShowRewarded(const std::string& position, Action succeedAction, Action failAction) {
    Action succeed = Once(std::move(succeedAction));
    Action fail = Once(std::move(failAction));
    // This wrapper is never empty, so the toast appears even when the caller passed no fail
    // action.
    auto failed = [fail] {
        ShowMessage("fail to obtain rewards");
        Run(fail);
    };
    if (AdManager* manager = AdManager::Instance()) {
        manager->ShowRewardedAd(position, succeed, failed);
        return;
    }
    // No ad channel (tools, tests): the granting switch still pays.
    if (GrantRewards()) {
        Run(succeed);
        return;
    }
    failed();
}

bool AdsUtility::CanShowIntertialAd() {
    AdManager* manager = AdManager::Instance();
    return manager && manager->CanShowIntertialAd();
}

void AdsUtility::SetBannerVisible(bool visible) {
    // The flag and the second channel's banner are updated independently, so either channel may be
    // missing. IsBannerVisible reads only the flag and returns false without an AdManager.
    if (AdManager* manager = AdManager::Instance()) manager->bannerVisible = visible;
    if (AdsManagerAdmob* second = AdsManagerAdmob::Instance()) {
        if (visible)
            second->ShowBanner();
        else
            second->HideBanner();
    }
}

void AdsUtility::OnMenuScreenOpened() {
    if (AdsManagerAdmob* second = AdsManagerAdmob::Instance();
        second && !AdsManagerAdmob::IsCollasibleState())
        second->LoadBannerAd(true);
}

void AdsUtility::OnMenuScreenClosed() {
    if (AdsManagerAdmob* second = AdsManagerAdmob::Instance();
        second && AdsManagerAdmob::IsLoadBannerCollapseNotCompleted())
        second->LoadBannerAd(false);
}

void AdsUtility::OnPlayScreenEntered() {
    if (AdsManagerAdmob* second = AdsManagerAdmob::Instance(); second && AdsManagerAdmob::IsCollasibleState())
        second->LoadBannerAd(false);
}

bool AdsUtility::IsBannerVisible() {
    AdManager* manager = AdManager::Instance();
    return manager && manager->bannerVisible;
}

void AdsUtility::ShowAppOpenAd(Action actionDone, const std::string& position) {
    Action done = Once(std::move(actionDone));
    AdsManagerAdmob* second = AdsManagerAdmob::Instance();
    tt::log::Info("Ads: app-open requested at \"{}\"{}", position, second ? "" : " (no ad network)");
    if (second) {
        second->ShowAppOpenAd(done, position);
        return;
    }
    Run(done);
}

void AdsUtility::ShowMessage(const std::string& message) {
    if (AdsManagerAdmob* second = AdsManagerAdmob::Instance()) {
        second->ShowMessage(message);
        return;
    }
    tt::Toast::Show(message);
}

void AdsUtility::SetGrantRewards(bool grant) {
    grantRewards = grant;
}
bool AdsUtility::GrantRewards() {
    return grantRewards;
}

}  // namespace game
