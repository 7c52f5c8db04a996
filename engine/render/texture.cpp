/*
 * Keeps a texture's pixels in CPU memory and tracks which part of them still has to reach the
 * device. Pixel writes pass through WriteColor and grow a pending rectangle; Apply folds that into
 * the applied rectangle and bumps the version, and MarkUploaded empties the applied one. The
 * factories differ in whether they copy or take over the caller's bytes, and in whether they flip
 * rows. Once the bytes have been released, pixel writes are ignored and reads return the clear
 * colour.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>

#include "engine/render/graphics.h"
#include "engine/render/half_float.h"
#include "engine/render/resource_id.h"

namespace tt {

namespace {
// Smallest rectangle covering both; an empty one adds nothing, so its position cannot stretch the
// result. The cover may include untouched pixels: {0,0,2,2} with {5,1,1,1} gives {0,0,6,2}.
RectInt Union(const RectInt& a, const RectInt& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The cast truncates, so adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. Clamping
// first keeps the result within 0..255.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

// Sizes below 1 become 1, so later code must use width() and height() rather than the arguments it
// was given.
Texture::Texture(int width, int height, TextureFormat format)
    : id_(AllocateResourceId()), width_(std::max(1, width)), height_(std::max(1, height)), format_(format) {}

Texture::~Texture() {
    Graphics::ReleaseResource(id_);
}

Texture2D::Texture2D(int width, int height, TextureFormat format) : Texture(width, height, format) {
    // `this->` is needed because the parameters hide the accessors and may hold unclamped sizes.
    // Widening before multiplying keeps large sizes from overflowing int.
    bytes_.assign(static_cast<std::size_t>(this->width()) * this->height() * bytesPerPixel(), 0);
    // The whole texture starts out applied, so its zeroed pixels count as waiting for upload
    // without a call to Apply.
    applied_ = {0, 0, this->width(), this->height()};
}

// Adopts the bytes unchecked: the caller must pass sizes of at least 1 and exactly width * height
// * bytesPerPixel bytes, as FromBytes does.
Texture2D::Texture2D(int width, int height, TextureFormat format, std::vector<std::uint8_t>&& bytes)
    : Texture(width, height, format), bytes_(std::move(bytes)) {
    applied_ = {0, 0, this->width(), this->height()};
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, FilterMode filter,
                                             WrapMode wrap) {
    std::shared_ptr<Texture2D> texture(new Texture2D(width, height, format));
    texture->SetFilterMode(filter);
    texture->SetWrapMode(wrap);
    return texture;
}

// Rows are taken in the order given, without the flip FromImage does. Too few bytes leave the
// texture zeroed.
std::shared_ptr<Texture2D> Texture2D::FromRGBA8(int width, int height, std::span<const std::uint8_t> rgba) {
    auto texture = Create(width, height);
    texture->SetPixelsRGBA8(rgba);
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromImage(const Image& image, FilterMode filter, WrapMode wrap) {
    auto texture = Create(image.width, image.height, TextureFormat::RGBA8, filter, wrap);
    const std::size_t row = static_cast<std::size_t>(texture->width()) * 4;
    if (image.rgba.size() >= row * texture->height()) {
        // Turns the image upside down while copying: with height 3, row 0 comes from image row 2.
        for (int y = 0; y < texture->height(); ++y)
            std::memcpy(texture->bytes_.data() + row * y,
                        image.rgba.data() + row * (texture->height() - 1 - y), row);
    }
    texture->applied_ = {0, 0, texture->width(), texture->height()};
    ++texture->version_;
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromImage(Image&& image, FilterMode filter, WrapMode wrap) {
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    // `image` is a named variable and thus an lvalue, so this picks the copying overload, which
    // copes with bad sizes and short data, and does not call itself.
    if (image.width < 1 || image.height < 1 || image.rgba.size() < row * image.height)
        return FromImage(image, filter, wrap);
    // Flips in place to avoid a second buffer. With 5 rows it swaps 0 with 4 and 1 with 3; the
    // middle row stays.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* topRow = image.rgba.data() + row * top;
        std::swap_ranges(topRow, topRow + row, image.rgba.data() + row * bottom);
    }
    return FromBytes(image.width, image.height, TextureFormat::RGBA8, std::move(image.rgba), filter, wrap);
}

std::shared_ptr<Texture2D> Texture2D::FromBytes(int width, int height, TextureFormat format,
                                                std::vector<std::uint8_t>&& bytes, FilterMode filter,
                                                WrapMode wrap) {
    const std::size_t size = static_cast<std::size_t>(std::max(0, width)) * std::max(0, height) * BytesPerPixel(format);
    // Unusable input falls back to a zeroed texture instead of null; surplus bytes are cut off
    // below.
    if (width < 1 || height < 1 || bytes.size() < size) return Create(width, height, format, filter, wrap);
    bytes.resize(size);
    std::shared_ptr<Texture2D> texture(new Texture2D(width, height, format, std::move(bytes)));
    texture->SetFilterMode(filter);
    texture->SetWrapMode(wrap);
    ++texture->version_;
    return texture;
}

// Does no bounds check: callers validate the index. RG8 drops blue and alpha, which GetPixel reads
// back as 0 and 1. The half-float branch does not clamp, so values outside 0..1 are passed on.
void Texture2D::WriteColor(std::size_t pixelIndex, Color color) {
    std::uint8_t* p = bytes_.data() + pixelIndex * bytesPerPixel();
    if (format() == TextureFormat::RGBA8) {
        for (int c = 0; c < 4; ++c) p[c] = ToByte(color[c]);
    } else if (format() == TextureFormat::RG8) {
        p[0] = ToByte(color.r);
        p[1] = ToByte(color.g);
    } else {
        for (int c = 0; c < 4; ++c) {
            const std::uint16_t half = FloatToHalf(color[c]);
            std::memcpy(p + 2 * c, &half, 2);
        }
    }
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (bytes_.empty() || x < 0 || y < 0 || x >= width() || y >= height()) return;
    WriteColor(static_cast<std::size_t>(y) * width() + x, color);
    Touch({x, y, 1, 1});
}

Color Texture2D::GetPixel(int x, int y) const {
    if (bytes_.empty() || x < 0 || y < 0 || x >= width() || y >= height()) return colors::CLEAR;
    const std::uint8_t* p = bytes_.data() + (static_cast<std::size_t>(y) * width() + x) * bytesPerPixel();
    if (format() == TextureFormat::RG8) return {p[0] / 255.0f, p[1] / 255.0f, 0.0f, 1.0f};
    Color color;
    for (int c = 0; c < 4; ++c) {
        if (format() == TextureFormat::RGBA8) {
            color[c] = p[c] / 255.0f;
        } else {
            std::uint16_t half;
            std::memcpy(&half, p + 2 * c, 2);
            color[c] = HalfToFloat(half);
        }
    }
    return color;
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
    SetRegion({0, 0, width(), height()}, pixels);
}

void Texture2D::SetPixelsRGBA8(std::span<const std::uint8_t> rgba) {
    SetRegionRGBA8({0, 0, width(), height()}, rgba);
}

void Texture2D::SetRegion(const RectInt& r, std::span<const Color> pixels) {
    // A region that does not fit is rejected whole, not clipped: x = 6 with width 4 in an 8-wide
    // texture writes nothing.
    if (bytes_.empty() || r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > width() ||
        r.y + r.height > height() || pixels.size() < static_cast<std::size_t>(r.width) * r.height)
        return;
    // The source is packed to the region's width, the destination to the texture's. For region
    // {3,4,5,2} in a 16-wide texture, row 1, col 2 reads pixel 7 and writes pixel 5 * 16 + 3 + 2 =
    // 85.
    for (int row = 0; row < r.height; ++row)
        for (int col = 0; col < r.width; ++col)
            WriteColor(static_cast<std::size_t>(r.y + row) * width() + r.x + col,
                       pixels[static_cast<std::size_t>(row) * r.width + col]);
    Touch(r);
}

void Texture2D::SetRegionRGBA8(const RectInt& r, std::span<const std::uint8_t> rgba) {
    if (bytes_.empty() || r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > width() ||
        r.y + r.height > height() || rgba.size() < static_cast<std::size_t>(r.width) * r.height * 4)
        return;
    for (int row = 0; row < r.height; ++row) {
        const std::uint8_t* src = rgba.data() + static_cast<std::size_t>(row) * r.width * 4;
        // Matching layouts are copied row by row; other formats go through a 0..1 colour per
        // pixel.
        if (format() == TextureFormat::RGBA8) {
            std::memcpy(bytes_.data() + (static_cast<std::size_t>(r.y + row) * width() + r.x) * 4, src,
                        static_cast<std::size_t>(r.width) * 4);
        } else {
            for (int col = 0; col < r.width; ++col) {
                const std::uint8_t* s = src + col * 4;
                WriteColor(static_cast<std::size_t>(r.y + row) * width() + r.x + col,
                           Color{s[0], s[1], s[2], s[3]} / 255.0f);
            }
        }
    }
    Touch(r);
}

void Texture2D::Touch(const RectInt& region) {
    pending_ = Union(pending_, region);
}

void Texture2D::Apply() {
    // Testing the width is enough, since only non-empty regions are ever touched. With nothing
    // pending the version stays put.
    if (pending_.width <= 0) return;
    // Merging rather than replacing keeps the area of an earlier Apply that has not been uploaded
    // yet.
    applied_ = Union(applied_, pending_);
    pending_ = {};
    ++version_;
}

void Texture2D::ReleasePixelsAfterUpload() {
    releaseAfterUpload_ = true;
    // With nothing waiting, no upload may follow to trigger the release, so the bytes are freed at
    // once.
    if (applied_.width <= 0 && pending_.width <= 0) MarkUploaded();
}

void Texture2D::MarkUploaded() const {
    applied_ = {};
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    if (releaseAfterUpload_) std::vector<std::uint8_t>().swap(bytes_);
}

}  // namespace tt
