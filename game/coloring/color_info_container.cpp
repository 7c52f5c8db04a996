/*
 * Connects the region elements of a picture with its parameter image and its colour groups.
 * GenerateAndSetup builds the groups from colorElementDict and the textures, and Awake then
 * publishes them in the shared collection, so groups built after Awake do not get there. A fill
 * writes the colour pixel, the element writes its progress, and both set IsDirty, which LateUpdate
 * turns into one upload.
 */
#include "game/coloring/color_info_container.h"

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "game/coloring/color_groups.h"
#include "game/coloring/my_utils.h"
#include "game/coloring/region_params.h"

namespace game {

ColorInfoCollection& ColorInfoContainer::ColorDataBase() {
    static ColorInfoCollection collection;
    return collection;
}

ColorElement* ColorInfoContainer::GetColorElement(int elementIndex) const {
    const auto it = colorElementDict.find(elementIndex);
    return it == colorElementDict.end() ? nullptr : it->second;
}

void ColorInfoContainer::FillColor(int elementIndex, tt::Color color, bool imediately) {
    ColorElement* element = GetColorElement(elementIndex);
    if (element == nullptr || !maskTexture) return;
    const glm::ivec2 pixel = RegionColorPixel(elementIndex);
    // This pixel's alpha holds the radius, so it is read back and written again with the new
    // colour.
    const float radius = maskTexture->GetPixel(pixel.x, pixel.y).a;
    maskTexture->SetPixel(pixel.x, pixel.y, {color.r, color.g, color.b, radius});
    IsDirty = true;
    element->Show(imediately);
}

tt::Color ColorInfoContainer::GetColor(int elementIndex) const {
    if (!maskTexture || GetColorElement(elementIndex) == nullptr) return tt::colors::CLEAR;
    const glm::ivec2 pixel = RegionColorPixel(elementIndex);
    return maskTexture->GetPixel(pixel.x, pixel.y);
}

bool ColorInfoContainer::IsSameColor(int elementIndex, const tt::Color& choosingColor) const {
    return MyUtils::IsSameColor(choosingColor, GetColor(elementIndex));
}

void ColorInfoContainer::GenerateAndSetup() {
    colorInfos.clear();
    std::vector<tt::Color> keys;
    // The map is walked by rising element number, so groups are numbered by their lowest element.
    // With no finished picture, each element gets the same colour and they share one group.
    for (auto& [number, element] : colorElementDict) {
        element->maskTexture = maskTexture;
        const Int2 seed = element->spriteData.centerPos;
        tt::Color color = mainTexture ? mainTexture->GetPixel(seed.x, seed.y) : tt::colors::CLEAR;
        color.a = 1.0f;
        int group = FindColorGroup(keys, color);
        if (group < 0) {
            group = static_cast<int>(colorInfos.size());
            colorInfos.push_back(std::make_shared<ColorInfo>(ColorInfo{color, {}, 0, group}));
            keys.push_back(color);
        }
        colorInfos[group]->elements.push_back(&element->gameObject());
        element->SetData(colorInfos[group], group);
    }
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void ColorInfoContainer::Awake() {
    ColorInfoCollection& shared = ColorDataBase();
    // The collection is static and outlives any one container, so the groups of the previous
    // picture are cleared first.
    shared.Clear();
    for (std::size_t i = 0; i < colorInfos.size(); ++i) {
        // Index is the place in colorInfos. It is not renumbered when groups are later removed
        // from the shared list.
        colorInfos[i]->Index = static_cast<int>(i);
        shared.Add(colorInfos[i]);
    }
    for (ColorElement* element : gameObject().GetComponentsInChildren<ColorElement>(true)) {
        element->ParentColor = this;
        element->OnShowActionCallBack = [this](int colorIndex, int elementIndex) {
            OnShowColorCallBack(colorIndex, elementIndex);
        };
        if (!element->_data) continue;
        for (const auto& info : shared.items()) {
            const tt::Color d = info->colorKey - element->_data->colorKey;
            // Compares the squared distance, so keys must agree to about 0.00001 to count as the
            // same group.
            if (glm::dot(d, d) < 9.9999994e-11f) {
                element->_data = info;
                break;
            }
        }
    }
}

void ColorInfoContainer::OnShowColorCallBack(int colorIndex, int elementIndex) {
    ColorInfoCollection& shared = ColorDataBase();
    // Goes from the back because RemoveAt shifts the later groups down; the indices still to be
    // visited stay valid. A removed group lives on through the pointers in colorInfos and the
    // elements.
    for (std::size_t i = shared.size(); i-- > 0;) {
        const ColorInfo& info = *shared.items()[i];
        if (info.CountShow >= static_cast<int>(info.elements.size())) shared.RemoveAt(i);
    }
}

void ColorInfoContainer::LateUpdate() {
    ApplyParameters();
}

void ColorInfoContainer::ApplyParameters() {
    if (!IsDirty) return;
    // Cleared before the upload, so a second call in the same frame does nothing unless something
    // changed in between.
    IsDirty = false;
    if (maskTexture) maskTexture->Apply();
}

void ColorInfoContainer::OnDestroy() {
    maskTexture.reset();
    // The elements hold the same texture, so they must let go of it too. Fills after this are
    // ignored, as FillColor checks maskTexture.
    for (auto& [number, element] : colorElementDict) element->maskTexture.reset();
}

}  // namespace game
