// The drawing world as the game scene wires it (camera, HUD, level store, controller) over small
// hand-made level files in a scratch content folder, with a frame pump. Shared by the tests of the
// drawing controller and of the gallery pictures it plays.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset_loader_pump.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/storage_paths.h"
#include "engine/ui/canvas.h"
#include "game/core/user_data.h"
#include "game/drawing/flow/script.h"
#include "game/ui/drawing_hud/drawing_hud_build.h"
#include "tests/support/scratch_folder.h"

namespace game {

class DrawingWorldTest : public ::testing::Test {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;  // path under the content root, text

    explicit DrawingWorldTest(std::string_view scratchName) : scratch_(scratchName) {}

    // Writes the content files and points content, prefs and a fresh profile at the scratch folder.
    void UseContent(const Files& files) {
        root = scratch_.path();
        for (const auto& [path, text] : files) {
            std::filesystem::create_directories((root / path).parent_path());
            std::ofstream(root / path) << text;
        }
        tt::SetContentRoot(root);
        tt::PlayerPrefs::UseFile(root / tt::PREFS_FILE_NAME);
        UserData::Load(true);
        tt::Screen::SetSize(1080, 1920);
        tt::Input::Reset();
        tt::InstallAssetLoaderPump(engine);
    }
    void TearDown() override { tt::Input::Reset(); }

    // Camera, HUD, level store over `catalogue` and the drawing controller, as the game scene has them.
    Script& BuildWorld(LevelCatalogue catalogue, bool withPen = true) {
        tt::Scene& scene = engine.scenes().activeScene();
        tt::GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = cameraObject.AddComponent<tt::Camera>();
        auto* motion = cameraObject.AddComponent<CameraMotion>();
        motion->camera = camera;
        tt::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<tt::RectTransform>();
        canvas.AddComponent<tt::Canvas>();
        hud = &BuildDrawingHud(scene, canvas.transform(), [](const std::string&) { return nullptr; });
        auto* store = scene.CreateObject("Store").AddComponent<DrawingLevelStore>();
        store->SetCatalogue(std::move(catalogue));
        auto* script = scene.CreateObject("DrawingController").AddComponent<Script>();
        script->materials = std::make_shared<DrawingMaterials>(DrawingMaterials::Create());
        script->sprites = std::make_shared<SpriteLibrary>();
        script->mainCamera = camera;
        script->cameraMotion = motion;
        script->playUIController = hud;
        script->levelStore = store;
        if (withPen) script->pencilPrefabs.push_back(PenSkinData{.idPen = "normal"});
        return *script;
    }

    void Frame(float dt = 1.0f / 60.0f) {
        tt::Input::BeginFrame();
        engine.Tick(dt);
        tt::Input::EndFrame();
    }
    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) Frame();
    }

    tt_test::ScratchFolder scratch_;
    std::filesystem::path root;
    tt::Engine engine;
    tt::Camera* camera = nullptr;
    PlayUIController* hud = nullptr;
};

}  // namespace game
