/*
 * Turns each touch of the frame into handler calls, keeping one PointerEventData per finger in
 * pointers_ from press to release. Press chooses the receivers of the press and the drag, Move
 * updates the hover and may begin a drag, and Release finishes with up, click, drop, end-drag and
 * exit. Receivers are searched upwards from the raycast hit, and an event then goes to the enabled
 * handlers on that single object.
 */
#include "engine/ui/event_system.h"

#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_raycaster.h"

namespace tt {
namespace {

// Enabled event systems, the most recently enabled last: it is the current one.
std::vector<EventSystem*>& EnabledSystems() {
    // Built on the first call, so its use does not depend on the order in which globals are
    // initialised.
    static std::vector<EventSystem*> systems;
    return systems;
}

GameObject* HitObject(glm::vec2 position) {
    Graphic* hit = UIRaycaster::Raycast(position);
    return hit ? &hit->gameObject() : nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    const auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.back();
}

bool EventSystem::IsPointerOverUI(glm::vec2 screen) {
    return UIRaycaster::IsPointerOverUI(screen);
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.fingerId == fingerId) return UIRaycaster::IsPointerOverUI(touch.position);
    }
    return false;
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
    // The callback looks up current() on each run instead of capturing this, so when the last
    // system in the list is disabled the one before it takes over without registering again.
    Engine::Current().SetFramePhase(FramePhase::UiInput, [] {
        if (EventSystem* system = current()) system->ProcessInput();
    });
}

void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
    if (EnabledSystems().empty()) Engine::Current().SetFramePhase(FramePhase::UiInput, nullptr);
    // Presses in progress are forgotten; a later Move or Release for such a finger finds no entry
    // and returns.
    pointers_.clear();
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* previous = selected_.Get();
    if (previous == object) return;
    // Stored before the handlers run: InputField's OnSelect calls back into SetSelected with the
    // same object, and the check above then ends the recursion.
    selected_ = object;
    ExecuteEvent<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteEvent<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::ProcessInput() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        switch (touch.phase) {
            case TouchPhase::Began:
                Press(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
                Move(touch.fingerId, touch.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Release(touch.fingerId, touch.position);
                break;
        }
    }
}

void EventSystem::UpdateHover(PointerEventData& pointer, GameObject* hit) {
    GameObject* before = FindEventHandler<IPointerExitHandler>(pointer.hovered.Get());
    GameObject* after = FindEventHandler<IPointerEnterHandler>(hit);
    // Keeps the raw hit, not the handler, which is searched again next time. Moving between two
    // children of one handler gives the same object twice, so neither exit nor enter is sent.
    pointer.hovered = hit;
    if (before == after) return;
    ExecuteEvent<IPointerExitHandler>(before, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
    ExecuteEvent<IPointerEnterHandler>(after, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
}

void EventSystem::Press(int pointerId, glm::vec2 position) {
    PointerEventData& pointer = pointers_[pointerId];
    pointer = PointerEventData{};
    pointer.pointerId = pointerId;
    pointer.position = pointer.pressPosition = position;

    GameObject* hit = HitObject(position);
    UpdateHover(pointer, hit);

    GameObject* pressed = FindEventHandler<IPointerDownHandler>(hit);
    // An element that only handles clicks still becomes the press receiver; without this fallback
    // the click test in Release could not match it.
    if (!pressed) pressed = FindEventHandler<IPointerClickHandler>(hit);
    pointer.pointerPress = pressed;
    pointer.eligibleForClick = pressed != nullptr;
    // Searched apart from the press receiver, so a button inside a draggable list gives the press
    // to the button and the drag to the list.
    pointer.pointerDrag = FindEventHandler<IDragHandler>(hit);

    // With no select handler under the finger this passes null, which deselects the previous
    // object; that is how a tap elsewhere ends an InputField's edit.
    SetSelected(FindEventHandler<ISelectHandler>(hit));
    ExecuteEvent<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
}

void EventSystem::Move(int pointerId, glm::vec2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerEventData& pointer = it->second;
    // Must come before position is overwritten, or the delta would be zero.
    pointer.delta = position - pointer.position;
    pointer.position = position;
    UpdateHover(pointer, HitObject(position));

    GameObject* dragTarget = pointer.pointerDrag.Get();
    if (!dragTarget) return;
    // Measured from the press point, not from the last step, so slow movement adds up. At the
    // default threshold of 12, a finger 8 across and 9 down has gone about 12.04 and starts the
    // drag.
    if (!pointer.dragging && glm::distance(position, pointer.pressPosition) >= dragThresholdPixels) {
        pointer.dragging = true;
        ExecuteEvent<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
        // The up is sent early because the press ends here; clearing pointerPress keeps Release
        // from sending a second one. When one object takes both press and drag, it keeps the
        // press.
        if (GameObject* pressed = pointer.pointerPress.Get(); pressed && pressed != dragTarget) {
            ExecuteEvent<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
            pointer.eligibleForClick = false;
            pointer.pointerPress.Reset();
        }
    }
    if (pointer.dragging) ExecuteEvent<IDragHandler>(dragTarget, [&](IDragHandler& h) { h.OnDrag(pointer); });
}

void EventSystem::Release(int pointerId, glm::vec2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // Brings hover, delta and drag state to the final position first; this step can itself begin
    // the drag.
    Move(pointerId, position);
    // Copied and erased before the handlers below run, so one that disables this system, and so
    // clears pointers_, leaves the event data valid.
    PointerEventData pointer = it->second;
    pointers_.erase(it);

    GameObject* pressed = pointer.pointerPress.Get();
    ExecuteEvent<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    // A click needs the release over the same element that took the press.
    GameObject* clickTarget = FindEventHandler<IPointerClickHandler>(HitObject(position));
    if (pressed && pointer.eligibleForClick && clickTarget == pressed) {
        ExecuteEvent<IPointerClickHandler>(pressed,
                                           [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    }
    if (pointer.dragging) {
        GameObject* dropTarget = FindEventHandler<IDropHandler>(HitObject(position));
        pointer.dropTarget = dropTarget;
        ExecuteEvent<IDropHandler>(dropTarget, [&](IDropHandler& h) { h.OnDrop(pointer); });
        ExecuteEvent<IEndDragHandler>(pointer.pointerDrag.Get(),
                                      [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    }
    ExecuteEvent<IPointerExitHandler>(FindEventHandler<IPointerExitHandler>(pointer.hovered.Get()),
                                      [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
}

}  // namespace tt
