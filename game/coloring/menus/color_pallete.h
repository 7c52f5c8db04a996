// The colour palette: a row of colour groups and, below it, the shades of the chosen group. Choosing
// a group re-posts the colour of the selected shade in that group (clamped to the group's shades);
// shade buttons beyond the group's count are hidden.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/color.h"
#include "engine/ui/ui_image.h"
#include "game/ui/widgets/toggle_button_group.h"

namespace game {

struct ColorShadesData {
    std::vector<tt::Color> shades;
};

struct ColorPalleteConfig {
    std::vector<ColorShadesData> colorShadesDatas;
    // The game's palette: bright children's colours, each from light to dark.
    static ColorPalleteConfig Default();
};

class ColorPallete : public tt::Component {
public:
    tt::Handle<tt::UIImage> choosingColorImg;
    tt::Handle<ToggleButtonGroup> colorGroupPanel;
    tt::Handle<ToggleButtonGroup> colorShadePanel;
    std::vector<tt::Handle<tt::UIImage>> shadeImages;  // the swatch of shade button j
    ColorPalleteConfig colorPalleteConfig;
    int activeGroupIndex = 0;

    void SelectColorGroup(int groupIndex);
    void ShowAvailableShades(int groupIndex);
    void SelectColorShade(int shadeIndex);
    tt::Color GetStartColor() const;
    // Kept active (it has chosen its first colour before a picture opens): hidden by its canvas group.
    void SetVisible(bool visible);

    void Start() override;

private:
    int ShadeCount(int groupIndex) const;
};

}  // namespace game
