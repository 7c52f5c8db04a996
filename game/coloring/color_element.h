// One region of the open picture. Showing it switches its data pixel in the region parameter image
// on, at once or with a short animation of its fill progress from 0 to 1.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/tween/tween.h"
#include "engine/render/texture.h"
#include "game/coloring/color_info.h"
#include "game/coloring/sprite_data.h"

namespace game {

class ColorInfoContainer;

class ColorElement : public tt::Component {
public:
    void Show(bool imediately);
    void SetData(std::shared_ptr<ColorInfo> data, int index);

    void OnDestroy() override;

    std::shared_ptr<ColorInfo> _data;
    SpriteData spriteData;  // copy of the region record
    std::shared_ptr<tt::Texture2D> maskTexture;
    int _index = 0;  // position of the colour group
    int IndexElement = 0;
    ColorInfoContainer* ParentColor = nullptr;
    bool showImage = false;
    float fillTime = 0.4f;
    std::function<void(int colorIndex, int elementIndex)> OnShowActionCallBack;

private:
    void SetProgress(float progress);

    tt::TweenRef fillTween_;
};

}  // namespace game
