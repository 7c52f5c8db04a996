// Both ad channels over the local networks on the engine's clock, with a fresh data folder, profile
// and analytics log per test. Full-screen ads play out by themselves (no view) unless a test installs
// one; the app's pause reaches the second channel as the engine's broadcast would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/services/analytics_service.h"
#include "engine/services/mediation_network.h"
#include "engine/services/reachability.h"
#include "engine/services/second_ad_network.h"
#include "engine/storage/main_thread_queue.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/storage_paths.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_manager_admob.h"
#include "game/analytics/tracker.h"
#include "game/core/remote_config_control.h"
#include "game/core/user_data.h"
#include "tests/support/scratch_folder.h"

namespace game_test {

namespace fs = std::filesystem;

// Parses a log with one JSON value per line. A file that does not exist gives an empty vector, so
// "nothing was logged" needs no special case. A malformed line makes parse throw, which fails the
// calling test.
inline std::vector<nlohmann::json> ReadJsonLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Set up in the constructor and destructor, which leaves SetUp and TearDown free for derived
// fixtures to override without calling a base version.
class AdsFixture : public testing::Test {
protected:
    AdsFixture() {
        // The data folder is set before the preferences and the profile are loaded, so both start
        // from this test's empty folder.
        dir = scratch_.path();
        tt::SetDataDir(dir);
        tt::PlayerPrefs::UseFile(dir / tt::PREFS_FILE_NAME);
        game::UserData::Load(true);
        game::RemoteConfigControl::RestoreDefaults();
        tt::Screen::SetSize(1080, 1920);
        // The main scheduler is shared by the whole process. It is emptied first, then put on the
        // engine's clock, so timers move only when Advance ticks the engine.
        tt::RealTimeScheduler::Main().Clear();
        tt::RealTimeScheduler::Main().SetClock([] { return tt::Time::unscaledTimeAsDouble(); });
        tt::Reachability::SetOverride(true);
        tt::AnalyticsService::Instance().Configure(true, 0.0);
        game::Tracker::SetReady(true);

        settings.mediation.initLatency = 0.0;
        // The tests' timings rest on these values: an ad is ready 0.5 s after its request and
        // plays for 2 s, so waiting 2.1 or 2.2 s sees a shown ad closed.
        for (auto* f :
             {&settings.mediation.interstitial, &settings.mediation.rewarded, &settings.network.appOpen,
              &settings.network.banner, &settings.network.collapsibleBanner}) {
            f->loadLatency = 0.5;
            f->houseAdSeconds = 2.0;
            f->revenue = 0.004;
        }
        settings.network.initLatency = 0.0;
        runtime.log = &adsLog;
        // Each pause is recorded before it is passed on. The null check covers the time before
        // StartChannels and after the destructor resets the channel.
        runtime.pauseApp = [this](bool paused) {
            pauses.push_back(paused);
            if (admob) admob->OnApplicationPause(paused);
        };
    }
    ~AdsFixture() override {
        // The channels go while the networks they refer to still exist. Clearing the scheduler
        // next keeps a pending timer from reaching objects that are about to be destroyed.
        admob.reset();
        manager.reset();
        tt::RealTimeScheduler::Main().Clear();
        tt::RealTimeScheduler::Main().SetClock({});
        tt::Reachability::SetOverride(std::nullopt);
        game::Tracker::SetReady(false);
        // The error code overload reports a failed delete without throwing, since an exception
        // leaving a destructor would end the test program.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // Creates the networks and both channels from `settings` (call after adjusting them).
    void StartChannels(bool initialize = true) {
        // The channels take the networks by reference, so the networks come first. A second call
        // replaces them under the old channels, so reset `manager` and `admob` before it.
        mediation = std::make_unique<tt::MediationNetwork>(settings.mediation, runtime);
        network = std::make_unique<tt::SecondAdNetwork>(settings.network, runtime);
        manager = std::make_unique<game::AdManager>(*mediation, tt::RealTimeScheduler::Main());
        admob = std::make_unique<game::AdsManagerAdmob>(*network, tt::RealTimeScheduler::Main());
        if (!initialize) return;
        manager->Initialize();
        admob->Initialize();
    }

    // Runs frames of 50 ms: engine time, the services' timers and main-thread posts.
    void Advance(double seconds) {
        // The small margin absorbs rounding in the summed steps: Advance(0.05) is exactly one
        // frame. A part of a step counts as a whole frame.
        for (double t = 0.0; t < seconds - 1e-9; t += STEP) {
            // The clock moves first, so a timer due in this frame runs in it, and so does a
            // main-thread post which that timer queues.
            engine.Tick(STEP);
            tt::RealTimeScheduler::Main().RunDue();
            tt::RunMainThreadPosts();
        }
    }
    double Now() const { return tt::Time::unscaledTimeAsDouble(); }

    std::vector<nlohmann::json> Analytics() const { return ReadJsonLines(dir / "analytics.jsonl"); }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& line : Analytics())
            if (line.contains("event")) names.push_back(line["event"]);
        return names;
    }
    // Lines of "ads.jsonl" with this call or callback name (and format, when given).
    std::vector<nlohmann::json> AdLines(const std::string& kind, const std::string& name,
                                        const std::string& format = "") const {
        std::vector<nlohmann::json> found;
        // A line without the asked key reads as "", so it cannot match a real name. The file is
        // read afresh on each call, which lets tests compare counts before and after an action.
        for (const auto& line : ReadJsonLines(dir / "ads.jsonl"))
            if (line.value(kind, "") == name && (format.empty() || line.value("format", "") == format))
                found.push_back(line);
        return found;
    }

    static constexpr double STEP = 0.05;
    tt_test::ScratchFolder scratch_{"game_ads"};
    fs::path dir;
    tt::Engine engine;
    tt::AdSettings settings;
    // Built before the constructor body sets the data folder, yet read back from `dir`, so the
    // name has to be resolved when a line is written.
    tt::JsonLinesLog adsLog{"ads.jsonl"};
    tt::AdRuntime runtime;
    std::vector<bool> pauses;
    // Members are destroyed in reverse order, so the networks must stay declared after the log and
    // runtime they use and before the channels that refer to them.
    std::unique_ptr<tt::MediationNetwork> mediation;
    std::unique_ptr<tt::SecondAdNetwork> network;
    std::unique_ptr<game::AdManager> manager;
    std::unique_ptr<game::AdsManagerAdmob> admob;
};

}  // namespace game_test
