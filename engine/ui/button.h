#pragma once
// A clickable element: runs onClick's listeners, in order, when a press is
// released over it while it is interactable.
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace tt {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& event) override;
    // Runs the click as if the player had pressed the button (scripts, keyboard).
    void Click();
};

}  // namespace tt
