#pragma once
// A short soft click, synthesised (a decaying sine blip), for the demo's button.
#include <memory>

#include "engine/audio/audio_clip.h"

namespace game::demo {

std::shared_ptr<tt::AudioClip> MakeClickClip();

}  // namespace game::demo
