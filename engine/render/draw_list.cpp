/*
 * Numbers draw items as they arrive and sorts them into drawing order.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace tt {

void DrawList::Submit(DrawItem item) {
    item.submission = static_cast<std::uint32_t>(items_.size());
    items_.push_back(std::move(item));
}

void DrawList::Sort() {
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // std::sort is not stable by itself; the distinct submission numbers keep otherwise equal
        // items in arrival order.
        return a.submission < b.submission;
    });
}

}  // namespace tt
