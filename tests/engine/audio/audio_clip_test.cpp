/*
 * Checks that AudioClip::Decode reads format, rate, channel count and length from the bytes of a
 * sound file, and returns null for bytes it cannot recognise. WAV input is built in memory and
 * then damaged at known places; OGG input comes from sox, and that test is skipped where sox
 * cannot deliver.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/wav_fixture.h"

namespace {

TEST(AudioClip, WavHeaderGivesFormatAndLength) {
    auto clip = tt::AudioClip::Decode(tt::testing::MakeWav(1.5, 22050, 2), "chime");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "chime");
    EXPECT_EQ(clip->format(), tt::AudioClip::Format::Wav);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_NEAR(clip->length(), 1.5, 1e-4);
}

TEST(AudioClip, WavWithOversizedDataChunkCountsTheBytesPresent) {
    auto bytes = tt::testing::MakeWav(1.0, 8000);
    // One second at 8000 Hz mono is 16000 data bytes. Dropping 8000 leaves 4000 samples, which is
    // 0.5 s, though the header still promises 1 s.
    bytes.resize(bytes.size() - 8000);  // half the samples missing, header unchanged
    auto clip = tt::AudioClip::Decode(bytes, "cut");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5, 1e-3);
}

TEST(AudioClip, RejectsWhatIsNotASoundFile) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the OggS string; a plain C string would end there.
    for (const std::string& input : {""s, "RIFF"s, "OggS\0\2"s, std::string(64, '\x7f')}) {
        const std::vector<std::uint8_t> bytes(input.begin(), input.end());
        std::string error;
        EXPECT_EQ(tt::AudioClip::Decode(bytes, "bad", &error), nullptr);
        // The message has to carry the clip's name, so a bad asset can be found from the error
        // alone.
        EXPECT_NE(error.find("bad"), std::string::npos) << error;
    }
    auto wavWithoutFormat = tt::testing::MakeWav(0.1);
    // Offset 12 follows "RIFF", the four size bytes and "WAVE".
    wavWithoutFormat[12] = 'x';  // "fmt " chunk renamed
    EXPECT_EQ(tt::AudioClip::Decode(wavWithoutFormat, "nofmt"), nullptr);
}

TEST(AudioClip, OggVorbisHeaderGivesFormatAndLength) {
    const auto bytes = tt::testing::MakeOggTone("audio_clip_test_tone", 0.75, 22050);
    if (!bytes) GTEST_SKIP() << "sox cannot write OGG here";

    auto clip = tt::AudioClip::Decode(*bytes, "tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->format(), tt::AudioClip::Format::OggVorbis);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 0.75, 0.01);
}

}  // namespace
