// The second channel: app-open blocking and freshness, banners and the collapsible rule.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "game/ads/ads_utility.h"

namespace game_test {
namespace {

using game::AdsManagerAdmob;

// Adds one helper that tries an app-open ad and checks that the caller's action runs in either
// case. A successful try uses up 2.1 s of engine time and a refused one none, which matters when
// adding up the waits in the tests.
class SecondChannel : public AdsFixture {
protected:
    // Shows an app-open ad at `placement` if the rules allow; true when one went on screen.
    bool TryAppOpen(const std::string& placement) {
        // The log keeps earlier ads, so a new one shows as a higher count. It is read again before
        // any frame, as a display is logged during the call.
        const size_t before = AdLines("callback", "displayed", "app_open").size();
        bool done = false;
        game::AdsUtility::ShowAppOpenAd([&] { done = true; }, placement);
        const bool shown = AdLines("callback", "displayed", "app_open").size() > before;
        if (shown) {
            EXPECT_FALSE(done) << "the action waits for the close";
            Advance(2.1);
        }
        EXPECT_TRUE(done) << "the loading flow always continues";
        return shown;
    }
};

TEST_F(SecondChannel, AppOpenIsBlockedWithinFiveSecondsOfAnInterstitialClosing) {
    StartChannels();
    Advance(10.5);
    // Makes sure that an ad is loaded, so the refusals below come from the block.
    ASSERT_TRUE(admob->HasAppOpenAd());
    game::AdsUtility::ShowInterstitialDirect("next_level", nullptr);
    Advance(2.1);  // shown and closed; the resume at close asks for an app-open ad
    EXPECT_EQ(AdLines("callback", "displayed", "interstitial").size(), 1u);
    EXPECT_TRUE(AdLines("callback", "displayed", "app_open").empty())
        << "the resume at the close showed nothing";
    // The interstitial closes at about 2.0 s. The first try comes at 4.6 s, 2.6 s after the close,
    // and the second at 7.1 s, 5.1 s after it.
    Advance(2.5);
    EXPECT_FALSE(TryAppOpen("pause_open_ad"));
    Advance(2.5);  // more than 5 s after the close
    EXPECT_TRUE(TryAppOpen("pause_open_ad"));
}

TEST_F(SecondChannel, AppOpenBlockIsReleasedWhenTheMediationShowsNothing) {
    settings.mediation.interstitial.fillRate = 0.0;
    settings.mediation.rewarded.fillRate = 0.0;
    StartChannels();
    Advance(10.5);
    game::AdsUtility::ShowInterstitialDirect("next_level", nullptr);   // not ready
    game::AdsUtility::ShowRewarded("LevelSuggest", nullptr, nullptr);  // not ready
    // An ad that never opens has no close to lift the block, so the refusal itself must leave it
    // lifted.
    EXPECT_FALSE(admob->blockAppOpenAd());
    EXPECT_TRUE(TryAppOpen("pause_open_ad"));
}

TEST_F(SecondChannel, FirstPlayPlacementShowsOncePerRunButResumesKeepShowing) {
    StartChannels();
    Advance(1.0);
    EXPECT_TRUE(TryAppOpen("first_play_open_ad"));
    Advance(6.0);  // the close's own block passes and a new ad loads
    EXPECT_FALSE(TryAppOpen("first_play_open_ad"));
    // Shows that an ad was available, so the refusal just before came from the placement's
    // once-per-run rule.
    EXPECT_TRUE(TryAppOpen("pause_open_ad"));
}

TEST_F(SecondChannel, AnAppOpenAdOlderThanTwoHoursIsReloaded) {
    StartChannels();
    Advance(1.0);
    const size_t loads = AdLines("call", "Load", "app_open").size();
    // One large tick moves the clock without running the scheduler, so no timer can replace the ad
    // before it is asked for.
    engine.Tick(AdsManagerAdmob::APP_OPEN_MAX_AGE_SECONDS + 1.0);
    EXPECT_FALSE(TryAppOpen("pause_open_ad")) << "a stale ad is never shown";
    // The refused request itself starts the reload, which the next second completes.
    EXPECT_EQ(AdLines("call", "Load", "app_open").size(), loads + 1);
    Advance(1.0);
    EXPECT_TRUE(TryAppOpen("pause_open_ad"));
}

TEST_F(SecondChannel, ComingBackFromABannerClickShowsNoAppOpenAd) {
    StartChannels();
    Advance(1.0);
    admob->isAdShowing = true;  // the banner click took the player away
    admob->OnApplicationPause(false);
    EXPECT_TRUE(AdLines("callback", "displayed", "app_open").empty());
    // The first resume used up the flag, so this one counts as an ordinary return and shows the
    // ad.
    admob->OnApplicationPause(false);
    EXPECT_EQ(AdLines("callback", "displayed", "app_open").size(), 1u);
}

TEST_F(SecondChannel, BannerCountsAnImpressionOnlyWhenShown) {
    bool loadingDone = false;
    StartChannels(false);
    // The hook must be in place before Initialize, or the banner could load and show as if loading
    // had already finished.
    admob->isFirstLoadingCompleted = [&] { return loadingDone; };
    admob->Initialize();
    Advance(1.0);
    EXPECT_EQ(game::UserData::Current().adsData.bannerImpresstion, 0) << "hidden behind the loading screen";
    EXPECT_TRUE(AdLines("callback", "bannerRevenuePaid").empty());
    loadingDone = true;
    // Called twice on purpose: a banner already on screen must not count or pay again.
    admob->UpdateBannerVisibility();
    admob->UpdateBannerVisibility();
    Advance(0.1);
    EXPECT_EQ(game::UserData::Current().adsData.bannerImpresstion, 1);
    EXPECT_EQ(AdLines("callback", "bannerRevenuePaid").size(), 1u);
}

TEST_F(SecondChannel, CollapsibleBannerAtMostOncePerInterval) {
    StartChannels();
    Advance(1.0);
    struct Step {
        double wait;
        bool asked;
        bool collapsible;
    };
    // The waits add up to 0, 5, 31 and 32 s. The request at 5 s is too early and gets an ordinary
    // banner; the one at 31 s is far enough from the first. The last does not ask for the
    // collapsible form.
    const Step steps[] = {{0.0, true, true}, {5.0, true, false}, {26.0, true, true}, {1.0, false, false}};
    for (const auto& step : steps) {
        Advance(step.wait);
        admob->LoadBannerAd(step.asked);
        EXPECT_EQ(AdsManagerAdmob::IsLoadBannerCollapse, step.collapsible) << "after " << step.wait << " s";
    }
}

TEST_F(SecondChannel, ScreensAskForCollapsibleBannersOnMenusAndOrdinaryOnesInPlay) {
    StartChannels();
    Advance(1.0);
    game::AdsUtility::OnMenuScreenOpened();
    EXPECT_TRUE(AdsManagerAdmob::IsLoadBannerCollapse);
    game::AdsUtility::OnMenuScreenClosed();  // closed before the large form opened
    EXPECT_FALSE(AdsManagerAdmob::IsLoadBannerCollapse);
    // The interval counts from the first request although that banner never opened in its large
    // form.
    game::AdsUtility::OnMenuScreenOpened();  // within the interval: an ordinary one
    EXPECT_FALSE(AdsManagerAdmob::IsLoadBannerCollapse);
    Advance(30.0);
    game::AdsUtility::OnMenuScreenOpened();
    EXPECT_TRUE(AdsManagerAdmob::IsLoadBannerCollapse);
    game::AdsUtility::OnPlayScreenEntered();
    EXPECT_FALSE(AdsManagerAdmob::IsCollasibleState());
}

TEST_F(SecondChannel, BannerLoadFailuresRetryAtMostSixSecondsApart) {
    // Failures come at once, so the gaps between loads are the retry delays: 2, 4, then 6 twice,
    // where doubling would give 8 and 16.
    settings.network.banner.fillRate = 0.0;
    settings.network.banner.loadLatency = 0.0;
    StartChannels();
    Advance(2 + 4 + 6 + 6 + 1.0);
    const auto loads = AdLines("call", "LoadBanner");
    // Guards the loop, which reads up to index 4: four gaps need five loads.
    ASSERT_GE(loads.size(), 5u);
    const double expected[] = {2, 4, 6, 6};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(loads[i + 1]["t"].get<double>() - loads[i]["t"].get<double>(), expected[i], 0.11) << i;
}

}  // namespace
}  // namespace game_test
