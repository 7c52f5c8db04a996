/*
 * Assembles the scene's UI in dependency order: the manager and hub on one object, then the main
 * menu, then the popups on their own canvas. The popup builder receives the manager, so that has
 * to exist first. The returned pointers are plain references to what was built, for other builders
 * to use.
 */
#include "game/ui/ui_builder.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "game/ads/cool_ads_break.h"
#include "game/ui/popups_builder.h"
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
    refs.hub->showAdBreak = ShowAdBreakCurtain;

    MainMenu* menu = refs.mainMenu;
    // The lambdas hold a raw pointer, so the menu must live as long as these hooks can run. No
    // back hook is given, so Back returns false on the menu when no popup is open.
    refs.screens->RegisterScreen(ScreenId::MainMenu, {.show = [menu] { menu->Show(); },
                                                      .hide = [menu] { menu->Hide(); },
                                                      .inputGate = menu->canvasGroup});
    // Only marks the menu as active; its show hook is not run for the starting screen.
    refs.screens->SetActiveScreen(ScreenId::MainMenu);

    tt::GameObject& popupCanvas = scene.CreateObject("PopupCanvas");
    popupCanvas.AddComponent<tt::Canvas>()->sortingOrder = POPUP_CANVAS_ORDER;
    tt::Handle<UIController> hub(refs.hub);
    // The hook is looked up when a level is entered, not now, so it may be set after this function
    // returns. The handle is tested first in case the hub is gone by then.
    const PopupRefs popups = BuildPopups(scene, popupCanvas.transform(), *refs.screens, [hub](const std::string& text) {
        if (hub && hub->onChooseLevel) hub->onChooseLevel(text);
    });
    refs.settings = popups.settings;
    refs.rate = popups.rate;
    refs.doneEvent = popups.doneEvent;
    return refs;
}

}  // namespace game
