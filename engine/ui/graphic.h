#pragma once
// Base of everything the canvas draws (images, texts). A graphic fills its
// rect with geometry in local space; the canvas renderer transforms it to the
// screen, multiplies colours by the canvas groups' alpha and submits it.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_geometry.h"

namespace tt {

class RectTransform;

class Graphic : public Component {
public:
    Color color = colors::WHITE;
    // Whether the element catches pointer events (and hides what lies below).
    bool raycastTarget = true;
    // Optional: a custom material (effects); the canvas's UI material otherwise.
    std::shared_ptr<Material> material;

    // Multiplied into the colour when drawn; buttons animate it for their tint
    // so that `color` stays the author's value.
    Color tintColor = colors::WHITE;

    RectTransform& rectTransform() const;

    // Geometry in the rect's local space, vertex colours not yet multiplied by
    // tint and group alpha.
    virtual void PopulateGeometry(UIGeometry& geometry) = 0;
    virtual const Texture* mainTexture() const { return nullptr; }
    // Texts land on whole screen pixels so their glyphs stay sharp.
    virtual bool snapsToPixels() const { return false; }

private:
    mutable RectTransform* rectTransform_ = nullptr;
};

}  // namespace tt
