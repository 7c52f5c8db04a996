#pragma once
// Shared set-up for render tests: an engine for scene objects, and (for pixel tests) one offscreen
// GL ES context with the GL device for the whole test process.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/gl/gl_session.h"
#include "engine/render/graphics.h"
#include "engine/render/null_render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"

namespace tt::testing {

// A camera looking at the origin with `size` world units above and below, drawing into `target`.
inline Camera& MakeCamera(std::shared_ptr<RenderTexture> target, float size = 5.0f,
                          Color background = colors::BLACK) {
    GameObject& object = GameObject::Create("Camera");
    auto* camera = object.AddComponent<Camera>();
    camera->orthographicSize = size;
    camera->backgroundColor = background;
    camera->targetTexture = std::move(target);
    return *camera;
}

class NullDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Graphics::SetDevice(&device);
        Screen::SetSize(100, 100);
    }
    void TearDown() override { Graphics::SetDevice(nullptr); }

    NullRenderDevice device;
    Engine engine;
};

class GlPixelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    // The colour (0..255 per channel) at pixel (x, y) of a read-back, rows bottom-up.
    static glm::ivec4 PixelAt(const std::vector<std::uint8_t>& pixels, int width, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    RenderDevice& device() { return gl_->device(); }

    Engine engine;

private:
    static std::unique_ptr<GlSession> gl_;
};

}  // namespace tt::testing
