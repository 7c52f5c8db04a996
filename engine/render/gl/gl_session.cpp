/*
 * Builds a window with its GL context, creates the device on it and installs that device globally,
 * undoing this in reverse on destruction.
 */
#include "engine/render/gl/gl_session.h"

#include "engine/render/graphics.h"

namespace tt {

std::unique_ptr<GlSession> GlSession::Create(const GlWindowOptions& options, std::string& error) {
    auto window = GlWindow::Create(options, error);
    if (!window) return nullptr;
    std::unique_ptr<GlSession> session(new GlSession);
    session->window_ = std::move(window);
    // The device constructor calls GL, so the window's context must already be current.
    session->device_ = std::make_unique<GlRenderDevice>();
    session->Install();
    return session;
}

std::unique_ptr<GlSession> GlSession::Offscreen(glm::ivec2 size, std::string& error) {
    return Create({.width = size.x, .height = size.y, .headless = true}, error);
}

GlSession::~GlSession() {
    if (&Graphics::device() == device_.get()) Graphics::SetDevice(nullptr);
    device_.reset();  // needs the context
    window_.reset();
}

void GlSession::Install() {
    Graphics::SetDevice(device_.get());
}

}  // namespace tt
