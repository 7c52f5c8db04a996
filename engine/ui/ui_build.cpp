/*
 * Builds UI elements from their defs. Each builder first creates a child object with a placed
 * RectTransform through BuildRect, then adds the graphic and input components to that same object
 * and copies the def's values into them. A button's label is a further text object below the
 * button.
 */
#include "engine/ui/ui_build.h"

#include "engine/core/scene.h"
#include "engine/ui/button_click_sound_effect.h"

namespace tt::ui {

RectDef At(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    // With both anchors on one point, size is the element's real size and position moves its
    // centre. Top({800, 120}, -90) puts the centre 90 below the parent's top edge, so the element
    // spans 30 to 150 below it.
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = {0.5f, 0.5f}, .position = offset, .size = size};
}

// For insets of 30 left and 10 right, the size is -40 and the position +10: in a parent 100 wide
// the rect is 60 wide with its centre at 60, so it runs from 30 to 90.
RectDef Stretch(glm::vec4 insets) {
    // Stretched rects take their size from the parent: sizeDelta is minus the insets, the position
    // shifts the centre by half the difference of the opposite insets.
    return {.anchorMin = {0.0f, 0.0f},
            .anchorMax = {1.0f, 1.0f},
            .pivot = {0.5f, 0.5f},
            .position = {(insets.x - insets.z) * 0.5f, (insets.y - insets.w) * 0.5f},
            .size = {-(insets.x + insets.z), -(insets.y + insets.w)}};
}

RectTransform& BuildRect(Scene& scene, Transform& parent, const std::string& name, const RectDef& def) {
    GameObject& object = scene.CreateObject(name, &parent);
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchors(def.anchorMin, def.anchorMax);
    rect->pivot = def.pivot;
    rect->anchoredPosition = def.position;
    rect->sizeDelta = def.size;
    return *rect;
}

namespace {
void StyleImage(UIImage& image, const std::shared_ptr<Sprite>& sprite, Color color, float cornerRadius,
                bool preserveAspect, bool raycastTarget) {
    image.sprite = sprite;
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.preserveAspect = preserveAspect;
    image.raycastTarget = raycastTarget;
}
}  // namespace

UIImage& BuildImage(Scene& scene, Transform& parent, const ImageDef& def) {
    auto* image = BuildRect(scene, parent, def.name, def.rect).gameObject().AddComponent<UIImage>();
    StyleImage(*image, def.sprite, def.color, def.cornerRadius, def.preserveAspect, def.raycastTarget);
    return *image;
}

Text& BuildText(Scene& scene, Transform& parent, const TextDef& def) {
    auto* text = BuildRect(scene, parent, def.name, def.rect).gameObject().AddComponent<Text>();
    text->text = def.text;
    text->fontSize = def.fontSize;
    text->color = def.color;
    text->fontWeight = def.weight;
    text->alignment = def.alignment;
    text->bestFit = def.bestFit;
    return *text;
}

GameObject& BuildPanel(Scene& scene, Transform& parent, const PanelDef& def) {
    GameObject& object = BuildRect(scene, parent, def.name, def.rect).gameObject();
    // A panel that blocks input gets an image even when its colour is fully transparent, since the
    // image is what carries the raycastTarget flag.
    if (def.sprite || def.color.a > 0.0f || def.blocksInput) {
        auto* image = object.AddComponent<UIImage>();
        StyleImage(*image, def.sprite, def.color, def.cornerRadius, false, def.blocksInput);
    }
    if (def.canvasGroup) object.AddComponent<CanvasGroup>();
    return object;
}

Button& BuildButton(Scene& scene, Transform& parent, const ButtonDef& def) {
    GameObject& object = BuildRect(scene, parent, def.name, def.rect).gameObject();
    auto* image = object.AddComponent<UIImage>();
    // The button's image is always a raycast target, whereas for BuildImage the def decides.
    StyleImage(*image, def.sprite, def.color, def.cornerRadius, def.preserveAspect, true);
    if (!def.label.empty()) {
        // The label stretches with the button, inset by 12 at the sides and 8 above and below, and
        // best fit is on for long captions.
        BuildText(scene, object.transform(),
                  {.name = "Label", .rect = Stretch({12.0f, 8.0f, 12.0f, 8.0f}), .text = def.label,
                   .fontSize = def.labelSize, .color = def.labelColor, .bestFit = true});
    }
    auto* button = object.AddComponent<Button>();
    if (def.clickSound) object.AddComponent<ButtonClickSoundEffect>();
    // Calling an empty std::function throws, so an unset onClick is not registered.
    if (def.onClick) button->onClick.AddListener(def.onClick);
    return *button;
}

}  // namespace tt::ui
