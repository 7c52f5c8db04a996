// Enumerations shared by the analytics facade and its records; sent by the text of their names.
#pragma once

namespace game {

// The ad formats and platforms as the ad-tracking events name them.
enum class AdFormat { inter, reward_ads, banner, open_ads };
// 0 a platform the game does not use, 1 the second ad network, 2 the mediation platform.
enum class AdPlatform { Unused, SecondNetwork, Mediation };

enum class LevelMode { _draw_color, _coloring_free };

const char* Name(AdFormat format);
const char* Name(AdPlatform platform);
const char* Name(LevelMode mode);

}  // namespace game
