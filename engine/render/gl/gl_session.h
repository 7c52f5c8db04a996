#pragma once
// One GL ES session: a window (or SDL's offscreen surface) with its context, and the GL device on it,
// which the session installs as the Graphics device while it lives. It ends in the order GL needs:
// the device's GPU objects, then the context, the window and SDL's video. The app, the previews, the
// render tests and the benchmarks all draw through one of these.
//
//   std::string error;
//   auto gl = tt::GlSession::Offscreen({64, 64}, error);
//   if (!gl) GTEST_SKIP() << error;
//   tt::RenderPipeline::RenderFrame(gl->device(), {64, 64});
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/gl/gl_render_device.h"
#include "engine/render/gl/gl_window.h"

namespace tt {

class GlSession {
public:
    // Null, with `error` filled, when SDL, the window or the context cannot be made.
    static std::unique_ptr<GlSession> Create(const GlWindowOptions& options, std::string& error);
    // A headless session of `size` pixels (the size only matters for drawing to the backbuffer).
    static std::unique_ptr<GlSession> Offscreen(glm::ivec2 size, std::string& error);
    ~GlSession();
    GlSession(const GlSession&) = delete;
    GlSession& operator=(const GlSession&) = delete;

    GlWindow& window() { return *window_; }
    GlRenderDevice& device() { return *device_; }
    // Makes this session's device the Graphics device again (after a test switched to another).
    void Install();

private:
    GlSession() = default;

    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<GlRenderDevice> device_;
};

}  // namespace tt
