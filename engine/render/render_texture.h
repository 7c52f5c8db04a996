#pragma once
// A texture the device draws into (colour, optional 8-bit stencil), plus the pool of temporary ones.
// Its contents live on the device: clear or draw into it through Graphics, read it back the same way.
#include <memory>

#include "engine/render/texture.h"

namespace tt {

class RenderTexture final : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height,
                                                 TextureFormat format = TextureFormat::RGBA8,
                                                 bool withStencil = false);

    bool isRenderTexture() const override { return true; }
    bool hasStencil() const { return hasStencil_; }

    // Temporary textures are recycled: a released one with the same size, format and stencil is handed
    // out again (its contents are whatever was left in it). Releasing one twice or one not from the pool
    // is ignored.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height,
                                                       TextureFormat format = TextureFormat::RGBA8,
                                                       bool withStencil = false);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Drops every released texture (frees their device memory). Textures still in use are kept.
    static void ClearTemporaryPool();
    static int temporaryFreeCount();

private:
    RenderTexture(int width, int height, TextureFormat format, bool withStencil);

    bool hasStencil_;
    bool fromPool_ = false;
    bool inPool_ = false;
};

}  // namespace tt
