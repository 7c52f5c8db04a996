/*
 * Plays an endless light sweep on a button image by writing shader properties from a looping
 * tween. Enabling puts the material on the image and starts the tween; disabling undoes both. The
 * property ids are looked up once in the constructor, so no names are resolved per frame.
 */
#include "game/ui/widgets/button_lighting_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shader.h"

namespace game {

ButtonLightingEffect::ButtonLightingEffect()
    : brightnessId_(tt::Shader::PropertyToID("_Brightness")),
      cosAngleId_(tt::Shader::PropertyToID("_CosAngle")),
      sinAngleId_(tt::Shader::PropertyToID("_SinAngle")),
      tilingOffsetId_(tt::Shader::PropertyToID("_LightTilingOffset")) {}

void ButtonLightingEffect::OnEnable() {
    // Starts dark, so no band shows while the tween waits out its delay.
    if (material) material->SetFloat(brightnessId_, 0.0f);
    if (tt::UIImage* image = targetImg.Get()) image->material = material;
    tween.Kill();
    tween = tt::Tween::Float(0.0f, 1.0f, duration, [this](float t) { ApplySweep(t); })
                .SetDelay(delay)
                .SetLoops(-1, tt::LoopType::Restart)
                .SetTarget(*this);
}

void ButtonLightingEffect::OnDisable() {
    tween.Kill();
    if (tt::UIImage* image = targetImg.Get()) image->material = nullptr;
}

void ButtonLightingEffect::ApplySweep(float t) {
    if (!material) return;
    // An unset curve counts as linear. The clamp keeps an overshooting curve between the two
    // offsets: from -1 to 1, c = 0.25 gives -0.5.
    const float c = std::clamp(offsetCurve ? offsetCurve(t) : t, 0.0f, 1.0f);
    material->SetFloat(brightnessId_, brightness * (brightCurve ? brightCurve(t) : t));
    // Degrees to radians, the factor being pi / 180: an angle of 90 gives a cosine of about 0 and
    // a sine of 1.
    const float radians = static_cast<float>(angle) * 0.017453292f;
    material->SetFloat(cosAngleId_, std::cos(radians));
    material->SetFloat(sinAngleId_, std::sin(radians));
    material->SetVector(tilingOffsetId_,
                        glm::vec4(scaleX, scaleY, startOffset.x + (endOffset.x - startOffset.x) * c,
                                  startOffset.y + (endOffset.y - startOffset.y) * c));
}

}  // namespace game
