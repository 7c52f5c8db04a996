#pragma once
// A shader with its property values and fixed-function state (blend, stencil, colour writes).
// Renderers share a material unless they ask for their own copy (Renderer::material()).
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/gpu_enums.h"
#include "engine/render/property_sheet.h"
#include "engine/render/shader.h"

namespace tt {

class Material : public PropertySheet {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // Null (and a log line) when the shader cannot be found.
    static std::shared_ptr<Material> Create(std::string_view shaderName);

    // A copy with the same shader, values and state; changing it leaves the original alone.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    // Shortcuts for "_MainTex" and "_Color".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color color) { PropertySheet::SetColor("_Color", color); }
    using PropertySheet::SetColor;

    std::string name;
    BlendMode blendMode = BlendMode::Alpha;
    StencilState stencil;
    bool colorWrite = true;

private:
    std::shared_ptr<Shader> shader_;
};

}  // namespace tt
