// The menus' look: the pastel palette, the rounded button faces and the soft background gradient.
#pragma once

#include <memory>
#include <string>

#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace game::ui_style {

inline const tt::Color INK = tt::ColorFromHex("#3B3355");          // text and outlines
inline const tt::Color INK_SOFT = tt::ColorFromHex("#7A7290");
inline const tt::Color CARD = tt::ColorFromHex("#FFFFFF");
inline const tt::Color SHADOW{0.23f, 0.20f, 0.33f, 0.16f};
inline const tt::Color DIM{0.16f, 0.13f, 0.25f, 0.45f};            // behind a popup
inline const tt::Color GREEN = tt::ColorFromHex("#3FAF5A");
inline const tt::Color PINK = tt::ColorFromHex("#F47FB8");
inline const tt::Color SKY = tt::ColorFromHex("#4FB3F6");
inline const tt::Color PURPLE = tt::ColorFromHex("#8E5CE6");
inline const tt::Color ORANGE = tt::ColorFromHex("#F59B2F");
inline const tt::Color YELLOW = tt::ColorFromHex("#FFD23F");
inline const tt::Color OFF_GREY = tt::ColorFromHex("#C9C4D6");
inline const tt::Color BACKGROUND_TOP = tt::ColorFromHex("#FFE1EE");
inline const tt::Color BACKGROUND_BOTTOM = tt::ColorFromHex("#D9EEFF");

inline constexpr float CARD_RADIUS = 72.0f;
inline constexpr float BUTTON_RADIUS = 60.0f;

// A vertical gradient from `top` to `bottom`, made once per pair of colours.
std::shared_ptr<tt::Sprite> Gradient(tt::Color top, tt::Color bottom);
// A menu icon from content ("sprites/ui/NAME.png"); null (logged once) when missing.
std::shared_ptr<tt::Sprite> Icon(const std::string& name);

}  // namespace game::ui_style
