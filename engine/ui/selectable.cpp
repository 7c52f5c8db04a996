/*
 * Tracks whether a pointer is held on the widget and eases a tint and a scale towards the matching
 * look. Pointer events only set flags; ApplyState reads them on each Update and writes the results
 * to the graphic and the rect transform.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace tt {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectOn(gameObject()).interactable;
}

void Selectable::Awake() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    // Drops the press, so a widget disabled while held does not come back looking pressed.
    pressed_ = inside_ = false;
    ApplyState(true);
}

void Selectable::Update() {
    ApplyState(false);
}

void Selectable::ApplyState(bool instantly) {
    const bool tint = transition == Transition::ColorTint || transition == Transition::ColorTintAndScale;
    const bool scale = transition == Transition::Scale || transition == Transition::ColorTintAndScale;
    // Only the widget's own switch greys it out: a group that blocks input while its panel fades in
    // would otherwise make every button flash grey.
    const bool usable = interactable;

    const bool pressedLook = isPressed() && IsInteractable();
    const Color targetTint = !usable ? disabledColor : pressedLook ? pressedColor : normalColor;
    const float targetScale = pressedLook ? pressedScale : 1.0f;
    const float step = instantly || fadeDuration <= 0.0f
                           ? 1.0f
                           : std::clamp(Time::unscaledDeltaTime() / fadeDuration, 0.0f, 1.0f);
    // Each frame covers a share of the remaining distance, so the change slows near its end: 0.02
    // s with a fade of 0.1 s moves 20% of the way.
    currentTint_ += (targetTint - currentTint_) * step;
    currentScale_ += (targetScale - currentScale_) * step;

    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();  // the image may be added after the button
    // Effects that are switched off write neutral values, so changing `transition` at run time
    // leaves no old tint or scale behind.
    if (Graphic* graphic = targetGraphic.Get()) graphic->tintColor = tint ? currentTint_ : colors::WHITE;
    if (auto* rect = GetComponent<RectTransform>()) rect->visualScale = scale ? currentScale_ : 1.0f;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    inside_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    // pressed_ stays set, so sliding back in before release shows the pressed look again.
    inside_ = false;
}

}  // namespace tt
