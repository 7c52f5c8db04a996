#pragma once
// Textures a material can sample. Texture2D keeps its pixels on the CPU and uploads changed regions
// when the device next uses it (after Apply); RenderTexture lives on the device only.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/gpu_enums.h"
#include "engine/render/rect.h"
#include "engine/storage/image.h"

namespace tt {

class Texture {
public:
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::uint64_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    virtual bool isRenderTexture() const = 0;

    FilterMode filterMode() const { return filter_; }
    WrapMode wrapMode() const { return wrap_; }
    void SetFilterMode(FilterMode filter) { filter_ = filter; }
    void SetWrapMode(WrapMode wrap) { wrap_ = wrap; }

protected:
    Texture(int width, int height, TextureFormat format);

private:
    std::uint64_t id_;
    int width_;
    int height_;
    TextureFormat format_;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Clamp;
};

class Texture2D final : public Texture {
public:
    // Sides are clamped to at least 1. New pixels are transparent black.
    static std::shared_ptr<Texture2D> Create(int width, int height,
                                             TextureFormat format = TextureFormat::RGBA8,
                                             FilterMode filter = FilterMode::Bilinear,
                                             WrapMode wrap = WrapMode::Clamp);
    // Tightly packed RGBA8 rows, row 0 at the bottom (texture coordinate v = 0).
    static std::shared_ptr<Texture2D> FromRGBA8(int width, int height, std::span<const std::uint8_t> rgba);
    // From a decoded picture (rows top to bottom): flipped so that the picture's top is at v = 1.
    static std::shared_ptr<Texture2D> FromImage(const Image& image, FilterMode filter = FilterMode::Bilinear,
                                                WrapMode wrap = WrapMode::Clamp);
    // The same, taking over the picture's pixel buffer (flipped in place) instead of copying it, so
    // that a large picture never exists twice. A picture whose buffer is too short gives clear pixels.
    static std::shared_ptr<Texture2D> FromImage(Image&& image, FilterMode filter = FilterMode::Bilinear,
                                                WrapMode wrap = WrapMode::Clamp);
    // Takes over raw storage as bytes() holds it (row 0 at the bottom, e.g. a picture decoded by
    // DecodePngBottomRowFirst), so that it is never copied. A buffer too short gives clear pixels.
    static std::shared_ptr<Texture2D> FromBytes(int width, int height, TextureFormat format,
                                                std::vector<std::uint8_t>&& bytes,
                                                FilterMode filter = FilterMode::Bilinear,
                                                WrapMode wrap = WrapMode::Clamp);

    bool isRenderTexture() const override { return false; }

    // Writes are kept on the CPU until Apply(). Out-of-range pixels and short spans are ignored.
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    void SetPixels(std::span<const Color> pixels);  // width*height colours, row 0 at the bottom
    void SetPixelsRGBA8(std::span<const std::uint8_t> rgba);
    void SetRegion(const RectInt& region, std::span<const Color> pixels);
    void SetRegionRGBA8(const RectInt& region, std::span<const std::uint8_t> rgba);
    void Apply();

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // Raw storage: 4 bytes per pixel for RGBA8, 2 for RG8, 4 halves (8 bytes) for RGBA16F.
    static int BytesPerPixel(TextureFormat format) {
        return format == TextureFormat::RGBA8 ? 4 : format == TextureFormat::RG8 ? 2 : 8;
    }
    int bytesPerPixel() const { return BytesPerPixel(format()); }

    // Frees the CPU copy of the pixels once the device has uploaded them (at once if it has), for
    // pictures that are only drawn from then on. Afterwards reads give clear pixels, writes are
    // ignored and bytes() is empty.
    void ReleasePixelsAfterUpload();

    // Upload bookkeeping for devices: the version grows with each Apply that changed something.
    std::uint64_t version() const { return version_; }
    RectInt dirtyRegion() const { return applied_; }
    void MarkUploaded() const;

private:
    Texture2D(int width, int height, TextureFormat format);
    // Raw storage already sized for the format, row 0 at the bottom.
    Texture2D(int width, int height, TextureFormat format, std::vector<std::uint8_t>&& bytes);
    void Touch(const RectInt& region);
    void WriteColor(std::size_t pixelIndex, Color color);

    mutable std::vector<std::uint8_t> bytes_;  // mutable: released by MarkUploaded when asked
    bool releaseAfterUpload_ = false;
    RectInt pending_{};          // changed since the last Apply
    mutable RectInt applied_{};  // changed and applied, not yet uploaded (devices clear it)
    std::uint64_t version_ = 1;
};

}  // namespace tt
