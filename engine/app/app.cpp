/*
 * Carries one run of the game from its options to an exit code. RunApp loads the input script,
 * opens the GL session, lets the caller's setup fill a fresh engine and then loops, breaking out
 * on a quit request, the frame limit, the script's end or a script failure. The helpers feed it
 * the screen size, random seed, refresh rate and screenshot folder. The engine lives in an inner
 * scope so that it is gone before the GL session closes.
 */
#include "engine/app/app.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <random>

#include "engine/app/frame_pacer.h"
#include "engine/app/platform_events.h"
#include "engine/app/screenshot.h"
#include "engine/app/script_player.h"
#include "engine/assets/asset_loader_pump.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/gl/gl_session.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screen.h"
#include "engine/storage/storage_paths.h"

namespace tt {

namespace {
constexpr float MAX_FRAME_STEP = 1.0f / 3.0f;  // a hitch must not jump animations
// Upper bound on how long a minimised loop sleeps before it polls for events again.
constexpr Uint32 MINIMISED_WAIT_MS = 100;

// Runs before setup and again in every frame that is run, so a resize reaches Screen before the
// tick. If SDL cannot tell the DPI, the earlier value stays.
void UpdateScreen(const GlWindow& window) {
    const glm::ivec2 drawable = window.drawableSize();
    Screen::SetSize(drawable.x, drawable.y);
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window.sdlWindow());
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
}

// Without --seed every launch plays differently; the seed is logged so that any run can be repeated.
void SeedGlobalRandom(const AppOptions& options) {
    std::random_device entropy;
    // Two 32-bit draws fill the 64-bit seed. An explicit seed of 0 counts as given, since only an
    // empty optional falls back to the random one.
    const std::uint64_t seed =
        options.seed.value_or((static_cast<std::uint64_t>(entropy()) << 32) | entropy());
    Random::Global().Seed(seed);
    spdlog::info("Random seed {}", seed);
}

// Returns 0 when the rate is unknown, which FramePacer replaces with 60 Hz, a minimum gap of 0.9 /
// 60 s = 15 ms.
int RefreshRate(const GlWindow& window) {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window.sdlWindow());
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

std::filesystem::path ScreenshotFolder(const AppOptions& options) {
    return options.screenshotDir.empty() ? DataDir() / "screenshots"
                                         : std::filesystem::path(options.screenshotDir);
}
}  // namespace

int RunApp(const AppOptions& options, const SceneSetup& setup) {
    spdlog::debug("Content root {}", ContentRoot());
    spdlog::debug("Data folder {}", DataDir().string());
    std::optional<ScriptPlayer> script;
    // The script is parsed before any window opens, so a malformed one ends the run early.
    if (!options.scriptFile.empty()) {
        std::string error;
        auto parsed = InputScript::Load(options.scriptFile, error);
        if (!parsed) {
            std::fprintf(stderr, "tracetint: %s\n", error.c_str());
            return EXIT_BAD_SCRIPT;
        }
        script.emplace(std::move(*parsed));
    }

    std::string error;
    auto gl = GlSession::Create(
        {.width = options.windowSize.first, .height = options.windowSize.second, .headless = options.headless}, error);
    if (!gl) {
        std::fprintf(stderr, "tracetint: %s\n", error.c_str());
        return EXIT_STARTUP_FAILED;
    }
    // Both pointers borrow from `gl` and are valid only until gl.reset().
    GlWindow* window = &gl->window();
    GlRenderDevice* device = &gl->device();
    PlatformEvents::InstallSignalHandlers();
    // Web pages open in the desktop's browser; a headless run only logs them.
    if (!options.headless) Application::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    UpdateScreen(*window);

    int exitCode = EXIT_OK;
    {
        Engine engine;
        // A windowed run without --fixed-dt passes 0 here; a headless one passes 1/60.
        engine.SetFixedStep(options.frameStep());
        Time::SetMaximumDeltaTime(MAX_FRAME_STEP);
        SeedGlobalRandom(options);
        Input::Reset();
        InstallAssetLoaderPump(engine);
        setup(engine);

        PlatformEvents events;
        // Headless runs go as fast as they can; a window keeps to the display's pace.
        std::optional<FramePacer> pacer;
        if (!options.headless) pacer.emplace(RefreshRate(*window));
        double scriptTime = 0.0;
        std::vector<std::string> screenshots;
        for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
            events.Pump(engine, {.windowSize = window->windowSize(), .drawableSize = window->drawableSize()});
            if (events.quitRequested()) break;
            if (events.minimised() && !Device::runInBackground()) {
                // With a null event pointer SDL leaves the event queued, so the next Pump still
                // receives it.
                SDL_WaitEventTimeout(nullptr, MINIMISED_WAIT_MS);
                --frame;  // frames that do not run do not count
                continue;
            }
            UpdateScreen(*window);

            screenshots.clear();
            // Steps run in the frame that starts nearest to their time, so "at": 0.717 lands in the frame
            // at 0.7167 rather than slipping to the next one.
            const double halfFrame =
                0.5 * (options.frameStep() > 0.0 ? options.frameStep() : engine.time().unscaledDeltaTime);
            // Injected ahead of BeginFrame and Tick so that this frame can react to the steps.
            if (script) script->InjectDueSteps(scriptTime + halfFrame, screenshots);
            if (script && script->failure()) {
                std::fprintf(stderr, "tracetint: %s\n", script->failure()->c_str());
                exitCode = EXIT_BAD_SCRIPT;
                // Leaves before the tick, but OnApplicationQuit is still sent below.
                break;
            }
            SdlInputBridge::SyncTextInput();
            Input::BeginFrame();
            device->ResetStats();
            engine.Tick();
            RenderPipeline::RenderFrame(*device, window->drawableSize());
            // Must come before Swap, after which the backbuffer's contents are undefined. A failed
            // save only sets the exit code; a later script failure replaces it.
            for (const auto& name : screenshots)
                if (!SaveScreenshot(ScreenshotFolder(options) / (name + ".png")))
                    exitCode = EXIT_SCREENSHOT_FAILED;
            Input::EndFrame();
            window->Swap();
            if (frame == 0) spdlog::debug("First frame presented");  // the start-up benchmark waits for it
            if (pacer) pacer->Wait();
            // Unscaled time keeps the steps on schedule when the game changes its time scale. The
            // finish check comes last, so the final step's frame is still drawn and its
            // screenshots saved.
            scriptTime = engine.time().unscaledTime;
            if (script && script->finished()) break;
        }
        spdlog::info("Application quit");
        engine.SendApplicationQuit();
    }
    gl.reset();
    // The opener calls into SDL, so it is removed before SDL_Quit.
    Application::SetUrlOpener({});
    SDL_Quit();
    return exitCode;
}

}  // namespace tt
