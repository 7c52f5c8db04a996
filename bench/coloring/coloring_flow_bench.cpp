// Coloring flow costs on the main thread, on the null device: a tap that fills (tap -> region ->
// fill -> parameter upload), writing the save file of a well-used game, and encoding a snapshot PNG
// with the fast setting beside libpng's defaults. Picture 1 of the built content is used for the tap.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/null_render_device.h"
#include "engine/render/screen.h"
#include "engine/storage/png_codec.h"
#include "engine/storage/storage_paths.h"
#include "game/coloring/flow/save_file_json.h"
#include "game/coloring/flow/touch_to_fill.h"
#include "game/coloring/mode/coloring_mode.h"
#include "game/core/events.h"

namespace {

namespace fs = std::filesystem;

// The data folder of one run, removed once the world that writes into it is gone (the save writer
// finishes its last write when the world is destroyed).
struct TempDataDir {
    TempDataDir() : path(fs::temp_directory_path() / ("tt_coloring_flow_bench_" + std::to_string(getpid()))) {
        tt::SetDataDir(path);
    }
    ~TempDataDir() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

struct OpenPicture {
    OpenPicture() {
        tt::Graphics::SetDevice(&device);
        tt::Screen::SetSize(540, 960);
        tt::SetContentRoot(std::string(TT_BINARY_DIR) + "/content");
        tt::GameObject& cameraObject = tt::GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().SetPosition({0.0f, -0.67f, -10.0f});
        camera = cameraObject.AddComponent<tt::Camera>();
        camera->orthographicSize = 9.6f;
        controller = game::BuildColoringWorld(engine.scenes().activeScene(), *camera).Get();
        for (int i = 0; i < 3; ++i) engine.Tick(1.0 / 60);
        game::Post(game::LoadLevelColoring{1, game::CategoryTypes::Vehicle});
        for (int i = 0; i < 30 && controller->State() != game::ColoringState::Playing; ++i)
            engine.Tick(1.0 / 60);
    }
    ~OpenPicture() { tt::Graphics::SetDevice(nullptr); }
    TempDataDir dataDir;
    tt::NullRenderDevice device;
    tt::Engine engine;
    tt::Camera* camera = nullptr;
    game::GameController* controller = nullptr;
};

void BM_TapFill(benchmark::State& state) {
    OpenPicture picture;
    auto* touch = picture.controller->CurrentLevel()->GetComponent<game::TouchToFill>();
    const glm::vec2 tap =
        glm::vec2(picture.camera->WorldToScreenPoint({0.0f, 0.6f, 0.0f}));  // the car's window
    // Red and blue take turns, so no tap asks for the colour the tap before it used.
    const tt::Color colors[] = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    int i = 0;
    for (auto _ : state) {
        game::Post(game::ChooseColor{colors[i++ % 2]});
        touch->CheckTouch(tap);
        // No engine tick runs inside the loop, so the upload is called here to be part of the
        // measured time.
        picture.controller->CurrentLevel()->ColorContainer()->ApplyParameters();
    }
    // A total over the whole run, not a figure per iteration.
    state.counters["steps"] = static_cast<double>(picture.controller->Data()->gameData.stepCount);
}
BENCHMARK(BM_TapFill)->Unit(benchmark::kMicrosecond);

void BM_SaveFileWrite(benchmark::State& state) {
    OpenPicture picture;
    game::DataController& data = *picture.controller->Data();
    for (int level = 1; level <= 24; ++level) {
        game::LevelSavedData& record = data.GetLevelData(game::CategoryTypes::Vehicle, level);
        // Gives 24 levels of 100 filled elements, 2400 in all. The record is held by reference, so
        // the fills land in the data that is saved below.
        for (int element = 0; element < 100; ++element) record.FilledColor(element, {0.2f, 0.4f, 0.6f, 1.0f});
    }
    // The main thread only serialises; the writer thread writes and syncs. Both are timed here.
    const bool mainThreadOnly = state.range(0) == 1;
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping the serialised result, which nothing else
        // uses.
        if (mainThreadOnly)
            benchmark::DoNotOptimize(game::WriteSaveFile(data.savedData));
        else
            data.SaveData();
    }
    state.SetLabel(mainThreadOnly ? "main thread (serialise)"
                                  : "whole write (serialise, write, fsync, rename)");
}
BENCHMARK(BM_SaveFileWrite)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

tt::Image Snapshot() {
    auto finished = tt::LoadPng(std::string(TT_BINARY_DIR) + "/content/ZaverUdod/Vehicle/Level0001.png");
    tt::Image image{512, 512, std::vector<std::uint8_t>(512 * 512 * 4)};
    // Halves the picture by taking every second pixel of every second row. The source row length
    // is fixed at 1024 pixels: x 3, y 5 reads pixel 10 * 1024 + 6 = 10246. Alpha is set to 255, so
    // the image is opaque whatever the source holds.
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            for (int c = 0; c < 4; ++c)
                image.rgba[(y * 512 + x) * 4 + c] =
                    c == 3 ? 255 : finished->rgba[((y * 2) * 1024 + x * 2) * 4 + c];
    return image;
}

void BM_SnapshotEncode(benchmark::State& state) {
    const tt::Image image = Snapshot();
    std::size_t bytes = 0;
    const auto compression = state.range(0) == 1 ? tt::PngCompression::Fast : tt::PngCompression::Small;
    // The encoded buffer is a temporary, so freeing it is timed too; only the size outlives the
    // loop.
    for (auto _ : state) bytes = tt::EncodePng(image, nullptr, compression)->size();
    state.SetLabel(state.range(0) == 1 ? "Fast (snapshots)" : "Small (libpng level 6)");
    state.counters["bytes"] = static_cast<double>(bytes);
    // Counts the raw pixels, 1048576 bytes per iteration, so the reported speed is that of the
    // input and can be compared between the two settings.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * image.rgba.size());
}
BENCHMARK(BM_SnapshotEncode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
