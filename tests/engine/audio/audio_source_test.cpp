/*
 * Checks the playback rules of the AudioSource component: play, pause, stop, looping, one-shots,
 * volume and enabling. The source reaches the backend through the current audio engine, a global
 * that the fixture installs before it creates the source and clears afterwards. A source can have
 * several voices at once, one for its clip and one for each one-shot. Tests move the clock by hand
 * and compare the source's own answers with the voices the backend counts.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "tests/engine/audio/wav_fixture.h"

namespace {

// A scene with one AudioSource, playing on a silent backend whose clock the test moves.
class AudioSourceTest : public ::testing::Test {
protected:
    double now = 0;
    // Owned by the current audio engine; valid until TearDown clears it.
    tt::NullAudioBackend* backend = nullptr;
    tt::Engine engine;
    // Owned by its game object in the engine's scene, so it must not be used once that object is
    // destroyed.
    tt::AudioSource* source = nullptr;
    std::shared_ptr<tt::AudioMixer> mixer = tt::AudioMixer::Create(
        "Main",
        {{"Master", "MasterVolume"}, {"Master/Music", "MusicVolume"}, {"Master/Effect", "EffectVolume"}});
    std::shared_ptr<tt::AudioClip> song = tt::testing::MakeClip("song", 3.0);
    std::shared_ptr<tt::AudioClip> click = tt::testing::MakeClip("click", 0.1);

    void SetUp() override {
        auto nullBackend = std::make_unique<tt::NullAudioBackend>([this] { return now; });
        backend = nullBackend.get();
        // Has to come after the raw pointer is taken, because the move empties nullBackend.
        tt::AudioEngine::SetCurrent(std::make_shared<tt::AudioEngine>(std::move(nullBackend)));
        source = engine.scenes().activeScene().CreateObject("Speaker").AddComponent<tt::AudioSource>();
        source->clip = song;
    }
    // The installed engine's clock reads this fixture's time, so it must not stay current after
    // the fixture is gone.
    void TearDown() override { tt::AudioEngine::SetCurrent(nullptr); }
    std::shared_ptr<const tt::AudioMixerGroup> Group(const char* path) {
        return mixer->FindMatchingGroups(path).at(0);
    }
};

TEST_F(AudioSourceTest, PauseKeepsThePositionAndUnPauseContinues) {
    source->Play();
    now = 1.25;
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    now = 30;  // far past the clip's end: a paused clip does not run out
    EXPECT_DOUBLE_EQ(source->time(), 1.25);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    now = 31;
    EXPECT_DOUBLE_EQ(source->time(), 2.25);
    // At the pause 1.75 s of the 3 s clip were left. Playing on from 30, it ends at 31.75, just
    // before this moment.
    now = 31.8;
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsAndStopResets) {
    source->Play();
    now = 2;
    source->Play();
    EXPECT_DOUBLE_EQ(source->time(), 0);
    // The second Play replaces the clip's voice; it does not add one on top.
    EXPECT_EQ(backend->ActiveVoiceCount(), 1);
    source->Pause();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    source->UnPause();  // nothing to continue
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndNeverEnds) {
    source->loop = true;
    source->Play();
    now = 7.5;
    EXPECT_TRUE(source->isPlaying());
    // Two full rounds of 3 s fit into 7.5 s, which leaves 1.5 s.
    EXPECT_NEAR(source->time(), 1.5, 1e-9);
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipOnceAndStopEndsBoth) {
    source->loop = true;
    source->Play();
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(click);
    // One voice for the looping clip and two for the overlapping one-shots.
    EXPECT_EQ(backend->ActiveVoiceCount(), 3);
    EXPECT_DOUBLE_EQ(source->time(), 0);  // the one-shots do not move the clip's position
    now = 0.2;
    // Both clicks last 0.1 s and are over by now; the loop remains.
    EXPECT_EQ(backend->ActiveVoiceCount(), 1);
    source->PlayOneShot(click);
    source->Stop();
    EXPECT_EQ(backend->ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlayingAndPausesWithTheSource) {
    source->PlayOneShot(click);
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    now = 5;
    source->UnPause();
    // The click was paused at its very start, so after resuming at 5 it still has its full 0.1 s
    // to play.
    EXPECT_TRUE(source->isPlaying());
    now = 5.2;
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, GainIsVolumeTimesTheOutputGroupChain) {
    source->SetOutputAudioMixerGroup(Group("Master/Music"));
    source->SetVolume(0.5f);
    source->loop = true;
    source->Play();
    source->PlayOneShot(click, 0.5f);
    const auto voices = [&] {
        std::vector<float> gains;
        // The backend numbers voices from 1 in the order they start: 1 is the clip, 2 the
        // one-shot.
        for (tt::VoiceId id = 1; id <= 2; ++id) gains.push_back(backend->Gain(id));
        return gains;
    };
    // A one-shot's own scale multiplies the source's volume: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(voices(), (std::vector<float>{0.5f, 0.25f}));

    mixer->SetFloat("MusicVolume", -80);
    EXPECT_EQ(voices(), (std::vector<float>{0.0f, 0.0f}));
    mixer->SetFloat("MusicVolume", 0);
    source->SetOutputAudioMixerGroup(Group("Master/Effect"));
    mixer->SetFloat("MasterVolume", -20);
    // Effect is at 0 dB and the master at -20 dB, so the clip's gain is 0.5 * 1 * 0.1 = 0.05. This
    // also shows that the new group applies to a voice already playing.
    EXPECT_NEAR(backend->Gain(1), 0.05f, 1e-6);
    source->SetVolume(2.0f);  // clamped to 1
    EXPECT_NEAR(backend->Gain(1), 0.1f, 1e-6);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsAndPlayOnAwakeStartsOnEnable) {
    source->Play();
    source->SetEnabled(false);
    EXPECT_EQ(backend->ActiveVoiceCount(), 0);

    // Set while the source is disabled, so that enabling it is what starts the clip.
    source->playOnAwake = true;
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    tt::Destroy(source->gameObject());
    // Destroy is given one frame to take effect before the voices are counted.
    engine.Tick(0.016);
    EXPECT_EQ(backend->ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, NothingToPlayIsHarmless) {
    source->clip = nullptr;
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend->ActiveVoiceCount(), 0);
}

}  // namespace
