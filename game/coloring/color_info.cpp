/*
 * Changes the list of colour groups and invokes OnChanged after each change; an index past the end
 * removes nothing and invokes nothing.
 */
#include "game/coloring/color_info.h"

namespace game {

void ColorInfoCollection::Clear() {
    items_.clear();
    OnChanged.Invoke();
}

void ColorInfoCollection::Add(std::shared_ptr<ColorInfo> info) {
    items_.push_back(std::move(info));
    OnChanged.Invoke();
}

void ColorInfoCollection::RemoveAt(std::size_t index) {
    if (index >= items_.size()) return;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    OnChanged.Invoke();
}

}  // namespace game
