/*
 * Creates the sprite material on the first call and keeps that result, even null.
 */
#include "engine/render/default_materials.h"

namespace tt {

std::shared_ptr<Material> DefaultSpriteMaterial() {
    static std::shared_ptr<Material> material = Material::Create("sprite");
    return material;
}

}  // namespace tt
