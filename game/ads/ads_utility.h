// The only ad entry point for game code. Placement names ("next_level", "draw_line_done", ...) identify
// where a request comes from; completion actions run exactly once, at once when no ad is shown.
#pragma once

#include <functional>
#include <string>

namespace game {

class AdsUtility {
public:
    using Action = std::function<void()>;

    // An interstitial behind the ad-break curtain when the interval gate is open and one is ready.
    static void ShowInterstitial(const std::string& position, Action closeAction);
    // The interstitial without the curtain (the curtain calls this when its hold time has passed).
    static void ShowInterstitialDirect(const std::string& position, Action closeAction);
    // A rewarded ad; a failure shows the toast "fail to obtain rewards" before `failAction`.
    // Exactly one of the two actions runs.
    static void ShowRewarded(const std::string& position, Action succeedAction, Action failAction);
    static bool CanShowIntertialAd();

    static void SetBannerVisible(bool visible);
    static bool IsBannerVisible();
    // The banner pattern of the screens: a menu screen (main menu, gallery, pen skins, settings,
    // completion and win screens) asks for a collapsible banner when it opens and for an ordinary one
    // when it closes before the large form opened; entering play asks for an ordinary one.
    static void OnMenuScreenOpened();
    static void OnMenuScreenClosed();
    static void OnPlayScreenEntered();

    // The second channel: an app-open ad if the rules allow, else `actionDone` at once.
    static void ShowAppOpenAd(Action actionDone, const std::string& position);
    // A short on-screen message (the platform toast).
    static void ShowMessage(const std::string& message);

    // The local mediation network's setting (--grant-rewards, or "grantRewards" in the ads file): every
    // rewarded ad fills and pays its reward without waiting. Read when the ad services start.
    static void SetGrantRewards(bool grant);
    static bool GrantRewards();
};

}  // namespace game
