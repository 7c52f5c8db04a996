// The mediation channel: the interval gate, load retries, interstitial and rewarded flows, revenue.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ads_utility.h"
#include "game/ads/interval_gate.h"
#include "game/ads/revenue_accounting.h"

namespace game_test {
namespace {

using game::AdManager;

// Drives the gate with a hand-set clock. The scheduler's timers are never run here, so the gate
// must answer by comparing the current time with its deadline.
TEST(IntervalGate, OverlappingWaitsKeepTheLatestDeadline) {
    double now = 0.0;
    tt::RealTimeScheduler scheduler([&] { return now; });
    game::IntervalGate gate(scheduler);
    struct Step {
        double at;
        const char* action;  // "close N", "show", "end N", or "" to only check
        bool open;
    };
    // Closing for 30 s at 12 sets the deadline to 42, and closing for 5 s at 22 would end at 27,
    // so it must not shorten the wait. The gate is open exactly at its deadline. A show has no
    // deadline: it still holds at 200, and ending it with 30 s opens the gate at 230.
    const Step steps[] = {
        {0.0, "", true},           {0.0, "close 10", false}, {9.9, "", false},         {10.0, "", true},
        {12.0, "close 30", false}, {22.0, "close 5", false}, {41.9, "", false},        {42.0, "", true},
        {50.0, "show", false},     {200.0, "", false},       {200.0, "end 30", false}, {230.0, "", true},
    };
    for (const auto& step : steps) {
        // The clock moves before the action, so a wait is measured from its own row's time.
        now = step.at;
        const std::string action = step.action;
        // The offsets skip "close " and "end ", leaving the number of seconds.
        if (action.starts_with("close")) gate.CloseFor(std::stod(action.substr(6)));
        if (action == "show") gate.BeginShow();
        if (action.starts_with("end")) gate.EndShow(std::stod(action.substr(4)));
        EXPECT_EQ(gate.IsOpen(), step.open) << "at " << step.at << " after '" << step.action << "'";
    }
}

// Attempts count from 1. The mediation delay is 2 to the power n, held at 64 from the sixth
// attempt; the network delay is held at 6 from the third, where doubling would give 8.
TEST(RetryBackoff, DoublesUpToTheCapAndNeverOverflows) {
    const double mediation[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int n = 1; n <= 8; ++n) EXPECT_DOUBLE_EQ(game::MediationRetryDelay(n), mediation[n - 1]) << n;
    // An attempt count keeps growing while loads fail, so the cap must hold for exponents no
    // number type could take.
    EXPECT_DOUBLE_EQ(game::MediationRetryDelay(1000000), 64.0);
    const double network[] = {2, 4, 6, 6, 6};
    for (int n = 1; n <= 5; ++n) EXPECT_DOUBLE_EQ(game::NetworkRetryDelay(n), network[n - 1]) << n;
    EXPECT_DOUBLE_EQ(game::NetworkRetryDelay(1 << 30), 6.0);
}

TEST_F(AdsFixture, FailedLoadsRetryAfter2To64Seconds) {
    // No request is filled and a failure comes without latency, so the gaps between loads are the
    // retry delays alone.
    settings.mediation.interstitial.fillRate = 0.0;
    settings.mediation.interstitial.loadLatency = 0.0;
    StartChannels();
    Advance(2.0 + 4 + 8 + 16 + 32 + 64 + 64 + 3.0);
    const auto loads = AdLines("call", "Load", "interstitial");
    // An ASSERT, because the loop below reads up to index 7. The wait of 190 s plus 3 s allows
    // eight loads with seven gaps. The tolerance of 0.11 s is about two frames.
    ASSERT_GE(loads.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(loads[i + 1]["t"].get<double>() - loads[i]["t"].get<double>(), expected[i], 0.11) << i;
    // Each load failed, the latest included, so the attempt counter equals the number of loads.
    EXPECT_EQ(manager->interstitialRetryAttempt, static_cast<int>(loads.size()));
}

TEST_F(AdsFixture, GateIsClosedForTheFirstTenSecondsEvenWithAnAdReady) {
    StartChannels();
    Advance(9.8);
    // The ad has been ready since about 0.5 s, so at 9.8 s only the gate can be refusing it.
    EXPECT_TRUE(mediation->IsInterstitialReady(std::string(game::ad_constants::InterstitialAdUnitId)));
    EXPECT_FALSE(manager->CanShowIntertialAd());
    int closed = 0;
    game::AdsUtility::ShowInterstitial("next_level", [&] { ++closed; });
    EXPECT_EQ(closed, 1) << "a closed gate completes at once";
    EXPECT_TRUE(AdLines("call", "Show").empty());
    Advance(0.4);
    EXPECT_TRUE(manager->CanShowIntertialAd());
}

TEST_F(AdsFixture, InterstitialShowsPaysAndClosesThenTheGateWaitsTheInterval) {
    StartChannels();
    Advance(10.5);
    int closed = 0;
    // The direct call skips the ad break, so the ad is on screen at once and the 2 s play time
    // counts from here.
    game::AdsUtility::ShowInterstitialDirect("next_level", [&] { ++closed; });
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(manager->CanShowIntertialAd()) << "closed while showing";
    Advance(2.2);
    EXPECT_EQ(closed, 1);
    // One pause and one resume: an unmatched pause would leave the game stopped after the ad.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(game::UserData::Current().adsData.interstitialImpression, 1);
    // Every payment of both channels (the banner pays too) is in the total.
    float paid = 0.0f;
    for (const auto& line : ReadJsonLines(dir / "ads.jsonl"))
        if (line.contains("revenue")) paid += line["revenue"].get<float>();
    EXPECT_EQ(AdLines("callback", "revenuePaid", "interstitial").size(), 1u);
    EXPECT_FLOAT_EQ(tt::PlayerPrefs::GetFloat(game::TOTAL_REVENUE_KEY), paid);
    const auto names = EventNames();
    for (const char* name : {"fs_forced_ads_1", "paid_ad_impression", "custom_paid_ad_impression",
                             "paid_ad_impression_120", "ad_impression"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    const auto shown = AdLines("callback", "displayed");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["placement"], "next_level");
    Advance(1.0);  // the next interstitial loads, but the interval holds
    EXPECT_FALSE(manager->CanShowIntertialAd());
    // By now more than 31 s have passed since the close and the next ad has long been loaded, so
    // the gate opens again.
    Advance(30.0);
    EXPECT_TRUE(manager->CanShowIntertialAd());
}

TEST_F(AdsFixture, NotReadyRunsFailedThenClosedAndRewardedShowsTheToastFirst) {
    settings.mediation.interstitial.fillRate = 0.0;
    settings.mediation.rewarded.fillRate = 0.0;
    StartChannels();
    // Callbacks and toasts go into one list to check their relative order. No frame runs between
    // the requests and the check, so a refusal must be reported inside the call itself.
    std::vector<std::string> order;
    admob->toastSink = [&](const std::string& text) { order.push_back("toast:" + text); };
    Advance(10.5);
    manager->ShowInterstitialAd(
        "next_level", [&] { order.push_back("closed"); }, [&] { order.push_back("succeeded"); },
        [&] { order.push_back("failed"); });
    game::AdsUtility::ShowRewarded(
        "rewarded_skip_level", [&] { order.push_back("granted"); }, [&] { order.push_back("fail"); });
    // Null callbacks are allowed: this request still shows its toast and adds nothing else to the
    // list.
    game::AdsUtility::ShowRewarded("LevelSuggest", nullptr, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"failed", "closed", "toast:fail to obtain rewards", "fail",
                                               "toast:fail to obtain rewards"}));
    int notReady = 0;
    for (const auto& line : Analytics())
        if (line["event"] == "ad_track" && line["params"].dump().find("ad_not_ready") != std::string::npos)
            ++notReady;
    // One refused interstitial and two refused rewarded ads.
    EXPECT_EQ(notReady, 3);
}

TEST_F(AdsFixture, RewardedEndsInExactlyOneOutcomeAndTheGrantIsSavedAtOnce) {
    StartChannels();
    Advance(1.0);
    int granted = 0, failed = 0;
    game::AdsUtility::ShowRewarded(
        "unlock_rewarded_gallery",
        [&] {
            ++granted;
            // Only memory is changed here and the test never saves, so finding 42 on disk below
            // proves that the channel saves after running the grant.
            game::UserData::Current().unlockGalleryList.push_back(42);
        },
        [&] { ++failed; });
    // The ad ends at 2.0 s and the grant follows 0.25 s later: not yet at 2.1 s, done at 2.4 s.
    Advance(2.1);  // countdown ends, the reward comes, the ad closes
    EXPECT_EQ(granted, 0) << "the grant waits 0.25 s";
    Advance(0.3);
    EXPECT_EQ(granted, 1);
    // The profile on disk has the grant already, without any pause.
    tt::PlayerPrefs::UseFile(dir / tt::PREFS_FILE_NAME);
    EXPECT_NE(tt::PlayerPrefs::GetString("user_data").find("\"unlockGalleryList\":[42]"), std::string::npos);
    // A repeated reward callback finds the slot empty.
    mediation->rewardedEvents.rewardReceived(tt::AdInfo{});
    Advance(1.0);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(game::UserData::Current().adsData.rewardedImpression, 1);
    EXPECT_FALSE(manager->CanShowIntertialAd()) << "a granted reward starts the interval wait";
}

TEST_F(AdsFixture, RewardedDisplayFailureStillEndsTheRequest) {
    // The ad loads normally and fails only when displayed, so the request has already left the
    // "not ready" path and must be ended by the failure callback.
    settings.mediation.rewarded.showFailureRate = 1.0;
    StartChannels();
    Advance(1.0);
    int granted = 0, failed = 0;
    game::AdsUtility::ShowRewarded(
        "rewarded_unlock_skin_pen", [&] { ++granted; }, [&] { ++failed; });
    Advance(3.0);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(AdLines("call", "Load", "rewarded").size(), 2u) << "the next rewarded ad is loaded";
}

TEST_F(AdsFixture, GrantRewardsSettingPaysEveryRewardedAdAtOnce) {
    // With no fill there is never an ad to watch, so the reward can come only from the setting. It
    // is set before StartChannels, which hands the runtime to the networks.
    settings.mediation.rewarded.fillRate = 0.0;
    runtime.grantRewards = [] { return true; };
    StartChannels();
    Advance(1.0);
    int granted = 0;
    game::AdsUtility::ShowRewarded(
        "rewarded_skip_level", [&] { ++granted; }, nullptr);
    Advance(0.5);
    EXPECT_EQ(granted, 1);
}

TEST_F(AdsFixture, ThresholdEventSendsTheAccumulatedAmountOnTheThirdImpression) {
    struct Channel {
        const char* name;
        std::function<void()> pay;
    };
    // Both rows pay the same amount: the second function takes millionths, so 4000 is 0.004.
    const Channel channels[] = {
        {"mediation",
         [] {
             game::ReportMediationRevenue({"HouseAds", "p", "u", "INTER", "next_level", 0.004});
         }},
        {"second network", [] { game::ReportNetworkRevenue(4000, "ESTIMATED", "Banner", "u"); }},
    };
    for (const auto& channel : channels) {
        SCOPED_TRACE(channel.name);
        // Clears the running sum and the old events, so the second channel starts from zero and
        // cannot pass on the first one's event.
        tt::PlayerPrefs::DeleteAll();
        fs::remove(dir / "analytics.jsonl");
        // The sum goes 0.004, 0.008, 0.012, and the event is due only at the third payment. It
        // must carry the whole 0.012, not the last 0.004.
        for (int i = 1; i <= 3; ++i) {
            channel.pay();
            const auto names = EventNames();
            const bool fired =
                std::find(names.begin(), names.end(), "ad_revenue_with_threshold") != names.end();
            EXPECT_EQ(fired, i == 3) << "impression " << i;
        }
        for (const auto& line : Analytics()) {
            if (line["event"] != "ad_revenue_with_threshold") continue;
            double value = 0.0;
            for (const auto& p : line["params"])
                if (p[0] == "value") value = p[1];
            EXPECT_NEAR(value, 0.012, 1e-6);
        }
        // Sending the event empties the cache. The default of -1 tells a stored zero from a
        // missing key. The lifetime total is not emptied and stays at 0.012.
        EXPECT_FLOAT_EQ(tt::PlayerPrefs::GetFloat(game::TROAS_CACHE_KEY, -1.0f), 0.0f);
        EXPECT_NEAR(tt::PlayerPrefs::GetFloat(game::TOTAL_REVENUE_KEY), 0.012f, 1e-6);
    }
}

TEST_F(AdsFixture, GameReportsTheImpressionUnlessTheSecondNetworkDoes) {
    game::RemoteConfigControl::idsAdmobBidding = {"bidding_unit"};
    struct Case {
        const char* network;
        const char* placement;
        bool reported;
    };
    // The game stays silent only when the network is exactly "AdNetwork" and the placement is not
    // in the bidding list; otherwise the impression would be counted twice or not at all.
    const Case cases[] = {
        {"HouseAds", "anything", true},
        {"AdNetwork", "waterfall_unit", false},
        {"AdNetwork", "bidding_unit", true},
        {"adnetwork", "waterfall_unit", true},  // names compare exactly
    };
    for (const auto& c : cases) {
        // The log is removed for each row, so the count below belongs to that row alone.
        fs::remove(dir / "analytics.jsonl");
        game::ReportMediationRevenue({c.network, c.placement, "u", "INTER", "next_level", 0.001});
        const auto names = EventNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "ad_impression"), c.reported ? 1 : 0)
            << c.network << " " << c.placement;
    }
    const auto revenue = ReadJsonLines(dir / "attribution.jsonl");
    ASSERT_FALSE(revenue.empty());
}

}  // namespace
}  // namespace game_test
