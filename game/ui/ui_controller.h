// The UI hub: the one listener that turns bus events into screen changes. It listens while active.
//
//   SetLevelIcon            -> the drawing panel refreshes its icon
//   Setting                 -> settings popup
//   PlayDrawingMode         -> drawing HUD (its show hides the colour and done buttons), menu hidden
//   OpenGalleryMenu         -> gallery popup
//   LoadLevelGallery        -> onLoadLevelGallery (the HUD's exit button goes back to the gallery)
//   LoadLevelColoring       -> coloring bar with the level, menu hidden
//   BackToMenuFromColoring  -> menu on the coloring tab; completion panel and share card closed
//   BackToMenuFromDrawing   -> menu on the drawing tab
//   FinishColoring          -> onFinishColoring (coloring bar hidden, completion panel and share card)
//   UpdateLevelThumnail     -> onUpdateLevelThumbnail (the coloring panel's thumbnail)
//   ShowAdBreak             -> the ad-break curtain, then the interstitial, then the caller's action
//   ShowColoringLevelList   -> menu on the coloring tab
// Screens of other parts of the game register with the ScreenManager; what the hub cannot do through
// it (fill a screen with a payload) goes through the hooks below, which their builders set.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/core/event_args.h"
#include "game/core/event_list.h"
#include "game/core/events.h"
#include "game/core/multicast_action.h"
#include "game/ui/screen_manager.h"

namespace game {

class MainMenu;

class UIController : public tt::Component {
public:
    tt::Handle<MainMenu> mainMenu;
    tt::Handle<ScreenManager> screens;

    // Set by the builders of the screens they serve; an unset hook does nothing.
    std::function<void(const LoadLevelColoring&)> onLoadLevelColoring;  // the coloring bar's Show(level)
    std::function<void()> onLoadLevelGallery;
    std::function<void()> onFinishColoring;
    std::function<void()> onUpdateLevelThumbnail;
    // The tester's level jump from the settings popup (the drawing flow's).
    std::function<void(const std::string&)> onChooseLevel;
    // Runs the ad-break curtain, then its argument; unset: no curtain, the interstitial at once.
    std::function<void(std::function<void()>)> showAdBreak;

    void OnEnable() override;
    void OnDisable() override;

    void OnNotify(EventName name, const EventArgs& p);
    // For buttons bound in a scene.
    void OnSettingClick();
    void OnOpenGallery();

private:
    void ShowMenuOnTab(int tab);
    void OnShowAdBreak(const ShowAdBreak& request);

    CallbackId subscription_ = 0;
    bool subscribed_ = false;
};

}  // namespace game
