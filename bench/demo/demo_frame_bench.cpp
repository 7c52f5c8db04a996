// Frame cost of the demo scene: CPU time per frame with and without the crayon painting, on the
// offscreen GL device (including waiting for the rasteriser) and on the null device (the engine's own
// work only), plus draw calls per frame. Painting / idle is the ratio to watch.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/gl/gl_session.h"
#include "engine/render/graphics.h"
#include "engine/render/null_render_device.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screen.h"
#include "game/scenes/demo_scene.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
const glm::ivec2 SCREEN{540, 960};

// One session for every run: making a context per benchmark is slow on llvmpipe.
tt::GlSession* Gl() {
    static std::unique_ptr<tt::GlSession> session = [] {
        std::string error;
        return tt::GlSession::Offscreen(SCREEN, error);
    }();
    return session.get();
}

void RunDemoFrames(benchmark::State& state, tt::RenderDevice& device, bool painting, tt::GlWindow* window) {
    tt::Graphics::SetDevice(&device);
    tt::Screen::SetSize(SCREEN.x, SCREEN.y);
    tt::Input::Reset();
    {
        tt::Engine engine;
        engine.scenes().Register(0, "Demo", game::demo::BuildDemoScene);
        engine.scenes().LoadScene(0);
        engine.Tick(FRAME);

        constexpr std::int64_t FINGER = 7;
        const glm::vec2 centre(270.0f, 490.0f);  // the paint card, in screen pixels
        if (painting) tt::Input::InjectTouchDown(FINGER, centre);
        double angle = 0.0;
        double drawCalls = 0.0;
        for (auto _ : state) {
            if (painting) {
                angle += 0.15;
                tt::Input::InjectTouchMove(
                    FINGER, centre + glm::vec2(std::cos(angle) * 150.0, std::sin(angle) * 120.0));
            }
            tt::Input::BeginFrame();
            device.ResetStats();
            engine.Tick(FRAME);
            tt::RenderPipeline::RenderFrame(device, SCREEN);
            tt::Input::EndFrame();
            if (window) window->Swap();
            drawCalls += device.stats().drawCalls;
        }
        state.counters["draw_calls_per_frame"] = drawCalls / static_cast<double>(state.iterations());
    }
    tt::Input::Reset();
    tt::Graphics::SetDevice(nullptr);
}

void BM_DemoFrameGl(benchmark::State& state) {
    tt::GlSession* gl = Gl();
    if (!gl) {
        state.SkipWithError("no offscreen GL ES context");
        return;
    }
    RunDemoFrames(state, gl->device(), state.range(0) != 0, &gl->window());
}

void BM_DemoFrameNullDevice(benchmark::State& state) {
    tt::NullRenderDevice device;
    RunDemoFrames(state, device, state.range(0) != 0, nullptr);
}

}  // namespace

// Argument: 0 = idle, 1 = painting with the crayon every frame.
BENCHMARK(BM_DemoFrameGl)->ArgName("painting")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DemoFrameNullDevice)->ArgName("painting")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
