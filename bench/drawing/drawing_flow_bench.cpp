// The drawing flow in the real game scene on the null render device (the engine's own work only):
//   - main-thread CPU per frame while a finger scribbles in a real level's area (update + draw
//     submission), as percentiles over every frame;
//   - loading the next level: teardown of the finished level and the build of the next one from the
//     window, as main-thread CPU of the frames it takes.
// Usage: drawing_flow_bench [CONTENT_DIR] [LEVELS]   (default: the build's content, 8 levels)
//
// Instructions per scribbling frame (600 frames a level) under callgrind:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*ScribbleFrame*'
//     build/bin/drawing_flow_bench build/content 1      (one command line; then Ir total / 600)
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/asset_loader_pump.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/null_render_device.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screen.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/storage_paths.h"
#include "game/core/events.h"
#include "game/core/user_data.h"
#include "game/drawing/flow/script.h"
#include "game/scenes/game_scene.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
const glm::ivec2 SCREEN{1080, 1920};
constexpr std::int64_t FINGER = 7;
constexpr int SCRIBBLE_FRAMES = 600;

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Runner {
    tt::Engine& engine;
    tt::NullRenderDevice& device;
    double Frame() {
        const double start = ThreadMs();
        tt::Input::BeginFrame();
        engine.Tick(FRAME);
        tt::RenderPipeline::RenderFrame(device, SCREEN);
        tt::Input::EndFrame();
        return ThreadMs() - start;
    }
};

// Its own function so that callgrind can collect exactly these frames.
[[gnu::noinline]] double ScribbleFrame(Runner& run, glm::vec2 at) {
    tt::Input::InjectTouchMove(FINGER, at);
    return run.Frame();
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(std::ceil(p * values.size())) - 1);
    return values[index];
}

}  // namespace

int main(int argc, char** argv) {
    const std::string content = argc > 1 ? argv[1] : std::string(TT_BINARY_DIR) + "/content";
    const int levels = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;
    const auto data = std::filesystem::temp_directory_path() / ("drawing_flow_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    tt::SetContentRoot(content);
    tt::PlayerPrefs::UseFile(data / tt::PREFS_FILE_NAME);
    game::UserData::Load(true);
    game::UserData::Current().level = 1;
    tt::NullRenderDevice device;
    tt::Graphics::SetDevice(&device);
    tt::Screen::SetSize(SCREEN.x, SCREEN.y);
    tt::Input::Reset();

    std::vector<double> scribble, loads;
    {
        tt::Engine engine;
        tt::InstallAssetLoaderPump(engine);
        engine.scenes().Register(game::GAME_SCENE, "Game", game::BuildGameScene);
        engine.scenes().LoadScene(game::GAME_SCENE);
        Runner run{engine, device};
        auto waitFor = [&](auto done, int frames) {
            for (int i = 0; i < frames && !done(); ++i) {
                run.Frame();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            return done();
        };
        game::Script* script = nullptr;
        waitFor([&] { return (script = tt::FindObjectOfType<game::Script>()) != nullptr; }, 60);
        run.Frame();
        game::Post(game::PlayDrawingMode{});  // as the first launch's loading screen does
        waitFor([&] { return script && script->levelInstance; }, 3000);
        if (!script || !script->levelInstance) {
            std::fprintf(stderr, "drawing_flow_bench: no level was built from %s\n", content.c_str());
            return 1;
        }
        const glm::vec2 centre(SCREEN.x / 2.0f, SCREEN.y / 2.0f);
        for (int level = 0; level < levels; ++level) {
            // Trace every outline with a held finger.
            tt::Input::InjectTouchDown(FINGER, centre);
            bool down = true;
            waitFor([&] {
                const bool done = script->currentMasterOutline && script->currentMasterOutline->outline.IsCompleted();
                if ((done || !script->canDraw) && down) {
                    tt::Input::InjectTouchUp(FINGER, centre);
                    down = false;
                } else if (!done && script->canDraw && !down) {
                    tt::Input::InjectTouchDown(FINGER, centre);
                    down = true;
                }
                return script->drawMode == game::DrawMode::Color;
            }, 20000);
            if (down) tt::Input::InjectTouchUp(FINGER, centre);
            // Scribble in the first area: circles around the middle, every frame measured.
            waitFor([&] { return script->playUIController->IsChoosingColor(); }, 600);
            run.Frame();
            script->playUIController->ChooseColor(0);
            waitFor([&] { return script->canDraw; }, 120);
            tt::Input::InjectTouchDown(FINGER, centre);
            run.Frame();
            for (int i = 0; i < SCRIBBLE_FRAMES; ++i) {
                const float angle = static_cast<float>(i) * 0.2f;
                scribble.push_back(
                    ScribbleFrame(run, centre + glm::vec2(std::cos(angle), std::sin(angle * 0.7f)) * 60.0f));
            }
            tt::Input::InjectTouchUp(FINGER, centre);
            run.Frame();
            // The next level: teardown now, the build in a following frame once the window's front is there.
            const game::LevelController* finished = script->levelInstance.Get();
            waitFor([&] { return !script->levelStore->LevelDataBase().Window().empty() &&
                                 script->levelStore->LevelDataBase().Window().size() >= 2; }, 3000);
            double load = 0.0;
            const double start = ThreadMs();
            script->NextLevel();
            load += ThreadMs() - start;
            for (int i = 0; i < 10 && (!script->levelInstance || script->levelInstance.Get() == finished); ++i)
                load += run.Frame();
            loads.push_back(load);
        }
    }
    tt::Graphics::SetDevice(nullptr);
    std::filesystem::remove_all(data);
    std::printf("scribbling, main-thread CPU per frame over %zu frames: p50 %.3f ms, p99 %.3f ms, max %.3f ms\n",
                scribble.size(), Percentile(scribble, 0.5), Percentile(scribble, 0.99), Percentile(scribble, 1.0));
    std::printf("next level (teardown + build), main-thread CPU over %zu loads: p50 %.3f ms, max %.3f ms\n",
                loads.size(), Percentile(loads, 0.5), Percentile(loads, 1.0));
    return 0;
}
