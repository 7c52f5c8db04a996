#pragma once
// A sound clip: the encoded file bytes (WAV or OGG Vorbis) and what their headers say about it.
// The SDL backend decodes the bytes into samples when the clip first plays; the null backend only
// needs the length.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tt {

class AudioClip {
public:
    enum class Format { Wav, OggVorbis };

    // Reads the headers of a WAV (PCM or float) or OGG Vorbis file. Returns nullptr and fills
    // `error` for anything else or a truncated file.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string name,
                                             std::string* error = nullptr);

    const std::string& name() const { return name_; }
    Format format() const { return format_; }
    int frequency() const { return frequency_; }  // samples per second
    int channels() const { return channels_; }
    std::uint64_t samples() const { return samples_; }  // sample frames per channel
    // Length in seconds.
    double length() const { return frequency_ > 0 ? static_cast<double>(samples_) / frequency_ : 0.0; }
    const std::vector<std::uint8_t>& encodedBytes() const { return bytes_; }

    // Decoded form kept by the backend that plays the clip, freed with the clip. A cache, so it may
    // be filled in through a const clip.
    mutable std::shared_ptr<void> playbackData;

private:
    std::string name_;
    Format format_ = Format::Wav;
    int frequency_ = 0;
    int channels_ = 0;
    std::uint64_t samples_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace tt
