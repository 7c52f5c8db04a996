#pragma once
// The graphics backend. The GL ES 3 device draws; the null device only records, for tests without pixels.
//
// Read-back returns tightly packed rows with row 0 at the BOTTOM (texture coordinate v = 0), four
// channels per pixel.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/rect.h"
#include "engine/render/render_texture.h"

namespace tt {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int batchedItems = 0;  // draw items merged into another item's draw call
    int clears = 0;
};

struct ClearRequest {
    bool color = true;
    Color colorValue = colors::BLACK;
    bool stencil = true;
    int stencilValue = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // False for the null device: nothing is drawn and read-back returns zeros.
    virtual bool drawsPixels() const = 0;
    // The graphics device's name as the driver reports it; "null" for the null device.
    virtual std::string deviceName() const { return "null"; }

    // Size of the default framebuffer in pixels (the window's drawable size).
    virtual void BeginFrame(glm::ivec2 backbufferSize) = 0;
    virtual glm::ivec2 backbufferSize() const = 0;

    // Null target = the backbuffer. Setting a target also sets the viewport to all of it.
    virtual void SetRenderTarget(const RenderTexture* target) = 0;
    virtual const RenderTexture* renderTarget() const = 0;
    virtual void SetViewport(const RectInt& viewport) = 0;

    virtual void Clear(const ClearRequest& request) = 0;

    // Draws `item` (its mesh, material, overrides and model matrix) with the given view-projection.
    virtual void Draw(const DrawItem& item, const glm::mat4& viewProjection) = 0;

    virtual std::vector<std::uint8_t> ReadPixels(const RenderTexture* source, const RectInt& region) = 0;
    virtual std::vector<float> ReadPixelsFloat(const RenderTexture* source, const RectInt& region) = 0;

    // Frees whatever the device holds for a resource id (called from resource destructors).
    virtual void ReleaseResource(std::uint64_t id) = 0;

    FrameStats& stats() { return stats_; }
    void ResetStats() { stats_ = {}; }

private:
    FrameStats stats_;
};

}  // namespace tt
