// A game children play: no advertising or device identifier reaches any of the services' files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ads_fixture.h"
#include "game/ads/ads_utility.h"
#include "game/analytics/app_event_tracker.h"
#include "game/analytics/attribution.h"

namespace game_test {
namespace {

// Plants one recognisable value under several identifier names, runs both channels, the event
// tracker and attribution, then searches what they wrote.
TEST_F(AdsFixture, NoIdentifierReachesTheLogsEvenWhenTheDeviceOffersOne) {
    const std::string canary = "c4na7y-ad1d-0000-feed-1dent1f1er00";
    for (const char* name :
         {"ADVERTISING_ID", "GAID", "IDFA", "ANDROID_ID", "DEVICE_ID", "TT_ADVERTISING_ID"})
        setenv(name, canary.c_str(), 1);
    StartChannels();
    Advance(10.5);
    game::AdsUtility::ShowInterstitialDirect("next_level", nullptr);
    Advance(3.0);
    game::AdsUtility::ShowRewarded("unlock_rewarded_gallery", nullptr, nullptr);
    Advance(3.0);
    admob->OnApplicationPause(false);  // a resume with an app-open ad ready
    Advance(8.0);
    game::AppEventTracker::PushEvent_StartLevel(2, game::LevelMode::_draw_color, "winter");
    game::Attribution::TrackLaunch(1);

    for (const char* file : {"ads.jsonl", "analytics.jsonl", "attribution.jsonl"}) {
        std::ifstream in(dir / file);
        std::stringstream text;
        text << in.rdbuf();
        // Without this check an empty or missing log would pass the search below.
        ASSERT_FALSE(text.str().empty()) << file;
        EXPECT_EQ(text.str().find(canary), std::string::npos) << file;
        // The quotes on both sides match whole JSON names only, so "ip" is not found inside a
        // longer word.
        for (const char* key : {"advertising", "deviceId", "device_id", "idfa", "gaid", "ip"})
            EXPECT_EQ(text.str().find(std::string("\"") + key + "\""), std::string::npos)
                << file << " " << key;
    }
    // No format is given, so interstitial, rewarded and app-open loads must all carry both flags.
    for (const auto& request : AdLines("call", "Load")) {
        EXPECT_FALSE(request["personalised"].get<bool>());
        EXPECT_TRUE(request["childDirected"].get<bool>());
    }
}

}  // namespace
}  // namespace game_test
