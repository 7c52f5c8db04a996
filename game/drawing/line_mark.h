#pragma once
// The small animated marker at the start or the end of the outline being traced.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class LineMark : public tt::Component {
public:
    tt::Handle<tt::SpriteRenderer> spriteRendererIn;
    tt::Ease showScaleCurve = tt::Ease::OutBack;
    tt::Ease hideScaleCurve = tt::Ease::InBack;
    float showScaleDuration = 1.0f;
    float fadeInDuration = 1.0f;
    float hideScaleDuration = 1.0f;
    float fadeOutDuration = 1.0f;

    // Pops the mark in after `delay` seconds.
    void Show(float delay);
    // Instantly: invisible at once but still active. Otherwise shrinks and fades, then
    // deactivates.
    void Hide(bool instantly);

private:
    void StopAnimations();
    tt::Tween FadeTo(float alpha, float duration);
    tt::Tween scaleTween_, fadeTween_;
};

}  // namespace game
