#pragma once
// The OpenGL ES 3.0 device. Needs a current GL ES 3 context on the calling thread (see GlWindow).
// GPU objects are created lazily on first use and keyed by resource id; textures and meshes upload
// again when their version changes.
#include <memory>

#include "engine/render/render_device.h"

namespace tt {

class GlRenderDevice final : public RenderDevice {
public:
    GlRenderDevice();
    ~GlRenderDevice() override;

    bool drawsPixels() const override { return true; }
    std::string deviceName() const override;  // GL_RENDERER
    void BeginFrame(glm::ivec2 backbufferSize) override;
    glm::ivec2 backbufferSize() const override;
    void SetRenderTarget(const RenderTexture* target) override;
    const RenderTexture* renderTarget() const override;
    void SetViewport(const RectInt& viewport) override;
    void Clear(const ClearRequest& request) override;
    void Draw(const DrawItem& item, const glm::mat4& viewProjection) override;
    std::vector<std::uint8_t> ReadPixels(const RenderTexture* source, const RectInt& region) override;
    std::vector<float> ReadPixelsFloat(const RenderTexture* source, const RectInt& region) override;
    void ReleaseResource(std::uint64_t id) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tt
