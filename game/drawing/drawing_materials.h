#pragma once
// The shared materials of drawing mode (what the scene would hold): outline lines, dots,
// area display, brush paint and the hint pattern.
#include <memory>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace game {

struct DrawingMaterials {
    std::shared_ptr<tt::Material> line;          // outline lines, revealed up to "_DrawUVDistance"
    std::shared_ptr<tt::Material> decorOutline;  // decoration lines, always drawn in full
    std::shared_ptr<tt::Material> dot;           // the dotted guide; its "_Color" is faded per outline
    std::shared_ptr<tt::Material> area;          // an area showing its render texture
    std::shared_ptr<tt::Material> areaMask;      // the same, marking the area in the stencil
    std::shared_ptr<tt::Material> colorDraw;     // live brush marks, kept inside the masked area
    std::shared_ptr<tt::Material> textureDraw;   // settled marks painted into the area texture
    std::shared_ptr<tt::Material> pattern;       // hint pattern (per-area copies animate "_Alpha")
    std::shared_ptr<tt::Material> decorSprite;   // decoration sprites; "_Color" alpha is faded
    std::shared_ptr<tt::Texture> roundDot;       // white disc filling its square: line ends, particles
    std::shared_ptr<tt::Texture> guideDot;       // smaller disc for the dotted guide

    // Null materials when a shader is missing (each logs).
    static DrawingMaterials Create();
};

}  // namespace game
