// The drawing HUD's skip: a rewarded ad at "rewarded_skip_level"; once it is earned the drawing
// curtain covers the screen and the drawing flow moves on a level (SkipLevelDrawing). The button
// cools down for the remote skipLevelCooldown after every click, whether or not an ad was shown.
#pragma once

namespace game {

class CoolDownButton;

inline constexpr const char* REWARDED_SKIP_LEVEL = "rewarded_skip_level";

void SkipLevel();
void WireSkipButton(CoolDownButton& button);

}  // namespace game
