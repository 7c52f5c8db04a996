/*
 * Checks how AudioEngine turns volume and mixer groups into the gain of each voice, and how voices
 * age on the null backend. Tests start voices through the engine, then read the result from the
 * backend. Time stands still until a test assigns the fixture's clock value, so positions and
 * endings are exact. Mixer changes are expected to reach playing voices at once, without a call to
 * the engine.
 */
#include "engine/audio/audio_engine.h"

#include <gtest/gtest.h>

#include "engine/audio/null_audio_backend.h"
#include "tests/engine/audio/wav_fixture.h"

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    // The backend's clock reads this in seconds. It is declared before the engine, so it outlives
    // the backend that refers to it.
    double now = 0;
    // Not owned: the engine owns the backend, and this pointer is only for looking inside.
    tt::NullAudioBackend* backend = nullptr;
    std::unique_ptr<tt::AudioEngine> engine;
    std::shared_ptr<tt::AudioMixer> mixer = tt::AudioMixer::Create(
        "Main",
        {{"Master", "MasterVolume"}, {"Master/Music", "MusicVolume"}, {"Master/Effect", "EffectVolume"}});
    std::shared_ptr<tt::AudioClip> song = tt::testing::MakeClip("song", 2.0);

    void SetUp() override {
        auto nullBackend = std::make_unique<tt::NullAudioBackend>([this] { return now; });
        // Taken before the move below, which leaves nullBackend empty.
        backend = nullBackend.get();
        engine = std::make_unique<tt::AudioEngine>(std::move(nullBackend));
    }
    std::shared_ptr<const tt::AudioMixerGroup> Group(const char* path) {
        // The group with exactly this path comes first among the matches; at() throws if there is
        // none.
        return mixer->FindMatchingGroups(path).at(0);
    }
};

TEST_F(AudioEngineTest, VoiceGainFollowsItsGroupChainAtOnce) {
    const auto music = engine->Play(*song, Group("Master/Music"), 0.5f, true);
    const auto effect = engine->Play(*song, Group("Master/Effect"), 1.0f, true);
    const auto direct = engine->Play(*song, nullptr, 0.8f, true);
    EXPECT_FLOAT_EQ(backend->Gain(music), 0.5f);

    mixer->SetFloat("MusicVolume", -20);
    // -20 dB is a factor of 0.1, so 0.5 * 0.1 = 0.05. The effect voice is on a sibling group and
    // stays at 1.
    EXPECT_NEAR(backend->Gain(music), 0.05f, 1e-6);
    EXPECT_FLOAT_EQ(backend->Gain(effect), 1.0f);

    mixer->SetFloat("MasterVolume", -80);
    EXPECT_EQ(backend->Gain(music), 0.0f);
    EXPECT_EQ(backend->Gain(effect), 0.0f);
    // A voice without a group has no chain above it, so silencing the master leaves it at its own
    // volume.
    EXPECT_FLOAT_EQ(backend->Gain(direct), 0.8f);

    mixer->SetFloat("MasterVolume", 0);
    EXPECT_FLOAT_EQ(backend->Gain(effect), 1.0f);
}

TEST_F(AudioEngineTest, RoutingAndVolumeChangesApplyToAPlayingVoice) {
    mixer->SetFloat("EffectVolume", -80);
    const auto voice = engine->Play(*song, Group("Master/Music"), 1.0f, false);
    // Moving the voice must take on the new group's current level, here silence that was set
    // before the voice existed.
    engine->SetGroup(voice, Group("Master/Effect"));
    EXPECT_EQ(backend->Gain(voice), 0.0f);
    engine->SetGroup(voice, Group("Master/Music"));
    engine->SetVolume(voice, 0.25f);
    EXPECT_FLOAT_EQ(backend->Gain(voice), 0.25f);
}

TEST_F(AudioEngineTest, VoicesRunOutUnlessLooping) {
    const auto once = engine->Play(*song, nullptr, 1, false);
    const auto looping = engine->Play(*song, nullptr, 1, true);
    now = 1.5;
    EXPECT_TRUE(backend->IsActive(once));
    EXPECT_DOUBLE_EQ(backend->Position(once), 1.5);
    now = 2.5;
    EXPECT_FALSE(backend->IsActive(once));
    // A voice that has run out reports position 0, not the clip's length.
    EXPECT_EQ(backend->Position(once), 0);
    EXPECT_TRUE(backend->IsActive(looping));
    // The clip lasts 2 s, so at 2.5 s the loop is 0.5 s into its second round.
    EXPECT_NEAR(backend->Position(looping), 0.5, 1e-9);
    engine->Stop(looping);
    EXPECT_EQ(backend->ActiveVoiceCount(), 0);
}

TEST_F(AudioEngineTest, PausedVoiceKeepsItsPositionAndDoesNotRunOut) {
    const auto voice = engine->Play(*song, nullptr, 1, false);
    now = 0.5;
    backend->Pause(voice);
    now = 10;
    EXPECT_TRUE(backend->IsActive(voice));
    EXPECT_TRUE(backend->IsPaused(voice));
    EXPECT_DOUBLE_EQ(backend->Position(voice), 0.5);
    backend->Resume(voice);
    now = 11;
    EXPECT_DOUBLE_EQ(backend->Position(voice), 1.5);
    // Half a second was played before the pause and 1.5 s remained at the resume at 10, so the
    // voice ends at 11.5.
    now = 11.6;
    EXPECT_FALSE(backend->IsActive(voice));
}

TEST_F(AudioEngineTest, AVoiceOutlivingItsMixerIsHarmless) {
    const auto voice = engine->Play(*song, Group("Master/Music"), 1, true);
    mixer.reset();  // the voice's group still holds the mixer
    engine->SetVolume(voice, 0.5f);
    EXPECT_FLOAT_EQ(backend->Gain(voice), 0.5f);
}

}  // namespace
