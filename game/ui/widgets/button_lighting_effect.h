#pragma once
// A band of light sweeping across a button image, over and over, through a
// material whose shader reads "_Brightness", "_CosAngle", "_SinAngle" and
// "_LightTilingOffset" (tiling x, tiling y, offset x, offset y).
#include <functional>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/render/material.h"
#include "engine/ui/ui_image.h"

namespace game {

class ButtonLightingEffect : public tt::Component {
public:
    using Curve = std::function<float(float)>;

    std::shared_ptr<tt::Material> material;
    int angle = 0;  // degrees
    float brightness = 1.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    glm::vec2 startOffset{0.0f};
    glm::vec2 endOffset{0.0f};
    float duration = 1.0f;
    float delay = 0.0f;
    Curve offsetCurve = [](float t) { return t; };
    Curve brightCurve = [](float t) { return t; };
    tt::Tween tween;
    tt::Handle<tt::UIImage> targetImg;

    ButtonLightingEffect();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplySweep(float t);

    int brightnessId_;
    int cosAngleId_;
    int sinAngleId_;
    int tilingOffsetId_;
};

}  // namespace game
