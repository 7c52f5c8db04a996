#pragma once
// GL textures for Texture2D (uploaded from the CPU copy) and render textures (texture + framebuffer).
#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace tt::gl {

class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    // The GL texture to sample for `texture`, uploaded and with its filter and wrap applied.
    GLuint Bind(const Texture& texture, int unit);
    // A 1×1 opaque white texture for samplers without a value.
    GLuint BindWhite(int unit);
    // The framebuffer that draws into `target` (created at first use).
    GLuint Framebuffer(const RenderTexture& target);
    void Release(std::uint64_t id);

private:
    struct Entry {
        GLuint texture = 0;
        GLuint framebuffer = 0;
        GLuint stencil = 0;
        std::uint64_t uploadedVersion = 0;
        FilterMode filter = FilterMode::Bilinear;
        WrapMode wrap = WrapMode::Clamp;
    };
    Entry& Ensure(const Texture& texture);
    void Upload(const Texture2D& texture, Entry& entry);
    static void ApplySampler(const Texture& texture, Entry& entry);

    std::unordered_map<std::uint64_t, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace tt::gl
