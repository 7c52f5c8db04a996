/*
 * Gives the audio tests clips of known length, rate and channel count without stored sound files.
 * MakeWav writes a plain header at fixed offsets, so tests can patch single bytes, and MakeClip
 * passes its result through AudioClip::Decode. MakeOggTone depends on an outside program, so
 * callers must be ready for an empty result.
 */
#pragma once
// Builds small sound files: WAV silence of a given length in memory, and OGG Vorbis tones through sox.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "tests/support/scratch_folder.h"

namespace tt::testing {

inline std::vector<std::uint8_t> MakeWav(double seconds, int frequency = 8000, int channels = 1) {
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * frequency);
    const std::uint32_t dataSize = frames * channels * 2;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(t[i]));
    };
    // WAV numbers are little-endian; shifting writes the low byte first whatever the host's byte
    // order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    tag("RIFF");
    // Counts what follows this field: the remaining 36 header bytes and the samples.
    u32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(static_cast<std::uint16_t>(channels));
    u32(frequency);
    // Bytes per second: frames per second times the bytes in a frame.
    u32(frequency * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    tag("data");
    u32(dataSize);
    // Zero is silence for signed 16-bit samples.
    bytes.resize(bytes.size() + dataSize, 0);
    return bytes;
}

// A sine tone encoded as OGG Vorbis, or nothing where sox cannot write one.
inline std::optional<std::vector<std::uint8_t>> MakeOggTone(const std::string& fileStem, double seconds,
                                                             int frequency) {
    const tt_test::ScratchFolder folder("found_audio_" + fileStem);  // two runs at once must not share it
    const auto file = folder / (fileStem + ".ogg");
    const std::string command = "sox -q -n -r " + std::to_string(frequency) + " -c 1 '" + file.string() +
                                "' synth " + std::to_string(seconds) + " sine 440 2>/dev/null";
    // A missing sox also ends here, since the shell then returns a nonzero status.
    if (std::system(command.c_str()) != 0) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return bytes;
}

// Uses the default 8000 Hz mono. The length is exact when seconds * 8000 is a whole number.
inline std::shared_ptr<AudioClip> MakeClip(const std::string& name, double seconds) {
    return AudioClip::Decode(MakeWav(seconds), name);
}

}  // namespace tt::testing
