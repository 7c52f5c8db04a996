// The local ad networks, the consent and analytics services, their scheduler and their log files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services/ad_presenters.h"
#include "engine/services/ad_settings.h"
#include "engine/services/analytics_service.h"
#include "engine/services/callback_thread.h"
#include "engine/services/consent_service.h"
#include "engine/services/json_lines_log.h"
#include "engine/services/mediation_network.h"
#include "engine/services/second_ad_network.h"
#include "engine/storage/main_thread_queue.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/storage_paths.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the ad networks, consent and analytics services on a manual clock, so that load delays pass
// without waiting. The fixture's AdRuntime supplies the scheduler, the log, the network state and
// the pause hook; Advance() moves the clock, runs due timers and then main-thread posts. Results
// are seen in callbacks and in the JSON lines files under a scratch folder. ReadLines() reads
// those back: a missing file gives an empty list, and a malformed or blank line throws and fails
// the test.
std::vector<nlohmann::json> ReadLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AdServiceTest : public testing::Test {
protected:
    void SetUp() override {
        dir = scratch_.path();
        // The log member was constructed earlier with a bare file name, so the data folder must be
        // set before a test appends its first line.
        tt::SetDataDir(dir);
        tt::PlayerPrefs::UseFile(dir / tt::PREFS_FILE_NAME);
        runtime.scheduler = &scheduler;
        runtime.log = &log;
        // Reads the member at each call, so a test can go offline between two loads by setting
        // online to false.
        runtime.isReachable = [this] { return online; };
        runtime.pauseApp = [this](bool paused) { pauses.push_back(paused); };
    }
    void TearDown() override {
        // Presenters are locals of a test body, so the registered pointer is cleared before
        // another test could reach it.
        tt::AdPresenters::SetFullScreen(nullptr);
        // With an error code, remove_all reports a failure instead of throwing, so a file that
        // can't be removed doesn't fail the test.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // Steps the manual clock in small slices, running due timers and main-thread posts.
    void Advance(double seconds) {
        // Time moves in whole steps of 0.05, rounding up: 0.1 takes two steps and 0.12 takes
        // three. The 1e-9 margin stops rounding errors in the sum from adding a step.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.05) {
            now += 0.05;
            // Timers run before posts, so whatever a timer queues for the main thread arrives
            // within the same step.
            scheduler.RunDue();
            tt::RunMainThreadPosts();
        }
    }

    tt_test::ScratchFolder scratch_{"services"};
    fs::path dir;
    double now = 0.0;
    bool online = true;
    std::vector<bool> pauses;
    // Declared after now, which its clock reads on every call; changing now is all it takes to
    // make work due.
    tt::RealTimeScheduler scheduler{[this] { return now; }};
    tt::JsonLinesLog log{"ads.jsonl"};
    tt::AdRuntime runtime;
};

TEST(RealTimeScheduler, RunsDueWorkInTimeOrderAndLeavesNewWorkForTheNextPass) {
    double now = 0.0;
    tt::RealTimeScheduler scheduler([&] { return now; });
    std::vector<std::string> ran;
    // b is added first but due last, so the order a, b shows sorting by due time and not by
    // insertion.
    scheduler.After(2.0, [&] { ran.push_back("b"); });
    scheduler.After(1.0, [&] {
        ran.push_back("a");
        // Due the moment it is added, yet left for the next RunDue(). If it ran in the same pass,
        // work that keeps adding itself with no delay would never let the pass end.
        scheduler.After(0.0, [&] { ran.push_back("chained"); });
    });
    // Due at 1.5, between a and b, so it would show up in the pass at 2.0 if cancelling had no
    // effect.
    const auto cancelled = scheduler.After(1.5, [&] { ran.push_back("cancelled"); });
    scheduler.Cancel(cancelled);
    now = 0.99;
    scheduler.RunDue();
    EXPECT_TRUE(ran.empty());
    now = 2.0;
    scheduler.RunDue();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    scheduler.RunDue();
    EXPECT_EQ(ran.back(), "chained");
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(AdServiceTest, JsonLinesLogRotatesAtItsSizeLimit) {
    tt::JsonLinesLog small("small.jsonl", 200);
    // Each entry takes at least 19 characters as compact JSON, so thirty come to 570 or more, well
    // past the 200-byte limit.
    for (int i = 0; i < 30; ++i) small.Append({{"event", "e"}, {"n", i}});
    const auto current = ReadLines(dir / "small.jsonl");
    const auto rotated = ReadLines(dir / "small.jsonl.1");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(rotated.empty());
    EXPECT_LE(fs::file_size(dir / "small.jsonl"), 200u);
    EXPECT_EQ(current.back()["n"], 29);  // the newest line is never lost
    // The last number in the rotated file and the first in the current one must be neighbours: a
    // gap would mean a line lost at the rotation, an equal number a line written twice.
    EXPECT_EQ(rotated.back()["n"].get<int>() + 1, current.front()["n"].get<int>());
}

TEST(AdSettings, ReadsEveryKeyAndKeepsDefaultsForBadOnes) {
    const auto s = tt::ParseAdSettings(R"({
        "grantRewards": true, "seed": 9,
        "mediation": {"interstitial": {"fillRate": 2.5, "loadLatency": 0.25, "outcomes": ["fail", "fail", "ok"],
                                       "houseAdSeconds": 3, "revenue": 0.004, "networkName": "N",
                                       "networkPlacement": "P", "showFailureRate": "x"}},
        "network": {"collapsibleBanner": {"revenue": 0.002}},
        "consent": {"required": false, "latency": 0.1, "error": "boom", "preset": "decline"}})");
    EXPECT_TRUE(s.grantRewards);
    EXPECT_EQ(s.seed, 9u);
    EXPECT_DOUBLE_EQ(s.mediation.interstitial.fillRate, 1.0);  // clamped
    EXPECT_DOUBLE_EQ(s.mediation.interstitial.loadLatency, 0.25);
    // The words in the list become booleans in the same order: "ok" is true and "fail" is false.
    EXPECT_EQ(s.mediation.interstitial.outcomes, (std::vector<bool>{false, false, true}));
    EXPECT_DOUBLE_EQ(s.mediation.interstitial.showFailureRate, 0.0);  // wrong type: default
    EXPECT_EQ(s.mediation.interstitial.networkName, "N");
    EXPECT_DOUBLE_EQ(s.network.collapsibleBanner.revenue, 0.002);
    EXPECT_FALSE(s.consent.required);
    EXPECT_EQ(s.consent.error, "boom");
    EXPECT_EQ(s.consent.preset, "decline");

    std::string error;
    // The text isn't valid JSON, so the error is filled in and default settings come back. The
    // error pointer is optional, as the first call shows by leaving it out.
    const auto defaults = tt::ParseAdSettings("[1, 2", &error);
    EXPECT_FALSE(error.empty());
    EXPECT_DOUBLE_EQ(defaults.mediation.interstitial.fillRate, 1.0);
}

TEST_F(AdServiceTest, ScriptedOutcomesThenFillRateAndOfflineAlwaysFails) {
    tt::MediationSettings settings;
    settings.initLatency = 0.1;
    settings.interstitial.loadLatency = 0.5;
    // The scripted outcomes are used up first, one per load. The fourth load falls back to the
    // fill rate, and 1.0 makes it succeed.
    settings.interstitial.outcomes = {false, false, true};
    settings.interstitial.fillRate = 1.0;
    tt::MediationNetwork network(settings, runtime);
    std::vector<std::string> answers;
    network.interstitialEvents.loaded = [&](const tt::AdInfo&) { answers.push_back("ok"); };
    network.interstitialEvents.loadFailed = [&](const tt::AdError& e) {
        answers.push_back("fail:" + e.message);
    };
    network.InitializeSdk({});
    Advance(0.1);
    ASSERT_TRUE(network.IsInitialized());
    for (int i = 0; i < 4; ++i) {
        network.LoadInterstitial("unit");
        Advance(0.4);
        // 0.4 seconds is short of the 0.5 latency, so only the i earlier answers are there; the
        // further 0.2 takes the load past it.
        EXPECT_EQ(answers.size(), static_cast<size_t>(i)) << "answers only after the latency";
        Advance(0.2);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"fail:No fill", "fail:No fill", "ok", "ok"}));
    // Offline every load fails, whatever the fill.
    online = false;
    network.LoadInterstitial("unit");
    Advance(0.6);
    EXPECT_EQ(answers.back(), "fail:No internet connection");
}

// A presenter standing in for the house ad view: the test closes it by hand.
struct ManualPresenter : tt::FullScreenAdPresenter {
    // Only stores what it is given. The test then fires countdownDone and closed itself, which
    // puts it in control of when each one happens.
    void Present(const tt::HouseAdRequest& r, tt::HouseAdEvents e) override {
        request = r;
        events = std::move(e);
        ++presented;
    }
    tt::HouseAdRequest request;
    tt::HouseAdEvents events;
    int presented = 0;
};

TEST_F(AdServiceTest, ShownRewardedAdPausesPaysRewardsAtCountdownEndAndResumesAfterClose) {
    ManualPresenter presenter;
    tt::AdPresenters::SetFullScreen(&presenter);
    tt::MediationSettings settings;
    settings.initLatency = 0.0;
    settings.rewarded.loadLatency = 0.0;
    settings.rewarded.revenue = 0.02;
    settings.rewarded.houseAdSeconds = 4.0;
    tt::MediationNetwork network(settings, runtime);
    std::vector<std::string> calls;
    auto& e = network.rewardedEvents;
    e.displayed = [&](const tt::AdInfo& i) { calls.push_back("displayed@" + i.placement); };
    e.revenuePaid = [&](const tt::AdInfo& i) {
        // to_string(0.02) gives "0.020000", and its first four characters are "0.02".
        calls.push_back("paid:" + std::to_string(i.revenue).substr(0, 4));
    };
    e.rewardReceived = [&](const tt::AdInfo&) { calls.push_back("reward"); };
    e.hidden = [&](const tt::AdInfo&) { calls.push_back("hidden"); };
    network.InitializeSdk({});
    // Even a latency of zero needs a scheduler pass before the answer comes, and 0.05 is exactly
    // one step.
    Advance(0.05);
    network.LoadRewardedAd("r");
    Advance(0.05);
    ASSERT_TRUE(network.IsRewardedAdReady("r"));

    network.ShowRewardedAd("r", "unlock_rewarded_gallery");
    // Showing uses up the loaded ad, so another show needs a new load first.
    EXPECT_FALSE(network.IsRewardedAdReady("r"));
    ASSERT_EQ(presenter.presented, 1);
    EXPECT_DOUBLE_EQ(presenter.request.countdownSeconds, 4.0);
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    // Display and payment are reported during the show call itself, while the reward still waits
    // for the countdown.
    EXPECT_EQ(calls, (std::vector<std::string>{"displayed@unlock_rewarded_gallery", "paid:0.02"}));
    presenter.events.countdownDone();
    presenter.events.closed();
    // Runs what the presenter's events queued for the main thread, so that the callbacks and the
    // resume are in place for the checks.
    tt::RunMainThreadPosts();
    EXPECT_EQ(calls.back(), "hidden");
    EXPECT_EQ(calls[calls.size() - 2], "reward");
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    // Showing again with nothing loaded fails to display and pauses nothing.
    std::string failure;
    e.displayFailed = [&](const tt::AdError& error, const tt::AdInfo&) { failure = error.message; };
    // The first show used up the only loaded ad and nothing was loaded since. The pause count
    // stays at 2, the one pause and resume from before.
    network.ShowRewardedAd("r", "again");
    EXPECT_EQ(failure, "Ad not ready");
    EXPECT_EQ(pauses.size(), 2u);
}

TEST_F(AdServiceTest, BannerPaysOnlyWhenShownOncePerLoad) {
    tt::SecondNetworkSettings settings;
    // Both kinds get the same latency, so each Advance(0.2) below is long enough for either kind
    // of load.
    settings.banner.loadLatency = 0.1;
    settings.collapsibleBanner.loadLatency = 0.1;
    tt::SecondAdNetwork network(settings, runtime);
    auto banner = network.CreateBannerView("b");
    int paid = 0, loaded = 0;
    banner->events.revenuePaid = [&](const tt::AdInfo&) { ++paid; };
    banner->events.loaded = [&](const tt::AdInfo&) { ++loaded; };
    banner->Load(false);
    Advance(0.2);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(paid, 0) << "a loaded banner that is never shown pays nothing";
    banner->Show();
    // Hiding and showing the same loaded banner again must not pay a second time.
    banner->Hide();
    banner->Show();
    EXPECT_EQ(paid, 1);
    // A new load earns one more payment. The banner is still visible while it loads, and the hide
    // and show after it must not add a third.
    banner->Load(true);
    Advance(0.2);
    banner->Hide();
    banner->Show();
    EXPECT_EQ(paid, 2);
}

TEST_F(AdServiceTest, SecondNetworkCallsBackFromItsWorkerThread) {
    // Declared before the network so that it is destroyed after it: the network delivers its
    // callbacks through this thread.
    tt::CallbackThread worker;
    // Set before the network is constructed from runtime. It hands every callback to the worker
    // instead of running it on the calling thread.
    runtime.deliverCallback = [&](std::function<void()> callback) { worker.Post(std::move(callback)); };
    tt::SecondNetworkSettings settings;
    settings.appOpen.loadLatency = 0.1;
    tt::SecondAdNetwork network(settings, runtime);
    std::thread::id callbackThread;
    std::shared_ptr<tt::SecondAdNetwork::AppOpenAd> ad;
    network.LoadAppOpenAd(
        "o", [&](std::shared_ptr<tt::SecondAdNetwork::AppOpenAd> loaded, std::optional<tt::AdError>) {
            callbackThread = std::this_thread::get_id();
            ad = std::move(loaded);
        });
    Advance(0.2);
    // ad and callbackThread are written on the worker, so the queue must be drained before this
    // thread reads them; an earlier read would race with the callback.
    worker.Drain();
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->IsReady());
    EXPECT_NE(callbackThread, std::this_thread::get_id());

    // A failed load hands over no ad; the ad that failed goes away safely under its own callback.
    online = false;
    std::optional<tt::AdError> failure;
    network.LoadAppOpenAd(
        "o", [&](std::shared_ptr<tt::SecondAdNetwork::AppOpenAd> loaded, std::optional<tt::AdError> e) {
            EXPECT_FALSE(loaded);
            failure = e;
        });
    Advance(0.2);
    worker.Drain();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message, "No internet connection");
}

TEST_F(AdServiceTest, AnAppOpenAdStillLoadingGoesWithTheNetwork) {
    tt::SecondNetworkSettings settings;
    // Far longer than the life of the network in the inner block, so the ad is still loading when
    // the network is destroyed.
    settings.appOpen.loadLatency = 10.0;
    // A probe for the callback's lifetime: the lambda holds a copy of this pointer, and the weak
    // pointer tells when the last copy is gone.
    auto callbackState = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = callbackState;
    {
        tt::SecondAdNetwork network(settings, runtime);
        network.LoadAppOpenAd("o", [callbackState](std::shared_ptr<tt::SecondAdNetwork::AppOpenAd>,
                                                   std::optional<tt::AdError>) { ++*callbackState; });
        // Drops the test's own reference, which leaves the copy inside the callback as the only
        // owner.
        callbackState.reset();
        EXPECT_FALSE(watch.expired()) << "the loading ad keeps its callback";
    }
    EXPECT_TRUE(watch.expired()) << "the loading ad and its callback go with the network";
    // 11 seconds passes the 10-second latency, so a timer left in the scheduler comes due here,
    // after the network and the callback are gone.
    Advance(11.0);  // the answer that comes late reaches nothing
}

TEST_F(AdServiceTest, EveryRequestIsLoggedChildDirectedAndNeverPersonalised) {
    tt::MediationSettings settings;
    settings.initLatency = 0.0;
    tt::MediationNetwork network(settings, runtime);
    network.SetSdkKey("secret-key-value");
    network.InitializeSdk({});
    Advance(0.05);
    network.LoadInterstitial("i");
    network.LoadRewardedAd("r");
    network.CreateBanner("b");
    Advance(2.0);
    int requests = 0;
    for (const auto& line : ReadLines(dir / "ads.jsonl")) {
        // Comes before the filter below because the key must be absent from every line in the log,
        // not only from the requests.
        EXPECT_EQ(line.dump().find("secret-key-value"), std::string::npos);
        // Lines without this field are not ad requests and carry no flags to check.
        if (!line.contains("personalised")) continue;
        ++requests;
        EXPECT_FALSE(line["personalised"].get<bool>());
        EXPECT_TRUE(line["childDirected"].get<bool>());
    }
    // One each for the interstitial, the rewarded ad and the banner, whose request comes from
    // CreateBanner() with no separate load call. The count also keeps the loop from passing on an
    // empty log.
    EXPECT_EQ(requests, 3);
}

// An empty playerAnswer means that the presenter, if shown, gives no answer. An empty storedChoice
// means that no choice may be saved.
struct ConsentCase {
    const char* name;
    tt::ConsentSettings settings;
    std::optional<bool> playerAnswer;  // answered through the presenter
    bool updateFails;
    std::string storedChoice;
};

tt::ConsentSettings Settings(bool required, std::string error, std::string preset = "") {
    tt::ConsentSettings s;
    s.required = required;
    s.latency = 0.1;
    s.error = std::move(error);
    s.preset = std::move(preset);
    return s;
}

// Answers from inside ShowConsentForm(), before it returns, and counts the call even when there is
// no answer to give.
struct AnsweringPresenter : tt::ConsentFormPresenter {
    std::optional<bool> answer;
    int shown = 0;
    void ShowConsentForm(std::function<void(bool)> onChoice) override {
        ++shown;
        if (answer) onChoice(*answer);
    }
};

TEST_F(AdServiceTest, ConsentStoresTheRealChoiceAndAnErrorLeavesItUnset) {
    const ConsentCase cases[] = {
        {"player accepts", Settings(true, ""), true, false, "accepted"},
        {"player declines", Settings(true, ""), false, false, "declined"},
        {"preset decline", Settings(true, "", "decline"), std::nullopt, false, "declined"},
        {"update error", Settings(true, "offline"), true, true, ""},
        {"no form needed", Settings(false, ""), std::nullopt, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The service is a single instance and the prefs outlive each pass, so a choice stored by
        // one case must be cleared before the next is configured.
        tt::PlayerPrefs::DeleteAll();
        auto& service = tt::ConsentService::Instance();
        service.Configure(c.settings, &scheduler, &log);
        AnsweringPresenter presenter;
        presenter.answer = c.playerAnswer;
        service.SetPresenter(&presenter);
        // Two levels of optional: the outer one tells whether the callback ran, the inner one
        // whether it brought an error. A success therefore leaves updated set, with an empty
        // optional inside.
        std::optional<std::optional<std::string>> updated, formDone;
        service.Update({}, [&](std::optional<std::string> error) {
            updated = error;
            if (!error)
                service.LoadAndShowConsentFormIfRequired([&](std::optional<std::string> e) { formDone = e; });
        });
        // Half a second leaves room for the 0.1 latency more than once, so both the update and the
        // form that follows it can finish.
        Advance(0.5);
        ASSERT_TRUE(updated.has_value());
        EXPECT_EQ(updated->has_value(), c.updateFails);
        EXPECT_EQ(tt::PlayerPrefs::GetString(tt::CONSENT_CHOICE_KEY), c.storedChoice);
        if (!c.updateFails) {
            // The form callback must also come when no form appears, as with a preset or when
            // consent isn't required; a caller waiting for it would otherwise never go on.
            ASSERT_TRUE(formDone.has_value());
            EXPECT_FALSE(formDone->has_value());
            // Holds after a declined choice as well: declining is a completed answer and doesn't
            // stop ads from being requested.
            EXPECT_TRUE(service.CanRequestAds());
        }
        // The form appears only if consent is required, no preset answers for the player and the
        // update succeeded: once in each of the first two cases, not at all in the other three.
        EXPECT_EQ(presenter.shown,
                  c.settings.preset.empty() && c.settings.required && !c.updateFails ? 1 : 0);
        // The presenter ends with this pass of the loop while the service lives on, so its pointer
        // must be cleared first.
        service.SetPresenter(nullptr);
    }
}

TEST_F(AdServiceTest, AnalyticsWritesOneLinePerEventWithParametersInOrder) {
    auto& analytics = tt::AnalyticsService::Instance();
    // The false makes the dependency check report UnavailableOther, and 0.2 is its delay, which
    // Advance(0.3) covers.
    analytics.Configure(false, 0.2, &scheduler);
    std::optional<tt::DependencyStatus> status;
    analytics.CheckAndFixDependencies([&](tt::DependencyStatus s) { status = s; });
    Advance(0.3);
    EXPECT_EQ(status, tt::DependencyStatus::UnavailableOther);

    // Logged although the check has just reported the service as unavailable: both calls still
    // write their line.
    analytics.LogEvent("level_status", {{"action_name", std::string("_start")}, {"value", 0.5}});
    analytics.SetUserProperty("draw", "1");
    const auto lines = ReadLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Parameters are stored as an array of pairs because a JSON object here sorts its keys, while
    // an array keeps the order in which they were passed. Each value keeps its type: "_start"
    // stays text and 0.5 a number.
    EXPECT_EQ(lines[0].dump(),
              R"({"event":"level_status","params":[["action_name","_start"],["value",0.5]]})");
    EXPECT_EQ(lines[1].dump(), R"({"user_property":"draw","value":"1"})");
}

}  // namespace
