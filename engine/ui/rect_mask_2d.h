#pragma once
// Clips everything below it to its rect (axis-aligned on screen): drawing is
// cut at the edges, and pointers outside the rect do not reach the children.
// Scroll views use it for their viewport.
#include <optional>

#include "engine/core/component.h"
#include "engine/render/rect.h"
#include "engine/ui/ui_geometry.h"

namespace tt {

class GameObject;

class RectMask2D : public Component {
public:
    // The screen rect (pixels) shared by every enabled mask above `object`
    // (the object's own mask excluded), or nothing when no mask applies.
    static std::optional<Rect> ClipRectFor(const GameObject& object);
};

// Cuts screen-space triangles to `clip`, interpolating uvs and colours.
void ClipGeometry(UIGeometry& geometry, const Rect& clip);

}  // namespace tt
