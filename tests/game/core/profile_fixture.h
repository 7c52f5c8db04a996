// A fresh preference store per test and a settable clock for the profile.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/storage/player_prefs.h"
#include "game/core/option_settings.h"
#include "game/core/user_data.h"
#include "tests/support/scratch_folder.h"

namespace game_test {

class ProfileTest : public testing::Test {
protected:
    void SetUp() override {
        tt::PlayerPrefs::UseFile(dir / tt::PREFS_FILE_NAME);
        game::OptionSettings::Reload();  // the switches are process-wide: read this test's empty store
        now = Utc(2026, 12, 23, 10);
        game::UserData::SetClock([this] { return now; });
    }
    void TearDown() override {
        game::UserData::SetClock({});
        tt::PlayerPrefs::UseFile(":memory:");  // the folder goes with the fixture
    }

    // As if the process restarted: the store is opened again from its file and the profile reloaded.
    void Relaunch() {
        tt::PlayerPrefs::UseFile(dir / tt::PREFS_FILE_NAME);
        game::UserData::Load(true);
    }

    static std::chrono::system_clock::time_point Utc(int y, unsigned m, unsigned d, int hour, int minute = 0) {
        using namespace std::chrono;
        return sys_days(year(y) / month(m) / day(d)) + hours(hour) + minutes(minute);
    }

    tt_test::ScratchFolder dir{"found_profile"};
    std::chrono::system_clock::time_point now;
};

}  // namespace game_test
