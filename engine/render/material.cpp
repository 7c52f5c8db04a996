/*
 * Builds a material around a shader, given directly or found by name, and takes over the shader's
 * name if there is one.
 */
#include "engine/render/material.h"

namespace tt {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    if (shader_) name = shader_->name();
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto shader = Shader::Find(shaderName);
    if (!shader) return nullptr;
    return std::make_shared<Material>(std::move(shader));
}

}  // namespace tt
