#pragma once
// SDL2_mixer playback: one mixer channel per voice.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_timer.h"

namespace tt {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device; nullptr (with `error` filled) when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error = nullptr);
    ~SdlAudioBackend() override;

    VoiceId Start(const AudioClip& clip, bool loop, float gain) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsActive(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    double Position(VoiceId voice) const override;

private:
    struct Voice {
        int channel;
        VoiceTimer timer;
    };
    SdlAudioBackend() = default;
    static double Now();
    // The voice while it still owns its channel and the channel is playing.
    const Voice* Find(VoiceId voice) const;

    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwner_;
    VoiceId nextVoice_ = 1;
};

}  // namespace tt
