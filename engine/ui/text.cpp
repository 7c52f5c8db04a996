/*
 * Renders a label's string to a texture and places it as one quad in the rect. RefreshTexture
 * describes the wanted bitmap in pixels, turns that into a key, and returns early, reuses a cached
 * texture or rasterises. Measuring and drawing both call it first, so changed fields are picked up
 * without a separate notification. Sizes are divided by the canvas scale to return to canvas
 * units.
 */
#include "engine/ui/text.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace tt {
namespace {

// The weak pointer lets the labels own the texture. The size is kept in pixels so each label can
// divide it by its own canvas scale.
struct CachedText {
    std::weak_ptr<Texture2D> texture;
    glm::vec2 pixelSize{0.0f};
};

// Textures stay alive only while a label uses them.
std::map<std::string, CachedText>& TextureCache() {
    static std::map<std::string, CachedText> cache;
    return cache;
}

// Relies on TextAnchor listing three columns per row, top row first: MiddleRight is 5, so 5 % 3 =
// 2 is the right column and 5 / 3 = 1 the middle row. Reordering the enum breaks both helpers.
TextAlignH HorizontalOf(TextAnchor anchor) {
    return static_cast<TextAlignH>(static_cast<int>(anchor) % 3);
}
TextAlignV VerticalOf(TextAnchor anchor) {
    return static_cast<TextAlignV>(static_cast<int>(anchor) / 3);
}

}  // namespace

void Text::RefreshTexture() {
    const Canvas* canvas = rectTransform().canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const glm::vec2 box = rectTransform().size() * scale;

    TextRequest request;
    request.text = text;
    request.weight = fontWeight;
    request.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    request.alignH = HorizontalOf(alignment);
    request.wrap = wrap;
    // Zero when the width has no effect on the result, which keeps it from changing the key:
    // resizing an unwrapped label then causes no new rasterising.
    request.boxWidth = wrap || bestFit ? static_cast<int>(std::floor(box.x)) : 0;
    request.boxHeight = bestFit ? static_cast<int>(std::floor(box.y)) : 0;
    request.bestFit = bestFit;
    request.minPixelSize = std::max(1, static_cast<int>(std::lround(minFontSize * scale)));

    const std::string key =
        fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", request.text, static_cast<int>(request.weight),
                    request.pixelSize, static_cast<int>(request.alignH), request.wrap, request.bestFit,
                    request.boxWidth, request.boxHeight, request.minPixelSize);
    if (key == textureKey_) return;
    // Stored before the work is done, so a string that gives an empty bitmap is not rasterised
    // again on every call.
    textureKey_ = key;

    auto& cache = TextureCache();
    if (auto it = cache.find(key); it != cache.end()) {
        if (auto shared = it->second.texture.lock()) {
            texture_ = std::move(shared);
            textureSize_ = it->second.pixelSize / scale;
            return;
        }
    }
    // Entries whose last label has gone are removed only here, when a new bitmap is needed.
    std::erase_if(cache, [](const auto& entry) { return entry.second.texture.expired(); });

    const TextBitmap bitmap = RasterizeText(request);
    if (bitmap.empty()) {
        texture_.reset();
        textureSize_ = glm::vec2(0.0f);
        return;
    }
    texture_ = Texture2D::FromRGBA8(bitmap.width, bitmap.height, bitmap.rgba);
    const glm::vec2 pixelSize{bitmap.width, bitmap.height};
    textureSize_ = pixelSize / scale;
    cache[key] = CachedText{texture_, pixelSize};
}

glm::vec2 Text::preferredSize() {
    RefreshTexture();
    return textureSize_;
}

void Text::PopulateGeometry(UIGeometry& geometry) {
    RefreshTexture();
    if (!texture_) return;
    const Rect box = rectTransform().rect();
    // Starts at the bottom-left corner, which is why Left and Bottom need no change below. Text
    // larger than the box overflows: centred text of 140 in a box of 100 starts 20 left of it.
    Rect placed{box.x, box.y, textureSize_.x, textureSize_.y};
    switch (HorizontalOf(alignment)) {
        case TextAlignH::Left:
            break;
        case TextAlignH::Center:
            placed.x = box.x + (box.width - placed.width) * 0.5f;
            break;
        case TextAlignH::Right:
            placed.x = box.x + box.width - placed.width;
            break;
    }
    switch (VerticalOf(alignment)) {
        case TextAlignV::Top:
            placed.y = box.y + box.height - placed.height;
            break;
        case TextAlignV::Middle:
            placed.y = box.y + (box.height - placed.height) * 0.5f;
            break;
        case TextAlignV::Bottom:
            break;
    }
    AddQuad(geometry, placed, Rect{0.0f, 0.0f, 1.0f, 1.0f}, color);
}

}  // namespace tt
