#pragma once
// Pointer event data and the handler interfaces UI components implement. The
// event system sends each event to the nearest object, from the hit element up
// through its parents, that has an enabled component implementing the handler.
#include <glm/vec2.hpp>

#include "engine/core/handle.h"

namespace tt {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};  // screen pixels, bottom-left origin
    glm::vec2 delta{0.0f};     // since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};
    Handle<GameObject> pointerPress;  // receiver of down/up/click
    Handle<GameObject> pointerDrag;   // receiver of the drag events
    Handle<GameObject> hovered;       // topmost raycast hit
    Handle<GameObject> dropTarget;    // receiver of the drop, set when a drag is released
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
// A drag released over this element (found from the raycast hit up through its parents). Drops
// come before the dragged element's end-drag, so its end-drag can see whether a target took it; a
// dragged element that should let targets under it be hit turns off its raycasts while dragging.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& event) = 0;
};
// Selection follows presses: the pressed object is selected, the previous one deselected.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace tt
