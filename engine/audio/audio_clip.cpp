/*
 * Recognises a WAV or Ogg Vorbis file by its leading tags and reads channels, rate and length from
 * its headers. Decode picks the parser, which fills a Header or sets a message; only a successful
 * parse builds a clip. The clip keeps a copy of the file's encoded bytes, since no audio is
 * decoded here.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tt {

namespace {

// Bytes are combined low first, so the result does not depend on the host's byte order. The top
// byte is widened first because shifting it as an int could reach the sign bit.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint64_t ReadU64(const std::uint8_t* p) {
    return ReadU32(p) | (static_cast<std::uint64_t>(ReadU32(p + 4)) << 32);
}
bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return at + tag.size() <= bytes.size() && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

struct Header {
    int frequency = 0;
    int channels = 0;
    // Counted per frame, not per channel: one second of stereo at 44100 Hz is 44100, not 88200.
    std::uint64_t samples = 0;
};

// RIFF/WAVE: walk the chunks for "fmt " and "data".
bool ReadWav(std::span<const std::uint8_t> bytes, Header& header, std::string& error) {
    std::size_t blockAlign = 0;
    bool haveData = false;
    // Chunks start after the 12 bytes of RIFF tag, size and WAVE tag; each needs 8 readable bytes
    // for its own tag and size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = ReadU32(bytes.data() + at + 4);
        const std::size_t body = at + 8;
        if (HasTag(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size()) break;
            header.channels = ReadU16(bytes.data() + body + 2);
            header.frequency = static_cast<int>(ReadU32(bytes.data() + body + 4));
            blockAlign = ReadU16(bytes.data() + body + 12);
        } else if (HasTag(bytes, at, "data")) {
            // Without an earlier format chunk the frame size is unknown; haveData stays false and
            // the file is refused.
            if (blockAlign == 0) break;
            // A writer that could not seek back leaves the size too large; trust the bytes present.
            const std::size_t present = std::min<std::size_t>(size, bytes.size() - body);
            // With 4-byte frames, 400 bytes present give 100 samples.
            header.samples = present / blockAlign;
            haveData = true;
            break;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveData || header.channels <= 0 || header.frequency <= 0) {
        error = "WAV file without a valid format and data chunk";
        return false;
    }
    return true;
}

// Ogg Vorbis: the identification header in the first page gives channels and rate; the granule
// position of the last page is the total number of sample frames.
bool ReadOggVorbis(std::span<const std::uint8_t> bytes, Header& header, std::string& error) {
    constexpr std::size_t PAGE_HEADER = 27;
    if (bytes.size() < PAGE_HEADER) {
        error = "truncated Ogg file";
        return false;
    }
    const std::size_t segments = bytes[26];
    // The segment table has one byte per segment, so with one segment the first packet starts at
    // 28.
    const std::size_t packet = PAGE_HEADER + segments;
    if (packet + 16 > bytes.size() || bytes[packet] != 1 || !HasTag(bytes, packet + 1, "vorbis")) {
        error = "Ogg file without a Vorbis identification header";
        return false;
    }
    header.channels = bytes[packet + 11];
    header.frequency = static_cast<int>(ReadU32(bytes.data() + packet + 12));
    // Searches backwards from the last place where a whole page header fits: in 100 bytes the
    // first offset tried is 73. If none matches, samples stays 0.
    for (std::size_t at = bytes.size() - PAGE_HEADER + 1; at-- > 0;) {
        if (HasTag(bytes, at, "OggS") && bytes[at + 4] == 0) {
            header.samples = ReadU64(bytes.data() + at + 6);
            break;
        }
    }
    if (header.channels <= 0 || header.frequency <= 0) {
        error = "Vorbis header with no channels or rate";
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes, std::string name,
                                             std::string* error) {
    Header header;
    std::string message;
    Format format;
    bool ok = false;
    if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE")) {
        format = Format::Wav;
        ok = ReadWav(bytes, header, message);
    } else if (HasTag(bytes, 0, "OggS")) {
        format = Format::OggVorbis;
        ok = ReadOggVorbis(bytes, header, message);
    } else {
        message = "not a WAV or OGG file";
    }
    if (!ok) {
        if (error) *error = name + ": " + message;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->format_ = format;
    clip->frequency_ = header.frequency;
    clip->channels_ = header.channels;
    clip->samples_ = header.samples;
    clip->bytes_.assign(bytes.begin(), bytes.end());
    return clip;
}

}  // namespace tt
