/*
 * Renders a frame by running the active cameras from low to high depth and then the overlays. Each
 * of them goes through the same steps: fill the shared draw list, sort it, and pass it to one
 * shared sprite batcher with a view-projection. The list and the batcher are function-local
 * statics reused between frames, so the list has to be cleared before each filling.
 */
#include "engine/render/render_pipeline.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_batcher.h"

namespace tt {

namespace {
// Holds plain pointers without owning them, so an overlay has to be removed before it is
// destroyed.
std::vector<ScreenOverlay*>& Overlays() {
    static std::vector<ScreenOverlay*> overlays;
    return overlays;
}

// Reused every frame, so it keeps its capacity.
DrawList& FrameList() {
    static DrawList list;
    return list;
}

SpriteBatcher& Batcher() {
    static SpriteBatcher batcher;
    return batcher;
}

// This frame's cameras and overlays in drawing order; reused like the draw list.
template <class T>
std::vector<T*>& FrameOrder() {
    static std::vector<T*> order;
    return order;
}
}  // namespace

// Maps x = 0 to clip -1 and x = width to +1: on a screen 1080 pixels wide, x = 540 lands at 0.
glm::mat4 ScreenOverlay::OverlayViewProjection(glm::ivec2 screenSize) const {
    return glm::ortho(0.0f, static_cast<float>(screenSize.x), 0.0f, static_cast<float>(screenSize.y),
                      -1000.0f, 1000.0f);
}

void RenderPipeline::AddOverlay(ScreenOverlay* overlay) {
    auto& overlays = Overlays();
    if (std::find(overlays.begin(), overlays.end(), overlay) == overlays.end()) overlays.push_back(overlay);
}

void RenderPipeline::RemoveOverlay(ScreenOverlay* overlay) {
    auto& overlays = Overlays();
    overlays.erase(std::remove(overlays.begin(), overlays.end(), overlay), overlays.end());
}

// Loops over the registry's live vector, so Submit must not enable or disable renderers while it
// runs.
void RenderPipeline::BuildDrawList(const Camera& camera, DrawList& list) {
    list.Clear();
    for (Renderer* renderer : RenderRegistry::renderers())
        if (renderer->isActiveAndEnabled() && camera.Sees(renderer->gameObject().layer))
            renderer->Submit(list);
    list.Sort();
}

void RenderPipeline::DrawSorted(RenderDevice& device, const DrawList& list, const glm::mat4& viewProjection) {
    Batcher().Draw(device, list, viewProjection);
}

void RenderPipeline::RenderCamera(RenderDevice& device, const Camera& camera) {
    device.SetRenderTarget(camera.targetTexture.get());
    // With other clear flags the target keeps its contents, and this camera draws over what is
    // already there.
    if (camera.clearFlags == CameraClearFlags::SolidColor)
        device.Clear(
            {.color = true, .colorValue = camera.backgroundColor, .stencil = true, .stencilValue = 0});
    DrawList& list = FrameList();
    BuildDrawList(camera, list);
    DrawSorted(device, list, camera.viewProjectionMatrix());
}

void RenderPipeline::RenderFrame(RenderDevice& device, glm::ivec2 backbufferSize) {
    device.BeginFrame(backbufferSize);

    std::vector<Camera*>& cameras = FrameOrder<Camera>();
    cameras.clear();
    for (Camera* camera : RenderRegistry::cameras())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    // The stable sort keeps cameras of equal depth in the order they were enabled: A, B, C with
    // depths 1, 0, 1 draw as B, A, C.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    for (Camera* camera : cameras) RenderCamera(device, *camera);

    // The last camera may have left its own texture as the target, while overlays belong on the
    // backbuffer.
    device.SetRenderTarget(nullptr);
    DrawList& list = FrameList();
    if (cameras.empty()) device.Clear({.color = true, .colorValue = colors::BLACK, .stencil = true});
    std::vector<ScreenOverlay*>& overlays = FrameOrder<ScreenOverlay>();
    // Sorting a copy leaves the registration order intact, which decides between overlays of equal
    // order.
    overlays.assign(Overlays().begin(), Overlays().end());
    std::stable_sort(overlays.begin(), overlays.end(), [](const ScreenOverlay* a, const ScreenOverlay* b) {
        return a->overlayOrder() < b->overlayOrder();
    });
    for (ScreenOverlay* overlay : overlays) {
        list.Clear();
        overlay->SubmitOverlay(list);
        list.Sort();
        DrawSorted(device, list, overlay->OverlayViewProjection(backbufferSize));
    }
}

}  // namespace tt
