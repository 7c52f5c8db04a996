// The drawing HUD's skip: a rewarded ad at "rewarded_skip_level"; once it is earned the drawing
// curtain covers the screen and the drawing flow moves on a level (SkipLevelDrawing). The button
// cools down for the remote skipLevelCooldown after every click, whether or not an ad was shown.
#pragma once

namespace tt {
class Scene;
class Transform;
}  // namespace tt

namespace game {

class CoolDownButton;

inline constexpr const char* REWARDED_SKIP_LEVEL = "rewarded_skip_level";
inline constexpr const char* SKIP_BUTTON = "SkipButton";

void SkipLevel();
void WireSkipButton(CoolDownButton& button);
// A round skip button at the top right of `parent` (the drawing HUD's top bar): the cool-down dial
// runs over it and an ad badge shows while it is ready. Already wired to SkipLevel.
CoolDownButton& BuildSkipButton(tt::Scene& scene, tt::Transform& parent);

}  // namespace game
