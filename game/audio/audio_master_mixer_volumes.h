#pragma once
// The profile code's view of the mixer (IMixerVolumes), served by the shared audio settings.
#include "game/core/mixer_volumes.h"

namespace game {

class AudioMasterMixerVolumes : public IMixerVolumes {
public:
    void SetGroupVolume(MixerGroup group, float volume) override;
};

}  // namespace game
