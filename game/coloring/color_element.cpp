/*
 * Writes a region's fill state into its data pixel of the parameter texture. Show picks the
 * immediate or animated way, and both go through SetProgress, which also marks the container for
 * upload and calls the callback.
 */
#include "game/coloring/color_element.h"

#include "game/coloring/color_info_container.h"
#include "game/coloring/region_params.h"

namespace game {

void ColorElement::SetData(std::shared_ptr<ColorInfo> data, int index) {
    _data = std::move(data);
    _index = index;
}

void ColorElement::Show(bool imediately) {
    showImage = true;
    // A region filled again while it animates starts over with its new colour.
    fillTween_.Kill();
    if (imediately) {
        SetProgress(1.0f);
        return;
    }
    SetProgress(0.0f);
    fillTween_ = tt::Tween::Float(0.0f, 1.0f, fillTime, [this](float progress) { SetProgress(progress); })
                     .SetTarget(gameObject());
}

void ColorElement::SetProgress(float progress) {
    if (maskTexture) {
        const glm::ivec2 pixel = RegionDataPixel(IndexElement);
        // The pixel is read first so that its red and blue channels survive the write.
        tt::Color data = maskTexture->GetPixel(pixel.x, pixel.y);
        data.g = 1.0f;
        data.a = progress;
        maskTexture->SetPixel(pixel.x, pixel.y, data);
    }
    if (ParentColor) ParentColor->IsDirty = true;
    if (OnShowActionCallBack) OnShowActionCallBack(_index, IndexElement);
}

// The tween's callback holds a raw pointer to this element, so it must not outlive it.
void ColorElement::OnDestroy() { fillTween_.Kill(); }

}  // namespace game
