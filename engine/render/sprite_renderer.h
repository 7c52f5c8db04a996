#pragma once
// Draws a sprite as a quad around the object's position (the sprite's pivot sits on it), tinted by
// `color`. Sprites with the same material and texture that follow each other in draw order are batched.
// Without a material the engine's "sprite" material is used.
#include <memory>
#include <optional>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tt {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    Color color = colors::WHITE;
    bool flipX = false;
    bool flipY = false;

    // World-unit size of the quad: the sprite's own size unless one was set.
    glm::vec2 size() const;
    void SetSize(glm::vec2 size) { size_ = size; }

    // World-space bounds of the quad (min, max).
    void GetBounds(glm::vec3& min, glm::vec3& max) const;

    void Submit(DrawList& list) override;

private:
    void RebuildQuad();

    std::shared_ptr<Sprite> sprite_;
    std::optional<glm::vec2> size_;
    Mesh quad_;
    // What the quad was built from, to rebuild only on change.
    struct Built {
        const Sprite* sprite = nullptr;
        glm::vec2 size{0.0f};
        Color color{0.0f};
        bool flipX = false, flipY = false;
        bool operator==(const Built&) const = default;
    } built_;
};

}  // namespace tt
