#pragma once
// An SDL window with an OpenGL ES 3.0 context (8-bit stencil, vsync where available). Headless windows
// use SDL's offscreen driver (EGL on Mesa), with the same rendering code.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace tt {

struct GlWindowOptions {
    std::string title = "Trace & Tint";
    int width = 540;
    int height = 960;
    bool headless = false;
};

class GlWindow {
public:
    // Null and `error` filled when SDL or the context cannot be created.
    static std::unique_ptr<GlWindow> Create(const GlWindowOptions& options, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Pixels of the framebuffer (differs from the window size on high-DPI screens).
    glm::ivec2 drawableSize() const;
    // Window coordinates, as SDL reports mouse positions.
    glm::ivec2 windowSize() const;
    SDL_Window* sdlWindow() const { return window_; }
    bool headless() const { return headless_; }
    void Swap();

private:
    GlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_ = false;
};

}  // namespace tt
