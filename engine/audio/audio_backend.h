#pragma once
// What plays sound: SDL2_mixer on a real device, or the null backend in tests and headless runs.
// A voice is one playing instance of a clip; ids are never reused.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace tt {

using VoiceId = std::uint32_t;
inline constexpr VoiceId NO_VOICE = 0;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `clip` from its beginning at linear `gain`. Returns NO_VOICE when it cannot play.
    virtual VoiceId Start(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void Pause(VoiceId voice) = 0;   // keeps the position
    virtual void Resume(VoiceId voice) = 0;  // continues from the paused position
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    // Started, not stopped and not run out (a paused voice is active).
    virtual bool IsActive(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    // Seconds into the clip; wraps for a looping voice. 0 for an unknown voice.
    virtual double Position(VoiceId voice) const = 0;
};

// SDL2_mixer when an audio device opens, otherwise (logged) the null backend on the real clock.
std::unique_ptr<AudioBackend> CreateDefaultAudioBackend();

}  // namespace tt
