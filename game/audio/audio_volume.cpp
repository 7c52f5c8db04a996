/*
 * Keeps one mixer parameter in step with a stored volume and switch. Each setter stores its value
 * and then pushes the combined result, so switching off leaves the volume untouched and switching
 * on brings it back.
 */
#include "game/audio/audio_volume.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game {

AudioVolume::AudioVolume(std::shared_ptr<tt::AudioMixer> mixer, const std::string& groupPath,
                         std::string parameterName)
    : audioMixer(std::move(mixer)), name(std::move(parameterName)) {
    if (!audioMixer) return;
    const auto groups = audioMixer->FindMatchingGroups(groupPath);
    if (!groups.empty()) audioMixerGroup = groups.front();
}

float AudioVolume::ToDecibels(float volume, bool enabled) {
    const float v = enabled ? volume : 0.0f;
    if (v < 0.0f) return tt::SILENT_DECIBELS;
    // Linear in decibels: 0 gives -80 dB, 0.5 gives -40 dB, and 1 or more gives 0 dB.
    return std::min(v, 1.0f) * 80.0f - 80.0f;
}

void AudioVolume::SetVolume(float volume) {
    volume_ = volume;
    UpdateEffect();
}

void AudioVolume::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateEffect();
}

void AudioVolume::UpdateEffect() {
    if (!audioMixer || !audioMixer->SetFloat(name, ToDecibels(volume_, enabled_))) {
        tt::log::Warn("Audio mixer has no exposed parameter {}", name);
    }
}

}  // namespace game
