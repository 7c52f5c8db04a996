/*
 * Implements the material choice, registry membership and draw item setup that concrete renderers
 * share.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/render_registry.h"
#include "engine/render/sorting_layers.h"

namespace tt {

Renderer::~Renderer() {
    RenderRegistry::Remove(this);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    // Drop the own copy, or activeMaterial would go on returning the clone of the previous
    // material.
    instance_.reset();
}

Material* Renderer::material() {
    if (!instance_ && shared_) instance_ = shared_->Clone();
    return instance_.get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Both pointers get the same object, so material() finds an instance and does not clone.
    shared_ = material;
    instance_ = std::move(material);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
}

void Renderer::OnEnable() {
    RenderRegistry::Add(this);
}

void Renderer::OnDisable() {
    RenderRegistry::Remove(this);
}

// The item points at the mesh and at this renderer's block, so both must outlive the draw. An
// empty block becomes null, which keeps the item eligible for batching.
DrawItem Renderer::MakeItem(const Mesh& mesh) const {
    DrawItem item;
    item.mesh = &mesh;
    item.material = activeMaterial();
    item.properties = block_.isEmpty() ? nullptr : &block_;
    item.sortingLayer = SortingLayers::ValueOf(sortingLayerName_);
    item.sortingOrder = sortingOrder;
    item.layer = gameObject().layer;
    item.name = gameObject().name();
    return item;
}

}  // namespace tt
