#pragma once
// The look shared by the gallery and pen popups: a dimmed backdrop that takes the taps, a white card
// with a soft shadow and a pastel title band, and a round close button.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/ui_style.h"

namespace tt {
class GameObject;
class Scene;
class Transform;
}  // namespace tt

namespace game::popup_look {

// The menus' palette and icons, and the few colours only these popups use.
using ui_style::BUTTON_RADIUS;
using ui_style::CARD_RADIUS;
using ui_style::DIM;
using ui_style::GREEN;
using ui_style::Icon;
using ui_style::INK;
using ui_style::INK_SOFT;
using ui_style::ORANGE;
using ui_style::PINK;
using ui_style::PURPLE;
using ui_style::SHADOW;
using ui_style::SKY;
using ui_style::YELLOW;
inline const tt::Color BAND = ui_style::BACKGROUND_TOP;
inline const tt::Color LOCK_VEIL{0.23f, 0.20f, 0.33f, 0.62f};  // over a locked picture or pen
inline const tt::Color AD_VEIL{0.56f, 0.36f, 0.90f, 0.30f};     // lighter: the prize shows through
inline const tt::Color TRACK = tt::ColorFromHex("#E6E1EE");    // the empty part of a progress bar

struct PopupCard {
    tt::GameObject* root = nullptr;  // the backdrop, with a canvas group
    tt::RectTransform* card = nullptr;
    tt::Button* close = nullptr;
};

PopupCard BuildPopupCard(tt::Scene& scene, tt::Transform& canvas, const std::string& name, glm::vec2 cardSize,
                         const std::string& title, const std::string& closeName);

// A round coloured button with an icon on it.
tt::Button& BuildIconButton(tt::Scene& scene, tt::Transform& parent, const std::string& name, glm::vec2 anchor,
                            glm::vec2 offset, float size, tt::Color color, const std::string& icon);

}  // namespace game::popup_look
