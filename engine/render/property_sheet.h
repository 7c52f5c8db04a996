#pragma once
// Named shader properties: floats, vectors (colours are vectors) and textures. Materials carry one;
// renderers carry one as a per-renderer override (MaterialPropertyBlock).
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace tt {

class PropertySheet {
public:
    using Value = std::variant<float, glm::vec4, std::shared_ptr<Texture>>;

    void SetFloat(std::string_view name, float value) { Set(IdOf(name), value); }
    void SetFloat(int id, float value) { Set(id, value); }
    void SetVector(std::string_view name, glm::vec4 value) { Set(IdOf(name), value); }
    void SetVector(int id, glm::vec4 value) { Set(id, value); }
    void SetColor(std::string_view name, Color value) { Set(IdOf(name), value); }
    void SetColor(int id, Color value) { Set(id, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        Set(IdOf(name), std::move(texture));
    }
    void SetTexture(int id, std::shared_ptr<Texture> texture) { Set(id, std::move(texture)); }
    // The "<name>_ST" vector: xy = scale, zw = offset.
    void SetTextureScale(std::string_view name, glm::vec2 scale);
    void SetTextureOffset(std::string_view name, glm::vec2 offset);

    // Missing properties read as 0, (0,0,0,0), white for colours, null for textures.
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    glm::vec4 GetVector(std::string_view name) const;
    glm::vec4 GetVector(int id) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    glm::vec2 GetTextureScale(std::string_view name) const;
    glm::vec2 GetTextureOffset(std::string_view name) const;

    bool HasProperty(std::string_view name) const { return Find(IdOf(name)) != nullptr; }
    const Value* Find(int id) const;
    bool isEmpty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    static int IdOf(std::string_view name);
    void Set(int id, Value value);
    glm::vec4 TextureST(std::string_view name) const;

    std::vector<std::pair<int, Value>> entries_;  // few per sheet: a flat list beats a map
};

// A per-renderer set of overrides applied on top of the renderer's material at draw time.
class MaterialPropertyBlock : public PropertySheet {};

}  // namespace tt
