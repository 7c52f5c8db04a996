/*
 * Keeps shader properties as a flat list of id and value pairs, searched from the front. Access by
 * name first turns the name into an id through the shader's registry, so names and ids reach the
 * same entries. Getters fall back to a default when the entry is missing or holds another type.
 * Texture scale and offset share one vector, stored under the texture's name plus "_ST".
 */
#include "engine/render/property_sheet.h"

#include <string>

#include "engine/render/shader.h"

namespace tt {

int PropertySheet::IdOf(std::string_view name) {
    return Shader::PropertyToID(name);
}

// Replaces in place or appends, so an id occurs at most once. The new value may have another type
// than the old one.
void PropertySheet::Set(int id, Value value) {
    for (auto& entry : entries_) {
        if (entry.first == id) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(id, std::move(value));
}

// The pointer leads into the list, so use it before the sheet is changed: adding an entry may move
// them all.
const PropertySheet::Value* PropertySheet::Find(int id) const {
    for (const auto& entry : entries_)
        if (entry.first == id) return &entry.second;
    return nullptr;
}

float PropertySheet::GetFloat(int id) const {
    const Value* v = Find(id);
    // The type is checked first because std::get throws on a mismatch.
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : 0.0f;
}
float PropertySheet::GetFloat(std::string_view name) const {
    return GetFloat(IdOf(name));
}

glm::vec4 PropertySheet::GetVector(int id) const {
    const Value* v = Find(id);
    return v && std::holds_alternative<glm::vec4>(*v) ? std::get<glm::vec4>(*v) : glm::vec4(0.0f);
}
glm::vec4 PropertySheet::GetVector(std::string_view name) const {
    return GetVector(IdOf(name));
}

Color PropertySheet::GetColor(std::string_view name) const {
    const Value* v = Find(IdOf(name));
    // Colours are stored as plain vectors, so only the default differs from GetVector: white
    // leaves a tint unchanged.
    return v && std::holds_alternative<glm::vec4>(*v) ? std::get<glm::vec4>(*v) : colors::WHITE;
}

std::shared_ptr<Texture> PropertySheet::GetTexture(std::string_view name) const {
    const Value* v = Find(IdOf(name));
    return v && std::holds_alternative<std::shared_ptr<Texture>>(*v) ? std::get<std::shared_ptr<Texture>>(*v)
                                                                     : nullptr;
}

glm::vec4 PropertySheet::TextureST(std::string_view name) const {
    const Value* v = Find(IdOf(std::string(name) + "_ST"));
    // Scale 1 and offset 0, which leaves texture coordinates as they are.
    return v && std::holds_alternative<glm::vec4>(*v) ? std::get<glm::vec4>(*v) : glm::vec4(1, 1, 0, 0);
}

void PropertySheet::SetTextureScale(std::string_view name, glm::vec2 scale) {
    // Reads the whole vector first so that the offset survives. Scale (2,3) on an unset texture
    // stores (2,3,0,0).
    const glm::vec4 st = TextureST(name);
    SetVector(std::string(name) + "_ST", {scale.x, scale.y, st.z, st.w});
}

void PropertySheet::SetTextureOffset(std::string_view name, glm::vec2 offset) {
    // Here the scale is the half that must be kept.
    const glm::vec4 st = TextureST(name);
    SetVector(std::string(name) + "_ST", {st.x, st.y, offset.x, offset.y});
}

glm::vec2 PropertySheet::GetTextureScale(std::string_view name) const {
    const glm::vec4 st = TextureST(name);
    return {st.x, st.y};
}

glm::vec2 PropertySheet::GetTextureOffset(std::string_view name) const {
    const glm::vec4 st = TextureST(name);
    return {st.z, st.w};
}

}  // namespace tt
