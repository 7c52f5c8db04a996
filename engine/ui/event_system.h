#pragma once
// Turns the input model's touches (the mouse is finger 0) into UI pointer
// events: down, up and click on the topmost element's handlers, enter/exit as
// the finger moves, and begin-drag / drag / end-drag once a finger moves more
// than the drag threshold; a released drag drops on the drop handler under the
// finger, then ends. A drag that goes to another handler than the press
// (a list scrolled from one of its buttons) cancels the click.
//
// Put one EventSystem in the scene. The most recently enabled one is current (the one before it takes
// over when it is disabled); it works in the engine's UiInput frame phase, before any Update, so game
// code sees this frame's clicks already handled.
#include <map>

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace tt {

class EventSystem : public Component {
public:
    float dragThresholdPixels = 12.0f;

    // The current event system, or nullptr.
    static EventSystem* current();

    // Answered for any screen position (no event system needed).
    static bool IsPointerOverUI(glm::vec2 screen);
    // Is the given finger currently over a UI element?
    static bool IsPointerOverUI(int fingerId);

    GameObject* selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);

    void OnEnable() override;
    void OnDisable() override;
    // Feeds this frame's touches to Press/Move/Release (the UiInput phase calls it).
    void ProcessInput();

    // Handles one pointer step.
    void Press(int pointerId, glm::vec2 position);
    void Move(int pointerId, glm::vec2 position);
    void Release(int pointerId, glm::vec2 position);

private:
    void UpdateHover(PointerEventData& pointer, GameObject* hit);

    std::map<int, PointerEventData> pointers_;
    Handle<GameObject> selected_;
};

// The nearest object from `start` up through its parents with an enabled
// component implementing I, or nullptr.
template <class I>
GameObject* FindEventHandler(GameObject* start) {
    for (GameObject* object = start; object;) {
        for (Component* component : object->components()) {
            if (component->isActiveAndEnabled() && dynamic_cast<I*>(component)) return object;
        }
        Transform* parent = object->transform().parent();
        object = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Calls `call` on every enabled component of `object` implementing I.
template <class I, class F>
void ExecuteEvent(GameObject* object, F&& call) {
    if (!object) return;
    for (Component* component : object->components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<I*>(component)) call(*handler);
    }
}

}  // namespace tt
