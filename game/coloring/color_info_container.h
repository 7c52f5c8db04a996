// The root of an open picture's layers. Owns the region elements, groups them by finished colour,
// keeps the region parameter image and uploads it at most once per frame.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "game/coloring/color_element.h"
#include "game/coloring/color_info.h"

namespace game {

class ColorInfoContainer : public tt::Component {
public:
    // The groups of the open picture, for the whole program.
    static ColorInfoCollection& ColorDataBase();

    // Writes the colour into the element's colour pixel (keeping its radius) and shows the element.
    // An element number the picture does not have is ignored. The parameter image is uploaded once
    // per frame however many elements change (ApplyParameters does it at once).
    void FillColor(int elementIndex, tt::Color color, bool imediately);
    // The element's current fill colour (colour pixel, alpha = radius); transparent for an unknown one.
    tt::Color GetColor(int elementIndex) const;
    // Whether the element is already filled with (nearly) the chosen colour.
    bool IsSameColor(int elementIndex, const tt::Color& choosingColor) const;
    ColorElement* GetColorElement(int elementIndex) const;

    // Groups the elements by the finished colour at their seed pixels.
    void GenerateAndSetup();
    // Drops the shared groups whose regions have all been shown.
    void OnShowColorCallBack(int colorIndex, int elementIndex);

    void Awake() override;
    // Hands the changed parameter image to the device now (a capture in this frame needs it).
    void ApplyParameters();
    void LateUpdate() override;
    void OnDestroy() override;

    std::vector<std::shared_ptr<ColorInfo>> colorInfos;
    std::map<int, ColorElement*> colorElementDict;  // by element number
    std::shared_ptr<tt::Texture2D> mainTexture;
    std::shared_ptr<tt::Texture2D> maskTexture;
    bool IsDirty = false;
};

}  // namespace game
