/*
 * Forwards profile volumes to the shared settings: Music maps to Music, and any other group maps
 * to Effect.
 */
#include "game/audio/audio_master_mixer_volumes.h"

#include "game/audio/audio_master.h"

namespace game {

void AudioMasterMixerVolumes::SetGroupVolume(MixerGroup group, float volume) {
    AudioMaster::GetInstance().SetVolume(group == MixerGroup::Music ? AudioGroup::Music : AudioGroup::Effect,
                                         volume);
}

}  // namespace game
