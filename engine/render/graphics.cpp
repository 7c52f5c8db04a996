/*
 * Holds one process-wide state, made of the installed device, a built-in null device and the
 * active target, and sends clears, draws and read-back through it. Calls reach the device through
 * device(), so they still work before one is installed. Clears and draws bind the active target
 * first, while read-back names its source directly and leaves the active target alone. The scoped
 * helper swaps the active target and later puts the old one back.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/render/null_render_device.h"

namespace tt {

namespace {
struct GraphicsState {
    NullRenderDevice nullDevice;
    RenderDevice* device = nullptr;
    std::shared_ptr<RenderTexture> target;
};
// Never destroyed: textures and meshes held by other statics may be released during teardown.
GraphicsState& State() {
    static GraphicsState* state = new GraphicsState;
    return *state;
}

// The rectangle always starts at (0,0); a null texture means the backbuffer, whose size comes from
// the device.
RectInt WholeOf(const RenderTexture* texture, RenderDevice& device) {
    if (texture) return {0, 0, texture->width(), texture->height()};
    const glm::ivec2 size = device.backbufferSize();
    return {0, 0, size.x, size.y};
}
}  // namespace

// The active target is dropped with the old device, so drawing on the new one starts at the
// backbuffer.
void Graphics::SetDevice(RenderDevice* device) {
    State().device = device;
    State().target.reset();
}

RenderDevice& Graphics::device() {
    auto& state = State();
    return state.device ? *state.device : state.nullDevice;
}

void Graphics::SetActiveRenderTarget(std::shared_ptr<RenderTexture> target) {
    State().target = std::move(target);
    device().SetRenderTarget(State().target.get());
}

const std::shared_ptr<RenderTexture>& Graphics::activeRenderTarget() {
    return State().target;
}

void Graphics::ClearRenderTarget(Color color, bool clearStencil) {
    // Bound again on each clear and draw, because code holding the device can change its target
    // without updating the state here.
    device().SetRenderTarget(State().target.get());
    device().Clear({.color = true, .colorValue = color, .stencil = clearStencil, .stencilValue = 0});
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Material& material, const glm::mat4& model,
                           const glm::mat4& viewProjection) {
    device().SetRenderTarget(State().target.get());
    DrawItem item;
    item.mesh = &mesh;
    item.material = &material;
    item.model = model;
    device().Draw(item, viewProjection);
}

std::vector<std::uint8_t> Graphics::ReadPixels(const RenderTexture* source) {
    return device().ReadPixels(source, WholeOf(source, device()));
}

std::vector<float> Graphics::ReadPixelsFloat(const RenderTexture* source) {
    return device().ReadPixelsFloat(source, WholeOf(source, device()));
}

Image Graphics::ReadImage(const RenderTexture* source) {
    const RectInt whole = WholeOf(source, device());
    const std::vector<std::uint8_t> bottomUp = device().ReadPixels(source, whole);
    Image image;
    image.width = whole.width;
    image.height = whole.height;
    image.rgba.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(whole.width) * 4;
    // Device rows run bottom-up, so they are copied in reverse: with height 3, output row 0 comes
    // from source row 2.
    for (int y = 0; y < whole.height; ++y)
        std::copy_n(bottomUp.begin() + row * (whole.height - 1 - y), row, image.rgba.begin() + row * y);
    return image;
}

void Graphics::ReleaseResource(std::uint64_t id) {
    // Without an installed device there is nothing to free, as the null device ignores releases.
    if (State().device) State().device->ReleaseResource(id);
}

// The old target is saved before the body replaces it, and shared ownership keeps it alive. Nested
// scopes must end in reverse order to restore correctly.
ScopedRenderTarget::ScopedRenderTarget(std::shared_ptr<RenderTexture> target)
    : previous_(Graphics::activeRenderTarget()) {
    Graphics::SetActiveRenderTarget(std::move(target));
}

ScopedRenderTarget::~ScopedRenderTarget() {
    Graphics::SetActiveRenderTarget(std::move(previous_));
}

}  // namespace tt
