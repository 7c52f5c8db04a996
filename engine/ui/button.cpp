/*
 * Pointer clicks go through Click(), so scripted clicks meet the same conditions.
 */
#include "engine/ui/button.h"

namespace tt {

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

void Button::Click() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace tt
