/*
 * Creates render textures and recycles temporary ones through a static free list. GetTemporary
 * takes a match out of the list or creates a texture, and ReleaseTemporary puts it back; two flags
 * on the texture record whether it belongs to the pool and whether it is lying there now.
 */
#include "engine/render/render_texture.h"

#include <vector>

namespace tt {

namespace {
std::vector<std::shared_ptr<RenderTexture>>& FreeTemporaries() {
    static std::vector<std::shared_ptr<RenderTexture>> free;
    return free;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, TextureFormat format, bool withStencil)
    : Texture(width, height, format), hasStencil_(withStencil) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, TextureFormat format,
                                                     bool withStencil) {
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height, format, withStencil));
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, TextureFormat format,
                                                           bool withStencil) {
    auto& free = FreeTemporaries();
    for (auto it = free.begin(); it != free.end(); ++it) {
        const auto& candidate = *it;
        // Sizes are compared after raising them to at least 1, so a request for 0 x 64 matches a
        // free 1 x 64 texture.
        if (candidate->width() == std::max(1, width) && candidate->height() == std::max(1, height) &&
            candidate->format() == format && candidate->hasStencil() == withStencil) {
            // Copy the pointer before erasing, since candidate refers to the element that erase
            // removes.
            auto texture = candidate;
            free.erase(it);
            texture->inPool_ = false;
            // The previous user may have changed the sampling modes, so a recycled texture gets
            // them reset.
            texture->SetFilterMode(FilterMode::Bilinear);
            texture->SetWrapMode(WrapMode::Clamp);
            return texture;
        }
    }
    auto texture = Create(width, height, format, withStencil);
    texture->fromPool_ = true;
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture || !texture->fromPool_ || texture->inPool_) return;
    texture->inPool_ = true;
    FreeTemporaries().push_back(texture);
}

void RenderTexture::ClearTemporaryPool() {
    // A caller may still hold a pointer to a released texture; without the flag, releasing it
    // again cannot bring it back into the pool.
    for (auto& texture : FreeTemporaries()) texture->fromPool_ = false;
    FreeTemporaries().clear();
}

int RenderTexture::temporaryFreeCount() {
    return static_cast<int>(FreeTemporaries().size());
}

}  // namespace tt
