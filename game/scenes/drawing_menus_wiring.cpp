/*
 * Connects the drawing game to the menus by adding the skip button to the drawing HUD and
 * installing two callbacks, one that supplies the level icon and one that passes a chosen level on
 * to Script.
 */
#include "game/scenes/drawing_menus_wiring.h"

#include <memory>

#include "engine/core/scene.h"
#include "game/drawing/flow/drawing_level_store.h"
#include "game/drawing/flow/script.h"
#include "game/drawing/sprite_library.h"
#include "game/startup/skip_level.h"
#include "game/ui/drawing_hud/drawing_hud_names.h"
#include "game/ui/main_menu.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_controller.h"

namespace game {

void ConnectDrawingToMenus(tt::Scene& scene, const UiRefs& ui, tt::Transform& canvas, DrawingLevelStore& store) {
    // If either HUD object is not found, no skip button is built and the rest is still connected.
    if (tt::Transform* hud = canvas.Find(DrawingHudNames::ROOT))
        if (tt::Transform* top = hud->Find(DrawingHudNames::PLAY_TOP)) BuildSkipButton(scene, *top);

    tt::Handle<DrawingLevelStore> levels(&store);
    // The callback shares ownership, so the library outlives this function and serves every later
    // icon request.
    auto icons = std::make_shared<SpriteLibrary>();
    ui.mainMenu->GetDrawingPanel()->levelIconSource = [levels, icons]() -> std::shared_ptr<tt::Sprite> {
        if (!levels) return nullptr;
        const std::string icon = levels->LevelDataBase().GetLevelIcon();
        return icon.empty() ? nullptr : icons->Get(icon);
    };

    // Looked up once, so Script must already be in the scene. Without it, choosing a level does
    // nothing.
    tt::Handle<Script> script(scene.FindObjectOfType<Script>(true));
    ui.hub->onChooseLevel = [script](const std::string& text) {
        if (script) script->ChooseLevel(text);
    };
}

}  // namespace game
