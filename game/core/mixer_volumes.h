// The audio mixer's exposed group volumes as the profile code sees them; the audio layer implements
// it. Volumes are linear, 0 (silent) to 1 (full).
#pragma once

namespace game {

enum class MixerGroup { Music, Effect };

class IMixerVolumes {
public:
    virtual ~IMixerVolumes() = default;
    virtual void SetGroupVolume(MixerGroup group, float volume) = 0;
};

}  // namespace game
