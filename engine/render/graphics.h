#pragma once
// Immediate graphics operations for game code, on the current device: render targets, clears, drawing a
// mesh once into the active target, read-back. Without a device (tests on pure logic) a null device stands
// in.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/storage/image.h"

namespace tt {

class Graphics {
public:
    // The app shell installs its device; null restores the built-in null device.
    static void SetDevice(RenderDevice* device);
    static RenderDevice& device();

    // The active render target: null = the backbuffer. Keeps the texture alive while active.
    static void SetActiveRenderTarget(std::shared_ptr<RenderTexture> target);
    static const std::shared_ptr<RenderTexture>& activeRenderTarget();

    // Clears the active target's colour (and stencil when asked); depth is never used.
    static void ClearRenderTarget(Color color, bool clearStencil = false);

    // Draws `mesh` once into the active target. The default view-projection is the identity, so the
    // shader's own mapping decides where things land (the area brush shader maps world to texture space).
    static void DrawMeshNow(const Mesh& mesh, const Material& material,
                            const glm::mat4& model = glm::mat4(1.0f),
                            const glm::mat4& viewProjection = glm::mat4(1.0f));

    // Read-back of a whole render texture (null = backbuffer), rows bottom-up.
    static std::vector<std::uint8_t> ReadPixels(const RenderTexture* source);
    static std::vector<float> ReadPixelsFloat(const RenderTexture* source);
    // The same as a picture with rows top to bottom (for PNG files and snapshots).
    static Image ReadImage(const RenderTexture* source);

    static void ReleaseResource(std::uint64_t id);
};

// Makes `target` active for its lifetime and restores the previous target afterwards.
class ScopedRenderTarget {
public:
    explicit ScopedRenderTarget(std::shared_ptr<RenderTexture> target);
    ~ScopedRenderTarget();
    ScopedRenderTarget(const ScopedRenderTarget&) = delete;
    ScopedRenderTarget& operator=(const ScopedRenderTarget&) = delete;

private:
    std::shared_ptr<RenderTexture> previous_;
};

}  // namespace tt
