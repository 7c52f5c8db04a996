#pragma once
// A region of a texture shown as a quad: the region in pixels, the pivot (0..1 within the region) and
// how many texture pixels make one world unit.
#include <glm/vec2.hpp>
#include <memory>

#include "engine/render/rect.h"
#include "engine/render/texture.h"

namespace tt {

class Sprite {
public:
    // A null texture gives a sprite that draws nothing. An empty rect means the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {},
                                          glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    glm::vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    glm::vec2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Texture coordinates of the region's corners.
    glm::vec2 uvMin() const;
    glm::vec2 uvMax() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    glm::vec2 pivot_{0.5f};
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace tt
