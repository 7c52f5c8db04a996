/*
 * Turns an image's settings into UI vertices. PopulateGeometry starts from the component's rect
 * and the sprite's UV window, may shrink the rect to the sprite's aspect, and passes both to the
 * quad builder that suits the type. mainTexture is the other half of the result: the UVs built
 * here are read against the texture it returns, so the two must choose between sprite, corner
 * texture and flat colour in step.
 */
#include "engine/ui/ui_image.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_corner_texture.h"

namespace tt {
namespace {

// The largest rect of the sprite's aspect centred inside `rect`.
Rect FitAspect(const Rect& rect, glm::vec2 spriteSize) {
    // An image without a sprite passes a zero size and gets its rect back unchanged. The height
    // check keeps the division below off zero.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.height <= 0.0f) return rect;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    Rect fitted = rect;
    // A 200x100 rect with a 50x50 sprite compares 2 with 1: the width becomes 100 and x moves
    // right by 50.
    if (rect.width / rect.height > spriteAspect) {
        fitted.width = rect.height * spriteAspect;
        fitted.x = rect.x + (rect.width - fitted.width) * 0.5f;
    } else {
        // A 100x200 rect with a 2:1 sprite gets height 50 and moves up by 75.
        fitted.height = rect.width / spriteAspect;
        fitted.y = rect.y + (rect.height - fitted.height) * 0.5f;
    }
    return fitted;
}

}  // namespace

const Texture* UIImage::mainTexture() const {
    if (sprite) return sprite->texture().get();
    return cornerRadius > 0.0f ? RoundedCornerTexture().get() : nullptr;
}

void UIImage::SetNativeSize() {
    if (sprite) rectTransform().sizeDelta = {sprite->rect().width, sprite->rect().height};
}

void UIImage::PopulateGeometry(UIGeometry& geometry) {
    Rect rect = rectTransform().rect();
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec2 spriteSize{0.0f};
    if (sprite && sprite->texture()) {
        const glm::vec2 uvMin = sprite->uvMin();
        const glm::vec2 uvMax = sprite->uvMax();
        uvRect = Rect{uvMin.x, uvMin.y, uvMax.x - uvMin.x, uvMax.y - uvMin.y};
        spriteSize = {sprite->rect().width, sprite->rect().height};
    }
    // A sliced image covers its whole rect, whatever preserveAspect says.
    if (preserveAspect && type != Type::Sliced) rect = FitAspect(rect, spriteSize);

    // Filled shapes stretch the corner texture over the rect instead: a circular dial on a square.
    if (!sprite && cornerRadius > 0.0f && type != Type::Filled) {
        // The corner texture's quarter circles are half of it on each side.
        AddSlicedQuad(geometry, rect, uvRect, glm::vec4(cornerRadius), glm::vec4(0.5f), color);
        return;
    }

    switch (type) {
        case Type::Simple:
            AddQuad(geometry, rect, uvRect, color);
            break;
        case Type::Sliced: {
            const Texture* texture = mainTexture();
            // Borders become fractions of the whole texture, not of the sprite, because uvRect is
            // in texture space too: 16 pixels of a 64-pixel texture give 0.25.
            const glm::vec4 uvBorder = texture ? sliceBorder / glm::vec4(texture->width(), texture->height(),
                                                                         texture->width(), texture->height())
                                               : glm::vec4(0.0f);
            AddSlicedQuad(geometry, rect, uvRect, sliceBorder, uvBorder, color);
            break;
        }
        case Type::Filled:
            if (fillMethod == FillMethod::Radial360) {
                // The same fillOrigin number means a RadialOrigin here and a linear origin below,
                // so changing fillMethod changes its meaning. Only this branch reads
                // fillClockwise.
                AddRadialFill(geometry, rect, uvRect, static_cast<RadialOrigin>(fillOrigin), fillClockwise,
                              fillAmount, color);
            } else {
                AddLinearFill(geometry, rect, uvRect, fillMethod, fillOrigin, fillAmount, color);
            }
            break;
    }
}

}  // namespace tt
