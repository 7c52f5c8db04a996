/*
 * Assembles the game scene in dependency order: BuildUi yields the screens and menu that drawing
 * mode, the gallery and the mini-games use, and BuildDrawingMode yields the level store that the
 * menus and the loading wait read. Start-up is wired last, when the store its wait asks about
 * exists.
 */
#include "game/scenes/game_scene.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/drawing/flow/drawing_mode_scene.h"
#include "game/minigames/minigames.h"
#include "game/scenes/drawing_menus_wiring.h"
#include "game/startup/game_scene_wiring.h"
#include "game/ui/gallery/gallery_screens.h"
#include "game/ui/main_menu.h"
#include "game/ui/ui_builder.h"

namespace game {

void BuildGameScene(tt::Scene& scene) {
    tt::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject.AddComponent<tt::Camera>();
    camera->backgroundColor = tt::ColorFromHex("#FFE1EE");

    tt::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<tt::Canvas>();
    scene.CreateObject("EventSystem").AddComponent<tt::EventSystem>();
    const UiRefs ui = BuildUi(scene, canvas.transform());
    DrawingLevelStore& levels = BuildDrawingMode(scene, *camera, canvas.transform(), *ui.screens);
    BuildGalleryScreens(scene, canvas.transform(), *ui.screens);
    ConnectDrawingToMenus(scene, ui, canvas.transform(), levels);
    BuildMiniGames(scene, ui.mainMenu->GraftMode->transform(), ui.mainMenu->EnglishMode->transform());
    // The predicate is kept by the LoadingController, which outlives this scene. A handle lets it
    // notice that the store is gone, and a missing or empty store counts as loaded, so the first
    // loading is not held up.
    tt::Handle<DrawingLevelStore> store(&levels);
    WireStartupIntoGameScene(scene, {.isLevelDrawGroupLoaded = [store] {
                                         // Without drawing content there is nothing to wait for.
                                         return !store || !store->HasLevels() ||
                                                store->LevelDataBase().IsLeveDrawGroupLoaded();
                                     }});
}

}  // namespace game
