/*
 * Keeps one GL texture per engine texture id, plus a framebuffer and stencil buffer for render
 * textures that get drawn into. Bind and Framebuffer both go through Ensure, so a render texture
 * is sampled from the same GL texture it was drawn to, without a copy. CPU pixels are sent during
 * Bind, when the version recorded in the entry differs from the texture's. The calls change the
 * context's texture, framebuffer and active unit bindings, and all of them, destructor included,
 * need that context current.
 */
#include "engine/render/gl/gl_texture_cache.h"

#include <spdlog/spdlog.h>

namespace tt::gl {

namespace {
struct GlFormat {
    GLint internal;
    GLenum channels;
    GLenum type;
};
GlFormat FormatOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA8:
            return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
        case TextureFormat::RG8:
            return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE};
        case TextureFormat::RGBA16F:
            break;
    }
    // RGBA16F leaves the switch to return here, so every path returns a value.
    return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
}
}  // namespace

TextureCache::TextureCache() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // GL's default minification filter expects mipmaps; with only level 0 the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (auto& [id, entry] : entries_) {
        if (entry.framebuffer) glDeleteFramebuffers(1, &entry.framebuffer);
        if (entry.stencil) glDeleteRenderbuffers(1, &entry.stencil);
        glDeleteTextures(1, &entry.texture);
    }
    glDeleteTextures(1, &white_);
}

// Allocates storage without pixels on first sight of an id; size and format are read only then. A
// new texture is left bound, but a known one is returned unbound, so callers must bind it
// themselves.
TextureCache::Entry& TextureCache::Ensure(const Texture& texture) {
    auto it = entries_.find(texture.id());
    if (it != entries_.end()) return it->second;
    Entry entry;
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    const GlFormat format = FormatOf(texture.format());
    glTexImage2D(GL_TEXTURE_2D, 0, format.internal, texture.width(), texture.height(), 0, format.channels,
                 format.type, nullptr);
    ApplySampler(texture, entry);
    return entries_.emplace(texture.id(), entry).first->second;
}

void TextureCache::ApplySampler(const Texture& texture, Entry& entry) {
    // Acts on the currently bound texture. Version 0 forces the first call through, because a new
    // entry's Bilinear and Clamp are not what GL starts with.
    if (entry.filter != texture.filterMode() || entry.wrap != texture.wrapMode() || !entry.uploadedVersion) {
        const GLint filter = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint wrap = texture.wrapMode() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        entry.filter = texture.filterMode();
        entry.wrap = texture.wrapMode();
    }
}

void TextureCache::Upload(const Texture2D& texture, Entry& entry) {
    // Pixels released before this device saw them: there is nothing to send (and no pointer to read).
    if (texture.bytes().empty()) {
        entry.uploadedVersion = texture.version();
        return;
    }
    RectInt region = texture.dirtyRegion();
    // A first upload must cover everything, since the storage holds undefined pixels outside a
    // partial region.
    if (entry.uploadedVersion == 0 || region.width <= 0) region = {0, 0, texture.width(), texture.height()};
    const GlFormat format = FormatOf(texture.format());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The source pointer is the start of the full picture, so GL has to skip to the region. For a
    // 100-wide texture and a region at (10, 20), reading starts at pixel 20 * 100 + 10 = 2010 and
    // advances 100 pixels per row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, region.x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, region.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, format.channels,
                    format.type, texture.bytes().data());
    // Unpack settings belong to the context, so later uploads elsewhere would inherit them.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    texture.MarkUploaded();
    entry.uploadedVersion = texture.version();
}

GLuint TextureCache::Bind(const Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Entry& entry = Ensure(texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    if (!texture.isRenderTexture()) {
        const auto& texture2d = static_cast<const Texture2D&>(texture);
        if (entry.uploadedVersion != texture2d.version()) Upload(texture2d, entry);
    } else if (!entry.uploadedVersion) {
        entry.uploadedVersion = 1;
    }
    ApplySampler(texture, entry);
    return entry.texture;
}

GLuint TextureCache::BindWhite(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, white_);
    return white_;
}

GLuint TextureCache::Framebuffer(const RenderTexture& target) {
    Entry& entry = Ensure(target);
    // Only the creating call binds the framebuffer; a cached one is just returned.
    if (entry.framebuffer) return entry.framebuffer;
    glGenFramebuffers(1, &entry.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture, 0);
    if (target.hasStencil()) {
        glGenRenderbuffers(1, &entry.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, entry.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width(), target.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  entry.stencil);
    }
    // An incomplete framebuffer stays cached, so the error is logged once per entry.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        spdlog::error("Render texture {}x{} is not drawable (framebuffer status 0x{:x})", target.width(),
                      target.height(), status);
    return entry.framebuffer;
}

// An unknown id is ignored; binding a released id again builds a fresh entry.
void TextureCache::Release(std::uint64_t id) {
    const auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (it->second.framebuffer) glDeleteFramebuffers(1, &it->second.framebuffer);
    if (it->second.stencil) glDeleteRenderbuffers(1, &it->second.stencil);
    glDeleteTextures(1, &it->second.texture);
    entries_.erase(it);
}

}  // namespace tt::gl
