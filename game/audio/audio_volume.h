#pragma once
// One mixer group's volume setting: a linear volume (0..1) and an on/off switch, applied to the
// group's exposed decibel parameter whenever either changes (never on construction, so the mixer
// keeps its design-time value until then).
#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"

namespace game {

class AudioVolume {
public:
    AudioVolume(std::shared_ptr<tt::AudioMixer> mixer, const std::string& groupPath,
                std::string parameterName);

    std::shared_ptr<tt::AudioMixer> audioMixer;
    std::shared_ptr<const tt::AudioMixerGroup> audioMixerGroup;  // first group matching the path
    std::string name;                                            // the exposed parameter

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // v = volume when enabled, else 0; -80 dB below 0, otherwise min(v, 1) × 80 − 80 dB.
    static float ToDecibels(float volume, bool enabled);

private:
    void UpdateEffect();

    float volume_ = 1.0f;
    bool enabled_ = true;
};

}  // namespace game
