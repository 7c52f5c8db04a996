#pragma once
// Procedural shapes for the demo scene: soft discs, rounded cards and a vertical gradient, so the demo
// needs no content files.
#include <glm/vec2.hpp>
#include <memory>

#include "engine/render/color.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace game::demo {

// A white disc with an anti-aliased edge on a transparent square of `pixels` per side.
std::shared_ptr<tt::Texture2D> DiscTexture(int pixels);

// A rounded rectangle centred on the origin; uvs map its bounding box to 0..1.
std::shared_ptr<tt::Mesh> RoundedRectMesh(glm::vec2 size, float radius, tt::Color color = tt::colors::WHITE);

// A rectangle centred on the origin shading from `bottom` to `top`.
std::shared_ptr<tt::Mesh> GradientMesh(glm::vec2 size, tt::Color bottom, tt::Color top);

}  // namespace game::demo
