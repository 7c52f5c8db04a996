// Coloring mode without its screens on the null device: two small pictures in a temporary content
// folder, a temporary data folder, the store, loader and controller as the game builds them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log_capture.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/null_render_device.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/png_codec.h"
#include "engine/storage/storage_paths.h"
#include "game/analytics/tracker.h"
#include "game/coloring/fill_bake_job.h"
#include "game/coloring/mode/coloring_mode.h"
#include "game/coloring/region_params.h"
#include "game/core/events.h"
#include "tests/game/coloring/test_pictures.h"
#include "tests/support/scratch_folder.h"

namespace coloring_test {

namespace fs = std::filesystem;

// Prepares a fresh world for each coloring test and offers short calls to drive and inspect it.
// SetUp points the content and data folders into the scratch folder, writes level 1 with its
// region list and level 2 without one, and installs the null device. A test then calls Build,
// which creates the controller, and goes on with Open, Fill and Tick, which post events or run
// frames. The reading helpers look at the saved data, the mask texture, the log and the analytics
// file; those that use the controller or the data instance need Build first.
inline tt::Image ImageOf(const game::RgbaPicture& picture) {  // rows bottom-up to top-down
    tt::Image image{picture.width, picture.height, std::vector<std::uint8_t>(picture.rgba.size())};
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    // With height 8, output row 0 is copied from source row 7.
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.rgba.data() + (picture.height - 1 - y) * row, row, image.rgba.data() + y * row);
    return image;
}

class ColoringFlow : public ::testing::Test {
protected:
    // Three regions side by side: red, blue and green in the finished picture.
    static inline const std::vector<std::string> LINE_ART = std::vector<std::string>(8, "...#...#...");
    // The line columns x = 3 and 7 have the colour of the region on their left; the regions are x
    // 0 to 2, 4 to 6 and 8 to 10.
    static inline const std::vector<std::string> FINISHED = std::vector<std::string>(8, "rrrrbbbbggg");

    void SetUp() override {
        root = scratch_.path();
        tt::SetDataDir(root / "data");
        tt::SetContentRoot((root / "content").string());
        WritePicture(1, true);
        WritePicture(2, false);
        tt::Graphics::SetDevice(&device);
        tt::Screen::SetSize(540, 960);
        tt::Input::Reset();
        game::Tracker::SetReady(true);
    }
    void TearDown() override {
        // Nothing may still be on its way to the folder about to go.
        if (game::DataController::IsInstanceExisting()) Data().FlushSave(), Data().WaitForWrites();
        game::Tracker::SetReady(false);
        tt::Input::Reset();
        tt::Graphics::SetDevice(nullptr);
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void WritePicture(int level, bool withRegionList) {
        const fs::path folder = root / "content" / "ZaverUdod" / "Vehicle";
        const auto lineArt = LineArtFromRows(LINE_ART);
        // Level 1 becomes Level0001_1.png for the line art, Level0001.png for the finished picture
        // and Level0001.json for the region list.
        char name[32];
        std::snprintf(name, sizeof name, "Level%04d", level);
        ASSERT_TRUE(tt::SavePng(folder / (std::string(name) + "_1.png"), ImageOf(lineArt)));
        ASSERT_TRUE(tt::SavePng(folder / (std::string(name) + ".png"), ImageOf(FinishedFromRows(FINISHED))));
        if (withRegionList) {
            ASSERT_TRUE(tt::WriteTextFileAtomic(folder / (std::string(name) + ".json"),
                                                game::WriteSpriteDataJson({game::BakeImageData(lineArt)})));
        }
    }

    // Builds the scene; anything the test wants on disk before start-up goes first.
    void Build() {
        tt::GameObject& cameraObject = tt::GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().SetPosition({0.0f, -0.67f, -10.0f});
        camera = cameraObject.AddComponent<tt::Camera>();
        camera->orthographicSize = 9.6f;
        controller = game::BuildColoringWorld(engine.scenes().activeScene(), *camera).Get();
        // Saves are timed by engine time, which moves with the ticks, so tests of the save
        // interval do not depend on the machine's speed. Data() dereferences the instance, so the
        // world is built first.
        Data().saveClock = [] { return tt::Time::unscaledTimeAsDouble(); };
        Tick(3);
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            tt::Input::BeginFrame();
            engine.Tick(1.0 / 60.0);
            tt::Input::EndFrame();
        }
    }
    // Adding a half rounds to the nearest frame: 0.55 s is 33 frames even if the product lands
    // just below 33.
    void TickFor(double seconds) { Tick(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Gives up after 30 frames without failing, so a test that relies on the open picture has to
    // check the state itself.
    void Open(int level) {
        game::Post(game::LoadLevelColoring{level, game::CategoryTypes::Vehicle});
        for (int i = 0; i < 30 && controller->State() != game::ColoringState::Playing; ++i) Tick();
    }
    // The colour goes first because the fill event carries only the element.
    void Fill(int element, tt::Color color) {
        game::Post(game::ChooseColor{color});
        game::Post(game::StartFillColor{element});
    }

    game::DataController& Data() { return *game::DataController::Instance(); }
    game::LevelSavedData& Record() { return *Data().gameData.levelSavedData; }
    // Reads what is on disk now, so a write still under way needs Data().WaitForWrites() first. An
    // unreadable file gives an empty string.
    std::string SaveFileText() { return tt::ReadTextFile(game::DataController::GetSavePath()).value_or(""); }
    // Fill progress of an element's region (its data pixel).
    float Shown(int element) {
        const glm::ivec2 p = game::RegionDataPixel(element);
        return controller->CurrentLevel()->ColorContainer()->maskTexture->GetPixel(p.x, p.y).a;
    }
    // Analytics events sent whose line holds `part` ("\"_quit\"").
    std::size_t AnalyticsCount(const std::string& part) const {
        const std::string text = tt::ReadTextFile(tt::DataDir() / "analytics.jsonl").value_or("");
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
    std::size_t LogCount(const std::string& part) const {
        std::size_t count = 0;
        // Adds 0 or 1 for each message, so one that holds `part` twice counts once, unlike in
        // AnalyticsCount.
        for (const std::string& text : log.texts()) count += text.find(part) != std::string::npos;
        return count;
    }

    // Members are destroyed in reverse order, so the engine goes while the log and the device
    // still exist.
    tt_test::ScratchFolder scratch_{"tt_coloring_flow"};
    fs::path root;
    tt::NullRenderDevice device;
    tt::LogCapture log;
    tt::Engine engine;
    tt::Camera* camera = nullptr;
    game::GameController* controller = nullptr;
};

}  // namespace coloring_test
