/*
 * Counts and records clears and draws instead of performing them, each with the target bound at
 * that moment, and answers read-back with zeros.
 */
#include "engine/render/null_render_device.h"

namespace tt {

void NullRenderDevice::Clear(const ClearRequest& request) {
    ++stats().clears;
    clears_.push_back({request, target_});
}

void NullRenderDevice::Draw(const DrawItem& item, const glm::mat4& viewProjection) {
    ++stats().drawCalls;
    // Three indices make one triangle, so a quad's six count as two.
    if (item.mesh) stats().triangles += item.mesh->indexCount() / 3;
    draws_.push_back({item, viewProjection, target_});
}

std::vector<std::uint8_t> NullRenderDevice::ReadPixels(const RenderTexture*, const RectInt& region) {
    // Four channels per pixel: a 2 by 3 region gives 24 zero bytes, and a negative area gives
    // none.
    return std::vector<std::uint8_t>(static_cast<std::size_t>(std::max(0, region.width * region.height)) * 4,
                                     0);
}

std::vector<float> NullRenderDevice::ReadPixelsFloat(const RenderTexture*, const RectInt& region) {
    return std::vector<float>(static_cast<std::size_t>(std::max(0, region.width * region.height)) * 4, 0.0f);
}

}  // namespace tt
