/*
 * Turns presses on two rows of toggle buttons into one current colour and posts it as a
 * ChooseColor event. A group press goes through SelectColorGroup, which stores activeGroupIndex,
 * repaints the shade swatches and then reaches SelectColorShade, directly or by toggling another
 * shade button. SelectColorShade looks the colour up under activeGroupIndex, so the group has to
 * be stored before a shade is chosen. The preview image also serves as the record of the current
 * colour, which GetStartColor reads back.
 */
#include "game/coloring/menus/color_pallete.h"

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "game/core/events.h"

namespace game {

ColorPalleteConfig ColorPalleteConfig::Default() {
    auto hex = [](std::initializer_list<const char*> codes) {
        ColorShadesData data;
        for (const char* code : codes) data.shades.push_back(tt::ColorFromHex(code));
        return data;
    };
    return {{
        hex({"#FFB3B3", "#F47272", "#E84A4A", "#C62F2F", "#8E1F1F"}),  // red
        hex({"#FFD29A", "#F59B2F", "#E07B12", "#B85E0A"}),             // orange
        hex({"#FFF3A8", "#FFE36E", "#FFD23F", "#E8B10C"}),             // yellow
        hex({"#D4F0A6", "#9BD34A", "#3FAF5A", "#2A8A43", "#1D5E2E"}),  // green
        hex({"#B8EEF0", "#2EC4B6", "#1A9A8F"}),                        // teal
        hex({"#CFE9FD", "#4FB3F6", "#3A6FE0", "#2548A8", "#182F6E"}),  // blue
        hex({"#E2D2FA", "#B594F0", "#8E5CE6", "#6A3BBE"}),             // purple
        hex({"#FFD6EA", "#F47FB8", "#E0508F", "#B02E68"}),             // pink
        hex({"#F2D7A7", "#D2A875", "#9C6B43", "#6E4626"}),             // brown
        hex({"#FFFFFF", "#D5DAE0", "#9AA3AD", "#5E6670", "#222222"}),  // grey
    }};
}

void ColorPallete::Start() {
    if (ToggleButtonGroup* groups = colorGroupPanel.Get()) {
        const auto& buttons = groups->ToggleButtons();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (ToggleButtonBase* button = buttons[i].Get())
                button->OnClickAction = [this, i] { SelectColorGroup(static_cast<int>(i)); };
    }
    if (ToggleButtonGroup* shades = colorShadePanel.Get()) {
        const auto& buttons = shades->ToggleButtons();
        for (std::size_t j = 0; j < buttons.size(); ++j)
            if (ToggleButtonBase* button = buttons[j].Get())
                button->OnClickAction = [this, j] { SelectColorShade(static_cast<int>(j)); };
    }
    // Only paints the swatches; no ChooseColor is posted until a group or shade is selected.
    ShowAvailableShades(activeGroupIndex);
}

// Gives 0 for an index out of range as well as for an empty group, so callers need one check
// before they index the config.
int ColorPallete::ShadeCount(int groupIndex) const {
    if (groupIndex < 0 || groupIndex >= static_cast<int>(colorPalleteConfig.colorShadesDatas.size()))
        return 0;
    return static_cast<int>(colorPalleteConfig.colorShadesDatas[groupIndex].shades.size());
}

void ColorPallete::SelectColorGroup(int groupIndex) {
    if (ShadeCount(groupIndex) == 0) return;
    activeGroupIndex = groupIndex;
    ShowAvailableShades(groupIndex);
    // The shade position carries over between groups: moving from grey's fifth shade to teal,
    // which has three, gives clamp(4, 0, 2) = 2.
    const int selected = colorShadePanel ? colorShadePanel->ToggleIndex() : 0;
    const int clamped = std::clamp(selected, 0, ShadeCount(groupIndex) - 1);
    if (clamped != selected && colorShadePanel) {
        colorShadePanel->Toggle(clamped);  // runs SelectColorShade for the new button
        // Toggle has already led to SelectColorShade; going on would post the colour twice.
        return;
    }
    SelectColorShade(clamped);
}

void ColorPallete::ShowAvailableShades(int groupIndex) {
    const int count = ShadeCount(groupIndex);
    // With an unknown group the count is 0, so every shade button that has a swatch is hidden.
    for (int j = 0; j < static_cast<int>(shadeImages.size()); ++j) {
        tt::UIImage* image = shadeImages[j].Get();
        if (!image) continue;
        // The swatch sits on its button: hide the whole button beyond the group's shades.
        tt::Transform* button = image->transform().parent();
        (button ? button->gameObject() : image->gameObject()).SetActive(j < count);
        if (j < count) image->color = colorPalleteConfig.colorShadesDatas[groupIndex].shades[j];
    }
}

void ColorPallete::SelectColorShade(int shadeIndex) {
    const int count = ShadeCount(activeGroupIndex);
    // An empty group would give clamp an upper bound of -1, below its lower bound, which is
    // undefined.
    if (count == 0) return;
    const tt::Color color =
        colorPalleteConfig.colorShadesDatas[activeGroupIndex].shades[std::clamp(shadeIndex, 0, count - 1)];
    if (choosingColorImg) choosingColorImg->color = color;
    Post(ChooseColor{color});
}

void ColorPallete::SetVisible(bool visible) {
    auto* group = GetComponent<tt::CanvasGroup>();
    if (!group) return;
    group->alpha = visible ? 1.0f : 0.0f;
    group->interactable = visible;
    group->blocksRaycasts = visible;
}

tt::Color ColorPallete::GetStartColor() const {
    return choosingColorImg ? choosingColorImg->color : tt::colors::WHITE;
}

}  // namespace game
