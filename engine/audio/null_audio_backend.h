#pragma once
// A silent backend: voices advance on an injectable clock (seconds), so tests can step time.
#include <functional>
#include <unordered_map>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_timer.h"

namespace tt {

class NullAudioBackend : public AudioBackend {
public:
    using Clock = std::function<double()>;
    // Without a clock, the process's steady clock.
    explicit NullAudioBackend(Clock clock = {});

    VoiceId Start(const AudioClip& clip, bool loop, float gain) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsActive(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    double Position(VoiceId voice) const override;

    // What a listener would hear: the gain last set on an active voice (0 for any other).
    float Gain(VoiceId voice) const;
    // The clip name of an active voice, empty for any other.
    std::string ClipName(VoiceId voice) const;
    int ActiveVoiceCount() const;

private:
    struct Voice {
        VoiceTimer timer;
        float gain;
        std::string clipName;
    };
    const Voice* Find(VoiceId voice) const;

    Clock clock_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
};

}  // namespace tt
