/*
 * Keeps the layer names in one static list, back to front, and derives a layer's value from its
 * distance to "Default".
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace tt {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

void SortingLayers::Define(const std::vector<std::string>& backToFront) {
    auto& layers = Layers();
    layers = backToFront;
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end())
        layers.insert(layers.begin(), "Default");
}

// Define keeps "Default" in the list, so base is a real position. With Back, Default, Front the
// values are -1, 0 and 1; for a repeated name the first position counts.
int SortingLayers::ValueOf(std::string_view name) {
    const auto& layers = Layers();
    const auto base = std::find(layers.begin(), layers.end(), "Default");
    const auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end()) return 0;
    return static_cast<int>(it - base);
}

bool SortingLayers::Exists(std::string_view name) {
    const auto& layers = Layers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

}  // namespace tt
