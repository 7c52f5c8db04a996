#include "game/ui/ui_builder.h"

#include "engine/core/scene.h"
#include "game/ui/main_menu.h"
#include "game/ui/main_menu_builder.h"
#include "game/ui/screen_manager.h"
#include "game/ui/ui_controller.h"

namespace game {

UiRefs BuildUi(tt::Scene& scene, tt::Transform& canvas) {
    UiRefs refs;
    tt::GameObject& hubObject = scene.CreateObject("UIController");
    refs.screens = hubObject.AddComponent<ScreenManager>();
    refs.hub = hubObject.AddComponent<UIController>();
    refs.mainMenu = &BuildMainMenu(scene, canvas);
    refs.hub->screens = refs.screens;
    refs.hub->mainMenu = refs.mainMenu;

    MainMenu* menu = refs.mainMenu;
    refs.screens->RegisterScreen(ScreenId::MainMenu, {.show = [menu] { menu->Show(); },
                                                      .hide = [menu] { menu->Hide(); },
                                                      .inputGate = menu->canvasGroup});
    refs.screens->SetActiveScreen(ScreenId::MainMenu);
    return refs;
}

}  // namespace game
