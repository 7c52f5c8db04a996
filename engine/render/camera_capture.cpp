/*
 * Renders a camera into its target texture, reads the pixels back and returns them as an opaque
 * texture.
 */
#include "engine/render/camera_capture.h"

#include "engine/render/graphics.h"
#include "engine/render/render_pipeline.h"

namespace tt {

std::shared_ptr<Texture2D> CaptureCameraRGB(const Camera& camera) {
    const std::shared_ptr<RenderTexture>& target = camera.targetTexture;
    if (!target) return nullptr;
    RenderDevice& device = Graphics::device();
    const RenderTexture* previous = device.renderTarget();
    RenderPipeline::RenderCamera(device, camera);
    std::vector<std::uint8_t> pixels = Graphics::ReadPixels(target.get());
    // Puts back the target that was current before the capture, so later drawing is not
    // redirected.
    device.SetRenderTarget(previous);
    pixels.resize(static_cast<std::size_t>(target->width()) * target->height() * 4);
    // Alpha is the fourth byte of each pixel: 3, 7, 11 and so on.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    auto texture = Texture2D::FromRGBA8(target->width(), target->height(), pixels);
    texture->Apply();
    return texture;
}

}  // namespace tt
