/*
 * Synthesises a 0.06 second sine blip, wraps the samples in a mono 16-bit WAV held in memory and
 * decodes that into an audio clip.
 */
#include "game/scenes/demo_click_sound.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/gtc/constants.hpp>
#include <vector>

namespace game::demo {

namespace {
constexpr int RATE = 44100;
constexpr float SECONDS = 0.06f;
constexpr float PITCH = 1320.0f;  // Hz, gliding down a little

// Appends the bytes as they lie in memory. The number fields are therefore little-endian, as RIFF
// needs, on a little-endian machine.
void Put(std::vector<std::uint8_t>& out, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put(out, &v, 4);
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    Put(out, &v, 2);
}
}  // namespace

std::shared_ptr<tt::AudioClip> MakeClickClip() {
    const int frames = static_cast<int>(RATE * SECONDS);
    std::vector<std::int16_t> samples(frames);
    float phase = 0.0f;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / RATE;
        // The phase is summed step by step because the pitch changes: it falls from 1320 Hz to 70%
        // of that, 924 Hz, without jumps in the wave.
        phase += glm::two_pi<float>() * PITCH * (1.0f - 0.3f * t / SECONDS) / RATE;
        // The rise takes 0.5 ms, about 22 samples, and the decay is down to about 1.5% at the end,
        // so neither edge pops.
        const float envelope = std::exp(-t * 70.0f) * std::min(1.0f, t * 2000.0f);
        samples[i] = static_cast<std::int16_t>(std::sin(phase) * envelope * 0.45f * 32767.0f);
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> wav;
    Put(wav, "RIFF", 4);
    // 36 counts the header bytes after this field: 4 for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header.
    Put32(wav, 36 + dataBytes);
    Put(wav, "WAVEfmt ", 8);
    Put32(wav, 16);
    Put16(wav, 1);  // PCM
    Put16(wav, 1);  // mono
    Put32(wav, RATE);
    Put32(wav, RATE * 2);
    Put16(wav, 2);
    Put16(wav, 16);
    Put(wav, "data", 4);
    Put32(wav, dataBytes);
    Put(wav, samples.data(), dataBytes);
    return tt::AudioClip::Decode(wav, "demo_click");
}

}  // namespace game::demo
