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

namespace tt {
class GameObject;
class Scene;
class Transform;
}  // namespace tt

namespace game::popup_look {

inline const tt::Color INK = tt::ColorFromHex("#3B3355");
inline const tt::Color INK_SOFT = tt::ColorFromHex("#7A7290");
inline const tt::Color SHADOW{0.23f, 0.20f, 0.33f, 0.16f};
inline const tt::Color DIM{0.16f, 0.13f, 0.25f, 0.45f};
inline const tt::Color LOCK_VEIL{0.23f, 0.20f, 0.33f, 0.62f};
inline const tt::Color BAND = tt::ColorFromHex("#FFE1EE");
inline const tt::Color GREEN = tt::ColorFromHex("#3FAF5A");
inline const tt::Color PINK = tt::ColorFromHex("#F47FB8");
inline const tt::Color SKY = tt::ColorFromHex("#4FB3F6");
inline const tt::Color PURPLE = tt::ColorFromHex("#8E5CE6");
inline const tt::Color ORANGE = tt::ColorFromHex("#F59B2F");
inline const tt::Color YELLOW = tt::ColorFromHex("#FFD23F");
inline const tt::Color TRACK = tt::ColorFromHex("#E6E1EE");

inline constexpr float CARD_RADIUS = 72.0f;

// A menu icon ("sprites/ui/NAME.png"); null (logged once) when the content has none.
std::shared_ptr<tt::Sprite> Icon(const std::string& name);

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
