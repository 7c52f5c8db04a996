#pragma once
// Draws a frame: every enabled camera in order of depth (each into its target texture or the screen),
// then the screen overlays (the UI canvas) on top, in order.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"

namespace tt {

class Camera;

// Something drawn over the cameras in screen space (the UI). Items are drawn with its view-projection.
class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    // Lower orders draw first.
    virtual int overlayOrder() const { return 0; }
    // Maps the overlay's coordinates to clip space for a screen of `screenSize` pixels. The default is
    // pixels with the origin at the bottom-left.
    virtual glm::mat4 OverlayViewProjection(glm::ivec2 screenSize) const;
    virtual void SubmitOverlay(DrawList& list) = 0;
};

class RenderPipeline {
public:
    static void AddOverlay(ScreenOverlay* overlay);
    static void RemoveOverlay(ScreenOverlay* overlay);

    // Renders all cameras and overlays with `device` into a backbuffer of `backbufferSize` pixels.
    // Its draws add to the device's stats, which the caller resets at the start of each frame (so that
    // immediate draws during the frame's updates count too).
    static void RenderFrame(RenderDevice& device, glm::ivec2 backbufferSize);

    // Draws one camera into its target now (snapshots of a picture into a render texture).
    static void RenderCamera(RenderDevice& device, const Camera& camera);

    // The sorted list `camera` would draw this frame (for tests and diagnostics).
    static void BuildDrawList(const Camera& camera, DrawList& list);

    // Draws a sorted list, merging runs of batchable items with the same material and texture.
    static void DrawSorted(RenderDevice& device, const DrawList& list, const glm::mat4& viewProjection);
};

}  // namespace tt
