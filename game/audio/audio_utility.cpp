/*
 * Routes a source to its group's mixer output, creating the shared settings on first use.
 */
#include "game/audio/audio_utility.h"

#include "game/audio/audio_master.h"

namespace game {

void AudioUtility::SetAudioGroup(tt::AudioSource& source, AudioGroup group) {
    source.SetOutputAudioMixerGroup(AudioMaster::GetInstance().GetAudioMixerGroup(group));
}

}  // namespace game
