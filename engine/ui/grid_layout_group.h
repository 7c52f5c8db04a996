#pragma once
// Lays out the active children in a grid of equal cells, row by row from the
// top, centred horizontally, and (optionally) grows its own height to fit them
// so it can serve as a scroll list's content. One column gives a vertical list.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace tt {

class GridLayoutGroup : public Component {
public:
    glm::vec2 cellSize{300.0f, 300.0f};
    glm::vec2 spacing{20.0f, 20.0f};
    int columns = 3;
    glm::vec4 padding{0.0f};  // left, bottom, right, top
    bool fitHeightToContent = true;

    // Places the children now (it also runs after every frame's updates).
    void Arrange();
    void LateUpdate() override { Arrange(); }
};

}  // namespace tt
