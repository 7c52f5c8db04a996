/*
 * Animates the mark with two parallel tweens, one on its scale and one on its sprite's alpha. Show
 * and Hide both kill the running tweens before setting their own starting values, so either can
 * interrupt the other. An animated Hide ends by deactivating the object, and Show activates it
 * again.
 */
#include "game/drawing/line_mark.h"

#include "engine/core/game_object.h"

namespace game {

void LineMark::StopAnimations() {
    if (scaleTween_.IsActive()) scaleTween_.Kill();
    if (fadeTween_.IsActive()) fadeTween_.Kill();
}

tt::Tween LineMark::FadeTo(float alpha, float duration) {
    // The callbacks hold a handle and test it on each call, because the sprite may go away during
    // the fade. Callers check spriteRendererIn first, since it is dereferenced below.
    tt::Handle<tt::SpriteRenderer> sprite = spriteRendererIn;
    return tt::Tween::To([sprite] { return sprite ? sprite->color.a : 0.0f; },
                         [sprite](float a) {
                             if (sprite) sprite->color.a = a;
                         },
                         alpha, duration)
        .SetTarget(*spriteRendererIn);
}

void LineMark::Show(float delay) {
    // A fade left over from Hide would otherwise finish later and deactivate the mark just shown.
    StopAnimations();
    transform().SetLocalScale(glm::vec3{0.0f});
    if (spriteRendererIn) spriteRendererIn->color = {1.0f, 1.0f, 1.0f, 0.0f};
    gameObject().SetActive(true);
    scaleTween_ =
        tt::Tween::Scale(transform(), 1.0f, showScaleDuration).SetEase(showScaleCurve).SetDelay(delay);
    if (spriteRendererIn) fadeTween_ = FadeTo(1.0f, fadeInDuration).SetDelay(delay);
}

void LineMark::Hide(bool instantly) {
    StopAnimations();
    if (instantly) {
        transform().SetLocalScale(glm::vec3{0.0f});
        if (spriteRendererIn) spriteRendererIn->color.a = 0.0f;
        return;
    }
    transform().SetLocalScale(glm::vec3{1.0f});
    if (spriteRendererIn) spriteRendererIn->color = {1.0f, 1.0f, 1.0f, 1.0f};
    scaleTween_ = tt::Tween::Scale(transform(), 0.0f, hideScaleDuration).SetEase(hideScaleCurve);
    tt::Handle<tt::GameObject> self(&gameObject());
    if (spriteRendererIn) {
        // The fade decides when the mark goes inactive, even if hideScaleDuration is longer;
        // without a sprite the shrink takes over that role.
        fadeTween_ = FadeTo(0.0f, fadeOutDuration).OnComplete([self] {
            if (self) self->SetActive(false);
        });
    } else {
        scaleTween_.OnComplete([self] {
            if (self) self->SetActive(false);
        });
    }
}

}  // namespace game
