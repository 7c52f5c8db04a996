#pragma once
// A component that plays clips through a mixer group of the current AudioEngine.
//
// Play() starts `clip` from its beginning (restarting it if it already plays); Pause() holds the
// position and UnPause() continues from it; Stop() ends everything the source plays, one-shots
// included. PlayOneShot() plays a clip over whatever the source plays, once, at volume × scale.
// Disabling or destroying the component stops it.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/component.h"

namespace tt {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;  // play `clip` each time the component becomes enabled

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    const std::shared_ptr<const AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<const AudioMixerGroup> group);

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale = 1.0f);

    // Something the source started is audible (not paused, not finished).
    bool isPlaying() const;
    // Seconds into `clip` of the main voice (kept while paused, 0 once stopped or finished).
    double time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<AudioClip> clip;  // kept alive while it plays
        float scale;
    };
    void ForEachVoice(void (*action)(AudioEngine&, VoiceId));
    void ForgetFinishedOneShots();

    float volume_ = 1.0f;
    std::shared_ptr<const AudioMixerGroup> group_;
    Voice main_{NO_VOICE, nullptr, 1.0f};
    std::vector<Voice> oneShots_;
    bool paused_ = false;
};

}  // namespace tt
