/*
 * Turns a sprite into a four-corner quad in local space and hands it to the draw list with its
 * texture and world matrix. Submit asks for a rebuild every time, and the rebuild returns early
 * while sprite, size, tint and flips match the last build. Bounds come from the same pivot and
 * size but not from the mesh, so they need no earlier Submit.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/common.hpp>
#include <limits>

#include "engine/core/transform.h"
#include "engine/render/default_materials.h"

namespace tt {

SpriteRenderer::SpriteRenderer() {
    SetSharedMaterial(DefaultSpriteMaterial());
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
}

glm::vec2 SpriteRenderer::size() const {
    if (size_) return *size_;
    return sprite_ ? sprite_->size() : glm::vec2(0.0f);
}

void SpriteRenderer::RebuildQuad() {
    const Built wanted{sprite_.get(), size(), color, flipX, flipY};
    if (wanted == built_ && quad_.vertexCount() == 4) return;
    built_ = wanted;
    const glm::vec2 s = size();
    // Pivot (0.5, 0) and size (2, 4) give lo (-1, 0) and hi (1, 4).
    const glm::vec2 lo = -sprite_->pivot() * s, hi = lo + s;
    glm::vec2 uv0 = sprite_->uvMin(), uv1 = sprite_->uvMax();
    // Swapping texture coordinates mirrors the picture without moving the corners or reversing the
    // triangles' winding.
    if (flipX) std::swap(uv0.x, uv1.x);
    if (flipY) std::swap(uv0.y, uv1.y);
    quad_.SetVertices({{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}});
    quad_.SetUVs({{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}});
    quad_.SetColors({color, color, color, color});
    quad_.SetTriangles({0, 1, 2, 0, 2, 3});
}

void SpriteRenderer::GetBounds(glm::vec3& min, glm::vec3& max) const {
    if (!sprite_) {
        min = max = transform().position();
        return;
    }
    const glm::vec2 s = size();
    const glm::vec2 lo = -sprite_->pivot() * s, hi = lo + s;
    const glm::mat4& m = transform().localToWorldMatrix();
    min = glm::vec3(std::numeric_limits<float>::max());
    max = glm::vec3(std::numeric_limits<float>::lowest());
    // Rotation can make any corner the outermost, so all four are transformed.
    for (const glm::vec2 corner : {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}) {
        const glm::vec3 p = m * glm::vec4(corner, 0.0f, 1.0f);
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite_ || !sprite_->texture() || !activeMaterial()) return;
    RebuildQuad();
    DrawItem item = MakeItem(quad_);
    item.mainTexture = sprite_->texture().get();
    item.model = transform().localToWorldMatrix();
    item.batchable = true;
    list.Submit(std::move(item));
}

}  // namespace tt
