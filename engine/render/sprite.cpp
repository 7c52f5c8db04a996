/*
 * Builds sprites with usable defaults and turns their pixel region into texture coordinates.
 */
#include "engine/render/sprite.h"

namespace tt {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // One side of zero or less is enough to replace the whole rect, offset included. This has to
    // read the texture before it is moved below.
    if (texture && (rect.width <= 0.0f || rect.height <= 0.0f))
        rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // The fallback keeps size() from dividing by zero.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return sprite;
}

glm::vec2 Sprite::uvMin() const {
    if (!texture_) return {0, 0};
    return {rect_.x / texture_->width(), rect_.y / texture_->height()};
}

// A region at x = 64, 32 wide, in a 128-pixel texture runs from u = 0.5 to 0.75.
glm::vec2 Sprite::uvMax() const {
    if (!texture_) return {1, 1};
    return {(rect_.x + rect_.width) / texture_->width(), (rect_.y + rect_.height) / texture_->height()};
}

}  // namespace tt
