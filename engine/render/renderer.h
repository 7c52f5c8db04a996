#pragma once
// Base of the components that draw: a material (shared, or this renderer's own copy), a sorting layer
// and order, optional per-renderer property overrides. Enabled renderers on active objects are listed
// in the render registry and submit draw items to each camera whose culling mask has their object's layer.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace tt {

class Renderer : public Component {
public:
    ~Renderer() override;

    // The material shared with other renderers: changing it changes them all.
    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy, cloned from the shared material the first time it is asked for.
    // Null when the renderer has no material.
    Material* material();
    // Makes `material` this renderer's own material (not cloned).
    void SetMaterial(std::shared_ptr<Material> material);
    // The material that will draw: the own copy if one was made, else the shared one.
    Material* activeMaterial() const { return instance_ ? instance_.get() : shared_.get(); }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder = 0;

    // Overrides applied on top of the material for this renderer only (a copy is kept).
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool hasPropertyBlock() const { return !block_.isEmpty(); }

    // Register with and leave the render registry: subclasses that override them call these too.
    void OnEnable() override;
    void OnDisable() override;

    // Adds this frame's draw items.
    virtual void Submit(DrawList& list) = 0;

protected:
    // A draw item pre-filled with the material, overrides, sorting and the object's layer and name.
    DrawItem MakeItem(const Mesh& mesh) const;

private:
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> instance_;
    MaterialPropertyBlock block_;
    std::string sortingLayerName_ = "Default";
};

}  // namespace tt
