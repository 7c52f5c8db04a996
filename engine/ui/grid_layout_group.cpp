/*
 * Arrange gathers the active children that have a RectTransform, fits its own height to the rows,
 * then places each cell from the top-left corner. It rewrites the children's anchors, pivot, size
 * and position on every pass, so values set elsewhere do not last.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace tt {

void GridLayoutGroup::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> cells;
    for (size_t i = 0; i < transform().childCount(); ++i) {
        GameObject& child = transform().GetChild(i).gameObject();
        if (!child.activeSelf()) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) cells.push_back(rect);
    }
    const int perRow = std::max(1, columns);
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows, and no cells give 0.
    const int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
    if (fitHeightToContent) {
        const float height = padding.y + padding.w + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
        // The height follows the content; a pivot at the top makes the list grow downwards.
        self->sizeDelta.y = height - (self->anchorMax.y - self->anchorMin.y) *
                                         (self->parentRect() ? self->parentRect()->size().y : 0.0f);
    }

    const float rowWidth = perRow * cellSize.x + (perRow - 1) * spacing.x;
    const float innerWidth = self->size().x - padding.x - padding.z;
    // Halves the spare width: three default columns take 940, so an inner width of 1000 starts at
    // 30. A row that is too wide overflows equally on both sides.
    const float left = padding.x + (innerWidth - rowWidth) * 0.5f;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int column = static_cast<int>(i) % perRow;
        const int row = static_cast<int>(i) / perRow;
        RectTransform& cell = *cells[i];
        cell.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        cell.pivot = glm::vec2(0.5f);
        cell.sizeDelta = cellSize;
        cell.anchoredPosition = {left + column * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                                 -(padding.w + row * (cellSize.y + spacing.y) + cellSize.y * 0.5f)};
    }
}

}  // namespace tt
