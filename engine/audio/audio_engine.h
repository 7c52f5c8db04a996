#pragma once
// The audio service: a backend plus the routing of each voice through a mixer group. A voice's
// gain is its own volume times the gain of its group chain, and follows every change of the
// group's mixer parameters at once.
//
// Audio sources use AudioEngine::Current(). Until the app shell installs the device engine
// (SetCurrent(std::make_shared<AudioEngine>(CreateDefaultAudioBackend()))), it is a silent engine
// on the real clock.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_mixer.h"

namespace tt {

class AudioEngine {
public:
    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    static AudioEngine& Current();
    // nullptr restores the silent default engine.
    static void SetCurrent(std::shared_ptr<AudioEngine> engine);

    AudioBackend& backend() { return *backend_; }

    // `group` may be null: the voice then plays at `volume` alone.
    VoiceId Play(const AudioClip& clip, std::shared_ptr<const AudioMixerGroup> group, float volume,
                 bool loop);
    void SetVolume(VoiceId voice, float volume);
    void SetGroup(VoiceId voice, std::shared_ptr<const AudioMixerGroup> group);
    void Stop(VoiceId voice);

private:
    struct Route {
        std::shared_ptr<const AudioMixerGroup> group;
        float volume;
    };
    struct MixerWatch {
        std::weak_ptr<const AudioMixer> mixer;
        int listener;
    };
    static float Gain(const Route& route);
    void Watch(const std::shared_ptr<const AudioMixerGroup>& group);
    void ApplyAll();
    void ForgetFinishedVoices();

    std::unique_ptr<AudioBackend> backend_;
    std::unordered_map<VoiceId, Route> routes_;
    std::vector<MixerWatch> watches_;
};

}  // namespace tt
