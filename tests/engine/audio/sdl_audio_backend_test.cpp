#include "engine/audio/sdl_audio_backend.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/wav_fixture.h"

namespace {

// Runs on SDL's dummy driver in tests; only states that hold at once are checked, never timings.
TEST(SdlAudioBackend, PlaysPausesResumesAndStopsAVoice) {
    std::string error;
    auto backend = tt::SdlAudioBackend::Open(&error);
    if (!backend) GTEST_SKIP() << "no audio device: " << error;

    auto clip = tt::testing::MakeClip("hum", 5.0);
    const tt::VoiceId voice = backend->Start(*clip, /*loop=*/false, 0.5f);
    ASSERT_NE(voice, tt::NO_VOICE);
    EXPECT_NE(clip->playbackData, nullptr);  // decoded once, kept with the clip
    EXPECT_TRUE(backend->IsActive(voice));

    backend->Pause(voice);
    EXPECT_TRUE(backend->IsPaused(voice));
    const double pausedAt = backend->Position(voice);
    EXPECT_EQ(backend->Position(voice), pausedAt);
    backend->Resume(voice);
    EXPECT_FALSE(backend->IsPaused(voice));

    const tt::VoiceId second = backend->Start(*clip, /*loop=*/true, 1.0f);
    EXPECT_NE(second, voice);
    backend->Stop(voice);
    EXPECT_FALSE(backend->IsActive(voice));
    EXPECT_TRUE(backend->IsActive(second));
}

TEST(SdlAudioBackend, UndecodableClipDoesNotPlay) {
    auto backend = tt::SdlAudioBackend::Open();
    if (!backend) GTEST_SKIP() << "no audio device";
    auto bytes = tt::testing::MakeWav(0.5);
    bytes[20] = 0x55;  // unknown sample format: the header still parses, SDL refuses to decode
    auto clip = tt::AudioClip::Decode(bytes, "odd");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(backend->Start(*clip, false, 1.0f), tt::NO_VOICE);
}

TEST(SdlAudioBackend, DecodesOggVorbis) {
    auto backend = tt::SdlAudioBackend::Open();
    if (!backend) GTEST_SKIP() << "no audio device";
    const auto bytes = tt::testing::MakeOggTone("sdl_audio_backend_test", 0.3, 44100);
    if (!bytes) GTEST_SKIP() << "sox cannot write OGG here";
    auto clip = tt::AudioClip::Decode(*bytes, "tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(backend->Start(*clip, false, 1.0f), tt::NO_VOICE);
}

}  // namespace
