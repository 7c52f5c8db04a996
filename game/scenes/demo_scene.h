#pragma once
// The demo scene: a showcase of the engine layer until the game's own scenes take over. A sun sprite,
// a paper card painted by a crayon that follows the finger, a line that draws itself on, a title and
// a button whose click plays a sound and bounces the sun.
#include "engine/core/scene.h"

namespace game::demo {

// Object names scripts and tests refer to.
inline constexpr const char* BUTTON_NAME = "DemoButton";
inline constexpr const char* CARD_NAME = "PaintCard";
inline constexpr const char* SUN_NAME = "Sun";
inline constexpr const char* STATUS_NAME = "Status";

void BuildDemoScene(tt::Scene& scene);

}  // namespace game::demo
