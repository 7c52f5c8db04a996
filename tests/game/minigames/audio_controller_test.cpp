/*
 * Checks when the sound player switches sound on by itself and when it stays silent. The fixture
 * puts a null audio engine and an empty preference store in place before it creates a player, and
 * Launch then stands for one run of the game. Both launches in the test share that store, so what
 * the first run leaves there decides how the second one behaves.
 */
#include "game/minigames/audio_controller.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/storage/player_prefs.h"
#include "tests/engine/audio/wav_fixture.h"
#include "tests/support/scratch_folder.h"

namespace game {
namespace {

// A sound player with one clip "fail", on the null audio backend and a fresh preference store.
class MiniGameSound : public ::testing::Test {
protected:
    MiniGameSound() {
        tt::AudioEngine::SetCurrent(
            std::make_shared<tt::AudioEngine>(std::make_unique<tt::NullAudioBackend>()));
        tt::PlayerPrefs::UseFile(scratch_ / "prefs.sqlite");
        tt::PlayerPrefs::DeleteAll();
    }
    ~MiniGameSound() override {
        tt::PlayerPrefs::DeleteAll();
        tt::AudioEngine::SetCurrent(nullptr);
    }
    tt_test::ScratchFolder scratch_{"minigame_sound"};
    // Overwrites `source`, so after a second call the test looks at the new player's source and no
    // longer at the first one's.
    Audio_Controller& Launch() {
        tt::GameObject& object = tt::GameObject::Create("MiniGameAudio");
        source = object.AddComponent<tt::AudioSource>();
        auto* audio = object.AddComponent<Audio_Controller>();
        audio->soundSource = source;
        audio->clipsData = {{"fail", tt::testing::MakeClip("fail", 0.3)}};
        engine.Tick(1.0 / 60.0);
        return *audio;
    }
    tt::Engine engine;
    tt::AudioSource* source = nullptr;
};

TEST_F(MiniGameSound, TheFirstRunSwitchesSoundOnAndAPlayerWhoTurnedItOffKeepsItOff) {
    Audio_Controller& audio = Launch();
    EXPECT_EQ(tt::PlayerPrefs::GetInt("Music"), 1);
    EXPECT_EQ(tt::PlayerPrefs::GetInt("IsInstalledFirst"), 1);
    audio.PlayOneShot("fail");
    EXPECT_TRUE(source->isPlaying());
    // An unknown name still stops the clip that is playing, so a failed lookup leaves silence and
    // not the old sound.
    audio.PlayOneShot("no such clip");
    EXPECT_FALSE(source->isPlaying()) << "the sound before is cut";

    tt::PlayerPrefs::SetInt("Music", 0);
    Audio_Controller& later = Launch();  // a later run
    EXPECT_EQ(tt::PlayerPrefs::GetInt("Music"), 0);
    EXPECT_EQ(Audio_Controller::Instance(), &later);
    later.PlayOneShot("fail");
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace game
