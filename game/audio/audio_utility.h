#pragma once

#include "engine/audio/audio_source.h"
#include "game/audio/audio_group.h"

namespace game {

struct AudioUtility {
    // Routes `source` through the group's mixer group of the shared audio settings.
    static void SetAudioGroup(tt::AudioSource& source, AudioGroup group);
};

}  // namespace game
