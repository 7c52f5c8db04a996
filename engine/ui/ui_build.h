// Screens are built from def structs: one call per element, defaults for everything not given.
//
//   auto& panel = tt::ui::BuildPanel(scene, canvas, {.name = "SettingsPopup", .rect = tt::ui::Centered({900, 1100}),
//                                                    .color = tt::ColorFromHex("#FFFFFF"), .cornerRadius = 60});
//   tt::ui::BuildText(scene, panel.transform(), {.name = "Title", .rect = tt::ui::Top({800, 120}, -90),
//                                                .text = "Settings", .fontSize = 80});
//   auto& close = tt::ui::BuildButton(scene, panel.transform(), {.name = "CloseButton", ...});
//   close.onClick.AddListener([] { ... });
//
// Positions are in canvas units (the 1080 x 1920 reference canvas), relative to the anchor.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace tt {
class Scene;
}

namespace tt::ui {

struct RectDef {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

// Common rects: a size at an anchor point, pushed by `offset` from it.
RectDef At(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f));
inline RectDef Centered(glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f)) { return At({0.5f, 0.5f}, size, offset); }
inline RectDef Top(glm::vec2 size, float y = 0.0f) { return At({0.5f, 1.0f}, size, {0.0f, y}); }
inline RectDef Bottom(glm::vec2 size, float y = 0.0f) { return At({0.5f, 0.0f}, size, {0.0f, y}); }
// The whole parent, inset by (left, bottom, right, top).
RectDef Stretch(glm::vec4 insets = glm::vec4(0.0f));

struct ImageDef {
    std::string name = "Image";
    RectDef rect;
    std::shared_ptr<Sprite> sprite{};  // none: a flat colour (rounded by cornerRadius)
    Color color = colors::WHITE;
    float cornerRadius = 0.0f;
    bool preserveAspect = false;
    bool raycastTarget = false;
};

struct TextDef {
    std::string name = "Text";
    RectDef rect;
    std::string text{};
    float fontSize = 48.0f;
    Color color{0.17f, 0.17f, 0.17f, 1.0f};
    FontWeight weight = FontWeight::Bold;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bestFit = false;
};

// A rect with an optional background and an optional canvas group (to fade it and block input).
struct PanelDef {
    std::string name = "Panel";
    RectDef rect = Stretch();
    std::shared_ptr<Sprite> sprite{};
    Color color{1.0f, 1.0f, 1.0f, 0.0f};  // transparent: no background image
    float cornerRadius = 0.0f;
    bool canvasGroup = false;
    bool blocksInput = false;  // the background takes the presses that land on it
};

struct ButtonDef {
    std::string name = "Button";
    RectDef rect;
    std::shared_ptr<Sprite> sprite{};
    Color color = colors::WHITE;
    float cornerRadius = 0.0f;
    bool preserveAspect = false;
    std::string label{};  // empty: no label
    float labelSize = 56.0f;
    Color labelColor = colors::WHITE;
    std::function<void()> onClick{};  // optional; more listeners can be added to the button later
    bool clickSound = true;           // a ButtonClickSoundEffect with the game's default click
};

RectTransform& BuildRect(Scene& scene, Transform& parent, const std::string& name, const RectDef& rect);
UIImage& BuildImage(Scene& scene, Transform& parent, const ImageDef& def);
Text& BuildText(Scene& scene, Transform& parent, const TextDef& def);
GameObject& BuildPanel(Scene& scene, Transform& parent, const PanelDef& def);
Button& BuildButton(Scene& scene, Transform& parent, const ButtonDef& def);

}  // namespace tt::ui
