// The ad-break curtain with the facade, the consent step and the connectivity watchdog, in a scene.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/services/consent_service.h"
#include "game/ads/ad_break_messages.h"
#include "game/ads/ads_object_names.h"
#include "game/ads/ads_utility.h"
#include "game/ads/consent_controller.h"
#include "game/ads/consent_popup.h"
#include "game/ads/cool_ads_break.h"
#include "game/ads/house_ad_view.h"
#include "game/ads/internet_connection_manager.h"
#include "game/core/events.h"

namespace game_test {
namespace {

using game::CoolAdsBreak;

// Puts a curtain and a stand-alone hub in the scene. The facade raises ShowAdBreak, the hub counts
// it and lowers the curtain, and the curtain's callback asks for the interstitial. The channels
// are left to each test, as the curtain also works without them.
class Curtain : public AdsFixture {
protected:
    void SetUp() override {
        curtain = &CoolAdsBreak::Build(engine.scenes().activeScene());
        // The hub's handler: the curtain, then the interstitial when the hold has passed.
        hub = game::On<game::ShowAdBreak>([this](const game::ShowAdBreak& e) {
            ++breaks;
            // The event is captured by copy because the callback runs after the hold, long after
            // the handler's reference has ended.
            game::ShowAdBreakCurtain(
                [e] { game::AdsUtility::ShowInterstitialDirect(e.placement, e.completion); });
        });
        Advance(STEP);
    }
    // The event controller outlives the test and the handler captures `this`, so leaving it
    // registered would let a later test call into a destroyed fixture.
    void TearDown() override { game::EventController::Instance().OnNotify.Remove(hub); }

    CoolAdsBreak* curtain = nullptr;
    game::CallbackId hub = 0;
    int breaks = 0;
};

TEST_F(Curtain, BreakShowsAMessageThenTheInterstitialAndRunsTheCloseOnce) {
    StartChannels();
    // Passes both the gate's first 10 s and the 0.5 s load, so the request below is not refused.
    Advance(10.5);
    int closed = 0;
    game::AdsUtility::ShowInterstitial("next_level", [&] { ++closed; });
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(CoolAdsBreak::IsBreakRunning());
    // The curtain picks the message itself, so title and text are checked against the entry it
    // reports, whichever that is.
    const auto& message = game::AD_BREAK_MESSAGES[curtain->lastMessageIndex()];
    EXPECT_EQ(curtain->textTitle->text, message.first);
    EXPECT_EQ(curtain->textcontent->text, message.second);
    EXPECT_TRUE(curtain->cg->gameObject().activeInHierarchy());

    // A second request during the break completes at once, without an ad and without a second break.
    int secondClosed = 0;
    game::AdsUtility::ShowInterstitial("draw_line_done", [&] { ++secondClosed; });
    EXPECT_EQ(secondClosed, 1);
    EXPECT_EQ(breaks, 1);

    // Counted from the request, the checks fall at 1.0 s (still holding), 1.2 s (ad asked for),
    // 1.8 s (curtain gone) and 3.8 s (the 2 s ad, begun at about 1.1 s, has closed).
    Advance(1.0);
    EXPECT_TRUE(AdLines("call", "Show").empty()) << "the ad is asked for after the 1.1 s hold";
    Advance(0.2);
    EXPECT_EQ(AdLines("call", "Show").size(), 1u);
    Advance(0.6);
    EXPECT_FALSE(curtain->cg->gameObject().activeInHierarchy()) << "the curtain has left by 1.7 s";
    Advance(2.0);
    EXPECT_EQ(closed, 1);
    // Extra time in which a late second run of either completion would show up.
    Advance(5.0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(secondClosed, 1);
}

// The second Show comes 0.5 s into the first. Both completions have run by 1.2 s, so the second
// joins the running hold; a 1.1 s hold of its own would end only at 1.6 s.
TEST_F(Curtain, ShowDuringABreakRunsBothCompletionsExactlyOnce) {
    int first = 0, second = 0;
    curtain->Show([&] { ++first; });
    Advance(0.5);
    curtain->Show([&] { ++second; });
    Advance(0.7);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    Advance(2.0);
    EXPECT_EQ(first + second, 2);
}

// With no listener for ShowAdBreak the facade must not wait for a curtain that will never come:
// the Show call is in the log before any frame runs.
TEST_F(AdsFixture, WithoutAHubTheInterstitialIsShownDirectly) {
    StartChannels();
    Advance(10.5);
    int closed = 0;
    game::AdsUtility::ShowInterstitial("next_level", [&] { ++closed; });
    EXPECT_EQ(AdLines("call", "Show").size(), 1u);
    Advance(2.2);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsFixture, AHubWithoutACurtainShowsTheInterstitialOnce) {
    StartChannels();
    Advance(10.5);
    // This handler skips the curtain and shows the ad inside the event. The facade must see that
    // the break was handled and not show a second ad itself.
    const auto hub = game::On<game::ShowAdBreak>([](const game::ShowAdBreak& e) {
        game::AdsUtility::ShowInterstitialDirect(e.placement, e.completion);
    });
    int closed = 0;
    game::AdsUtility::ShowInterstitial("next_level", [&] { ++closed; });
    EXPECT_EQ(AdLines("call", "Show").size(), 1u);
    EXPECT_EQ(closed, 0) << "the close waits for the ad";
    Advance(2.2);
    EXPECT_EQ(closed, 1);
    // Reached even when a check above fails, because EXPECT carries on. An ASSERT before this line
    // could leave the handler registered for later tests.
    game::EventController::Instance().OnNotify.Remove(hub);
}

TEST_F(AdsFixture, HouseAdCountsDownThenOffersItsCloseButtonAndPaysTheRewardAtTheEnd) {
    auto& view = game::HouseAdView::Build(engine.scenes().activeScene());
    Advance(STEP);
    std::vector<std::string> events;
    // The ad runs for 2 s. The three callbacks write to one list, so the final check covers their
    // order as well as how often each ran.
    view.Present({"rewarded", "unlock_rewarded_gallery", "HouseAds", 2.0},
                 {.clicked = [&] { events.push_back("clicked"); },
                  .countdownDone = [&] { events.push_back("reward"); },
                  .closed = [&] { events.push_back("closed"); }});
    auto* play = tt::GameObject::Find(game::ads_names::HOUSE_AD_PLAY);
    ASSERT_NE(play, nullptr);
    Advance(1.0);
    EXPECT_EQ(tt::GameObject::Find(game::ads_names::HOUSE_AD_CLOSE), nullptr)
        << "no way out during the countdown";
    // A click on the ad during the countdown is reported but neither ends the ad nor brings the
    // reward forward.
    play->GetComponent<tt::Button>()->onClick.Invoke();
    Advance(1.1);
    auto* close = tt::GameObject::Find(game::ads_names::HOUSE_AD_CLOSE);
    ASSERT_NE(close, nullptr);
    // The second press arrives after the first has closed the ad and must not add another
    // "closed".
    close->GetComponent<tt::Button>()->onClick.Invoke();
    close->GetComponent<tt::Button>()->onClick.Invoke();
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "reward", "closed"}));
    EXPECT_FALSE(view.IsShowing());
    // The presenter is shared by the process and the view belongs to this test's scene, so it is
    // taken out to let later ads play without a view.
    tt::AdPresenters::SetFullScreen(nullptr);
}

// Runs the consent step with a scripted service. The channels are built but not initialized, so an
// SDK start found in the log comes from the consent flow and not from the fixture.
class ConsentStep : public AdsFixture {
protected:
    bool done = false;
    void Configure(const std::string& preset, double latency = 0.2, const std::string& error = "") {
        tt::ConsentSettings consent;
        consent.required = true;
        consent.latency = latency;
        consent.preset = preset;
        consent.error = error;
        // The service is configured before the controller exists, so the controller cannot ask it
        // with settings left from an earlier test or case.
        tt::ConsentService::Instance().Configure(consent, &tt::RealTimeScheduler::Main(), &adsLog);
        done = false;
        StartChannels(false);
        engine.scenes()
            .activeScene()
            .CreateObject("ConsentController")
            .AddComponent<game::ConsentController>()
            ->onConsentDone = [this] { done = true; };
    }
};

TEST_F(ConsentStep, OutcomesStoreTheTruthAndAlwaysContinue) {
    struct Case {
        const char* name;
        const char* preset;
        double latency;
        const char* error;
        double wait;
        bool given;
    };
    // Consent is stored as given only when "accept" arrives in time. In the last row the answer
    // would take 60 s, so the 10 s limit ends the wait first.
    const Case cases[] = {
        {"accept", "accept", 0.2, "", 1.0, true},
        {"decline still continues", "decline", 0.2, "", 1.0, false},
        {"error leaves it unset", "accept", 0.2, "service down", 1.0, false},
        {"gives up after 10 s", "accept", 60.0, "", 10.2, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case starts from an empty profile, or the consent stored by the first would carry
        // into the rest. The channels are reset before Configure replaces the networks they refer
        // to.
        tt::PlayerPrefs::DeleteAll();
        game::UserData::Load(true);
        manager.reset();
        admob.reset();
        Configure(k.preset, k.latency, k.error);
        // The quick cases are checked at 0.7 s, well after the 0.2 s answer, and must be done. The
        // timeout case is checked at 9.9 s, when it must still be waiting, and again at 10.3 s.
        Advance(k.wait - 0.3);
        EXPECT_EQ(done, k.wait < 5.0) << "settles after the service answers";
        Advance(0.4);
        EXPECT_TRUE(done);
        EXPECT_EQ(game::UserData::Current().hasGivenConsent, k.given);
        EXPECT_FALSE(AdLines("call", "InitializeSdk").empty()) << "the ads start whatever the outcome";
        // The log is removed so that the next case cannot pass on this one's SDK start, and the
        // controllers go so that only one is ever at work.
        fs::remove(dir / "ads.jsonl");
        while (auto* object = tt::GameObject::Find("ConsentController")) tt::DestroyImmediate(*object);
    }
}

TEST_F(ConsentStep, StartingOfflineSkipsTheForm) {
    // Set before Configure, so the controller starts offline. One frame is then enough to finish,
    // with no wait for the service's 0.2 s answer.
    tt::Reachability::SetOverride(false);
    Configure("accept");
    Advance(STEP);
    EXPECT_TRUE(done);
    EXPECT_FALSE(game::UserData::Current().hasGivenConsent);
    const auto lines = ReadJsonLines(dir / "ads.jsonl");
    for (const auto& line : lines) EXPECT_NE(line.value("network", ""), "consent");
}

TEST_F(ConsentStep, ThePlayersAnswerOnTheFormIsStored) {
    auto& popup = game::ConsentPopup::Build(engine.scenes().activeScene());
    Configure("");
    Advance(1.0);
    ASSERT_TRUE(popup.IsShowing());
    // 12 s have now passed since the start, more than the 10 s limit, so that limit must cover
    // only the wait for the service and not the player's reading time.
    Advance(11.0);
    EXPECT_FALSE(done) << "reading the form is not a hang";
    auto* decline = tt::GameObject::Find(game::ads_names::CONSENT_DECLINE);
    ASSERT_NE(decline, nullptr);
    decline->GetComponent<tt::Button>()->onClick.Invoke();
    Advance(STEP);
    EXPECT_TRUE(done);
    EXPECT_FALSE(game::UserData::Current().hasGivenConsent);
    // The stored flag is false both for a refusal and for no answer at all; the service's choice
    // tells the two apart.
    EXPECT_EQ(tt::ConsentService::Instance().ChoiceText(), "declined");
}

TEST_F(ConsentStep, ThePrivacyButtonAsksAgainAndStoresTheNewAnswer) {
    Configure("decline");
    Advance(1.0);
    ASSERT_FALSE(game::UserData::Current().hasGivenConsent);
    // The service now gives the opposite answer, so a stored consent can only come from the second
    // request.
    tt::ConsentSettings consent;
    consent.latency = 0.1;
    consent.preset = "accept";
    tt::ConsentService::Instance().Configure(consent, &tt::RealTimeScheduler::Main(), &adsLog);
    // The outer optional tells whether the callback ran at all, the inner one carries its error
    // text if there is one.
    std::optional<std::optional<std::string>> result;
    game::ConsentController::ShowPrivacyOptionsForm(
        [&](std::optional<std::string> error) { result = error; });
    Advance(0.2);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(game::UserData::Current().hasGivenConsent);
    EXPECT_EQ(tt::ConsentService::Instance().ChoiceText(), "accepted");
}

// Builds the watchdog while the fixture still reports a connection. Each test then goes offline
// and starts the loop itself, so the waits count from a known moment.
class Connectivity : public AdsFixture {
protected:
    void SetUp() override {
        watchdog = &game::InternetConnectionManager::Build(engine.scenes().activeScene());
        Advance(STEP);
    }
    game::InternetConnectionManager* watchdog = nullptr;
};

TEST_F(Connectivity, PopupFromLevelTwoEveryIntervalAndAgainAfterRetry) {
    game::UserData::Current().level = 2;
    tt::Reachability::SetOverride(false);
    watchdog->StartCheckInternetLoop();
    // Brackets the 25 s interval: no popup at 24.8 s, popup at 25.2 s.
    Advance(24.8);
    EXPECT_FALSE(watchdog->IsShowPopup());
    Advance(0.4);
    EXPECT_TRUE(watchdog->IsShowPopup());
    // Retry hides the popup at once and checks again after 0.5 s, hence hidden at 0.4 s and back
    // at 0.6 s while still offline.
    watchdog->Retry();
    Advance(0.4);
    EXPECT_FALSE(watchdog->IsShowPopup());
    Advance(0.2);
    EXPECT_TRUE(watchdog->IsShowPopup()) << "still offline 0.5 s after retry";
    tt::Reachability::SetOverride(true);
    watchdog->Retry();
    Advance(1.0);
    EXPECT_FALSE(watchdog->IsShowPopup());
    // Spans another full 25 s interval, so the regular check has also run online without raising
    // the popup.
    Advance(30.0);
    EXPECT_FALSE(watchdog->IsShowPopup());
}

TEST_F(Connectivity, LevelOneNeverSeesThePopup) {
    tt::Reachability::SetOverride(false);
    watchdog->StartCheckInternetLoop();
    // The level stays as the fresh profile loads it, and 60 s covers two 25 s intervals, so the
    // popup is held back by the level and not by the time.
    Advance(60.0);
    EXPECT_FALSE(watchdog->IsShowPopup());
}

}  // namespace
}  // namespace game_test
