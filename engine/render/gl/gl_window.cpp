/*
 * Opens an SDL window, or an offscreen one, with an OpenGL ES 3.0 context made current on the
 * calling thread. Creation reports failure through a null result and an error text, and the
 * destructor takes down whatever was made.
 */
#include "engine/render/gl/gl_window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdlib>

namespace tt {

std::unique_ptr<GlWindow> GlWindow::Create(const GlWindowOptions& options, std::string& error) {
    // SDL picks its video driver during init, so this must come first. It overrides the variable
    // for the whole process.
    if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video init failed: ") + SDL_GetError();
        return nullptr;
    }
    // Attributes apply to windows and contexts created afterwards, so they are set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    std::unique_ptr<GlWindow> window(new GlWindow);
    window->headless_ = options.headless;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.headless) flags |= SDL_WINDOW_RESIZABLE;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->window_) {
        // The SDL error is copied before the half-built window is destroyed on return, as that
        // cleanup makes further SDL calls.
        error = std::string("Cannot create the window: ") + SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string("Cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    if (!options.headless) SDL_GL_SetSwapInterval(1);
    return window;
}

// The context goes before its window, and the video subsystem last.
GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Measured in pixels, which can exceed windowSize on high-DPI screens: 800 by 600 at double scale
// gives 1600 by 1200.
glm::ivec2 GlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 GlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
    // Offscreen swaps do not wait for the renderer: without this, frames queue up in the software
    // rasteriser faster than it draws them (memory grows, and quitting waits for the backlog).
    if (headless_) glFinish();
}

}  // namespace tt
