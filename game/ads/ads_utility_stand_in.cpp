// Stand-in ad facade until the local ad networks are wired: nothing is shown, every completion runs at
// once, and each call is logged with its placement.
#include <spdlog/spdlog.h>

#include <atomic>

#include "engine/ui/toast.h"
#include "game/ads/ads_utility.h"

namespace game {

namespace {
// Starts false, so rewarded requests fail until SetGrantRewards turns them on. It is atomic, so it
// may be set on one thread while another reads it.
std::atomic<bool> grantRewards{false};
std::atomic<bool> bannerVisible{false};

// Calling an empty std::function throws std::bad_function_call, so this check is what lets callers
// leave an action out.
void Run(const AdsUtility::Action& action) {
    if (action) action();
}
}  // namespace

void AdsUtility::ShowInterstitial(const std::string& position, Action closeAction) {
    spdlog::info("Ads: interstitial requested at \"{}\" (no ad network)", position);
    Run(closeAction);
}

void AdsUtility::ShowInterstitialDirect(const std::string& position, Action closeAction) {
    ShowInterstitial(position, std::move(closeAction));
}

// One of the two actions runs before this returns. On the failing path the toast is requested
// first, then failAction runs.
void AdsUtility::ShowRewarded(const std::string& position, Action succeedAction, Action failAction) {
    spdlog::info("Ads: rewarded requested at \"{}\" ({})", position, grantRewards ? "granted" : "no ad network");
    if (grantRewards) {
        Run(succeedAction);
        return;
    }
    ShowMessage("fail to obtain rewards");
    Run(failAction);
}

bool AdsUtility::CanShowIntertialAd() { return false; }

// Records the request and nothing else, so IsBannerVisible reports the last value passed here.
void AdsUtility::SetBannerVisible(bool visible) {
    bannerVisible = visible;
    spdlog::info("Ads: banner {}", visible ? "shown" : "hidden");
}

bool AdsUtility::IsBannerVisible() { return bannerVisible; }

void AdsUtility::ShowAppOpenAd(Action actionDone, const std::string& position) {
    spdlog::info("Ads: app-open requested at \"{}\" (no ad network)", position);
    Run(actionDone);
}

void AdsUtility::ShowMessage(const std::string& message) { tt::Toast::Show(message); }

void AdsUtility::SetGrantRewards(bool grant) { grantRewards = grant; }

}  // namespace game
