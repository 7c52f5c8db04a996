#pragma once
// What a camera (or the UI overlay) will draw this frame: renderers submit draw items, the list sorts
// them by sorting layer, then order in layer, then submission, and the device draws them in that order.
// Pointers in an item are valid for the frame they were submitted in.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace tt {

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const MaterialPropertyBlock* properties = nullptr;  // per-renderer overrides, may be null
    const Texture* mainTexture = nullptr;  // bound as "_MainTex" unless `properties` sets one (sprites)
    glm::mat4 model{1.0f};
    int sortingLayer = 0;  // the layer's value (SortingLayers), lower draws first
    int sortingOrder = 0;
    int layer = 0;                 // object layer, tested against camera culling masks
    bool batchable = false;        // consecutive batchable items with the same material/texture may be merged
    std::uint32_t submission = 0;  // set by Submit
    std::string_view name;         // the submitting object's name (tests, diagnostics)
};

class DrawList {
public:
    void Submit(DrawItem item);
    // Stable order: sorting layer, order in layer, submission.
    void Sort();
    void Clear() { items_.clear(); }

    const std::vector<DrawItem>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

private:
    std::vector<DrawItem> items_;
};

}  // namespace tt
