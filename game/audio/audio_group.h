#pragma once

namespace game {

// Indexes AudioMaster::audioGroupVolumes.
enum class AudioGroup { Master = 0, Music = 1, Effect = 2 };

}  // namespace game
