/*
 * Fits coloring mode into the game scene by building its world and menus and then connecting them
 * through callbacks. The loading controller covers a picture as it opens, the screen manager shows
 * and hides the bar, palette and completion popup, and the hub passes on load and finish events.
 * The callbacks hold handles and test them on use, since they are kept after this function returns
 * and the objects may be gone by then.
 */
#include "game/coloring/mode/coloring_in_game_scene.h"

#include "game/coloring/mode/coloring_mode.h"
#include "game/startup/loading_controller.h"
#include "game/ui/main_menu.h"
#include "game/ui/screen_manager.h"
#include "game/ui/ui_controller.h"

namespace game {
namespace {

// A controller that no longer exists is in no state, so the test fails.
bool ControllerIn(const tt::Handle<GameController>& controller, ColoringState state) {
    return controller && controller->State() == state;
}

}  // namespace

void BuildColoringIntoGameScene(tt::Scene& scene, tt::Camera& mainCamera, tt::Transform& canvas,
                                const UiRefs& ui) {
    // The world is built first because it makes sure a DataController exists, and its config is
    // read below.
    tt::Handle<GameController> controller = BuildColoringWorld(scene, mainCamera);
    MenuPage* page = ui.mainMenu ? ui.mainMenu->GetColoringPanel() : nullptr;
    // Without a main menu or a coloring page the list gets a null parent.
    const ColoringMenus menus = BuildColoringMenus(scene, canvas,
                                                   {.confettiParent = &mainCamera.transform(),
                                                    .listParent = page ? &page->transform() : nullptr,
                                                    .standalone = false});
    controller->playLoadingLevelColoring = [](float seconds) {
        // Looked up at each call, not captured now: with no loading controller at that moment the
        // picture simply opens without a curtain.
        if (LoadingController::IsInstanceExisting())
            LoadingController::Instance()->PlayLoadingLevelColoring(seconds);
    };
    controller->completeLoadingLevel = [](float seconds) {
        if (LoadingController::IsInstanceExisting())
            LoadingController::Instance()->CompleteLoadingLevel(seconds);
    };
    // The home button waits for this time plus 0.5 s, so the configured value replaces the panel's
    // default of 1 s.
    menus.completePanel->fillTimeEndGame = DataController::Instance()->config.fillTimeEndGame;

    const tt::Handle<ColoringIngameUI> bar = menus.ingameUI;
    const tt::Handle<ColorPallete> palette = menus.palette;
    const tt::Handle<CompleteColoringPanel> complete = menus.completePanel;
    if (ui.screens) {
        // Showing the screen brings up the palette only. The bar needs a level number, which
        // arrives with the load event handled further down.
        ui.screens->RegisterScreen(ScreenId::Coloring, {.show =
                                                            [palette] {
                                                                if (palette) palette->SetVisible(true);
                                                            },
                                                        .hide =
                                                            [bar, palette] {
                                                                // Bar and palette go together, so neither stays over
                                                                // the next screen.
                                                                if (bar) bar->Hide();
                                                                if (palette) palette->SetVisible(false);
                                                            },
                                                        .back =
                                                            [bar] {
                                                                if (bar) bar->BackToMenu();
                                                            }});
        ui.screens->RegisterPopup(PopupId::ColoringComplete, {.show =
                                                                  [complete] {
                                                                      if (complete) complete->Show();
                                                                  },
                                                              // Back closes it: that is leaving the
                                                              // picture, as home is (once).
                                                              .close =
                                                                  [complete] {
                                                                      if (!complete) return true;
                                                                      // Leaving comes before hiding. After a press on home
                                                                      // this call does nothing, because the panel ignores
                                                                      // presses after the first, so the event is not
                                                                      // posted twice.
                                                                      complete->OnHomeBtnClick();
                                                                      complete->Hide();
                                                                      return true;
                                                                  },
                                                              .modal = false});
    }
    if (ui.hub) {
        // The hub may hear an event before or after the controller: each test holds either way.
        // A picture is opening (or about to), so the bar shows its level.
        ui.hub->onLoadLevelColoring = [bar, controller](const LoadLevelColoring& e) {
            // Idle means the controller has yet to hear the event, Loading that it has already
            // accepted it. In any other state a picture is still open and the bar keeps its level.
            if (bar && (ControllerIn(controller, ColoringState::Idle) ||
                        ControllerIn(controller, ColoringState::Loading)))
                bar->Show(e.level);
        };
        // With no screen manager this handle is empty and finishing only hides the bar and
        // palette.
        tt::Handle<ScreenManager> screens(ui.screens);
        ui.hub->onFinishColoring = [bar, palette, screens, controller] {
            // Playing is the state before the controller hears the event and Finished the one
            // after; a finish in any other state is ignored.
            if (!ControllerIn(controller, ColoringState::Playing) &&
                !ControllerIn(controller, ColoringState::Finished))
                return;
            if (bar) bar->Hide();
            if (palette) palette->SetVisible(false);
            // Opened through the manager, the popup runs the show callback registered above and
            // can be closed by back.
            if (screens) screens->OpenPopup(PopupId::ColoringComplete);
        };
    }
}

}  // namespace game
