#pragma once
// Base of the interactive widgets: the interactable switch (also gated by the
// canvas groups above) and the pressed feedback, a colour tint on the target
// graphic and/or a slight shrink of the element, both eased.
#include "engine/core/handle.h"
#include "engine/render/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace tt {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, Scale, ColorTintAndScale };

    bool interactable = true;
    Transition transition = Transition::ColorTintAndScale;
    // Receives the tint; by default the graphic on the same object.
    Handle<Graphic> targetGraphic;
    Color normalColor = colors::WHITE;
    Color pressedColor{0.82f, 0.82f, 0.82f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};  // shown while `interactable` is off
    float pressedScale = 0.92f;
    float fadeDuration = 0.1f;  // seconds (real time) to reach a new state

    // Interactable and not blocked by a canvas group.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_ && inside_; }

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

private:
    void ApplyState(bool instantly);

    bool pressed_ = false;
    bool inside_ = false;
    Color currentTint_ = colors::WHITE;
    float currentScale_ = 1.0f;
};

}  // namespace tt
