#pragma once
// A running UI (see ui_fixture.h) with a fresh preference store and the mini-games' sound player,
// whose every sound is logged ("Mini-game sound \"fail\"").
#include <filesystem>

#include "engine/core/log_capture.h"
#include "engine/storage/player_prefs.h"
#include "game/minigames/audio_controller.h"
#include "ui_fixture.h"
#include "tests/support/scratch_folder.h"

namespace game::testing {

class MiniGameFixture : public tt::testing::UiFixture {
protected:
    MiniGameFixture() {
        tt::PlayerPrefs::UseFile(scratch_ / "prefs.sqlite");
        auto* audio = tt::GameObject::Create("MiniGameAudio").AddComponent<Audio_Controller>();
        (void)audio;
        Frame();
    }
    ~MiniGameFixture() override { tt::PlayerPrefs::DeleteAll(); }
    void Wait(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) Frame();
    }
    tt_test::ScratchFolder scratch_{"minigames_test"};
    tt::LogCapture log;
};

}  // namespace game::testing
