#pragma once
// Materials the engine's renderers fall back on, created on first use and shared.
#include <memory>

#include "engine/render/material.h"

namespace tt {

// Textured, tinted, alpha-blended ("sprite" shader). Null if the shader files are missing.
std::shared_ptr<Material> DefaultSpriteMaterial();

}  // namespace tt
