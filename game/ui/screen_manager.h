// One active screen plus a stack of popups, all registered by id with their own show and hide code.
//
//   screens.RegisterScreen(ScreenId::MainMenu, {.show = [menu] { menu->Show(); }, .hide = ...,
//                                               .inputGate = menu->canvasGroup});
//   screens.RegisterPopup(PopupId::Settings, {.show = ..., .close = [popup] { return popup->Close(); },
//                                             .inputGate = popup->canvasGroup});
//   screens.ShowScreen(ScreenId::Drawing);           // hides the menu, shows the HUD
//   screens.OpenPopup(PopupId::Settings, [] { ... }); // the action runs once, when it closes
//
// Back (Escape, the Android back key) closes the top popup, or runs the active screen's own back
// action when no popup is open. While a modal popup is open every screen and popup beneath it stops
// taking input (their gates' blocksRaycasts go off) and gets it back once it is uncovered.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "game/core/singleton_behaviour.h"
#include "game/ui/screen_ids.h"

namespace game {

struct ScreenHooks {
    std::function<void()> show{};
    std::function<void()> hide{};
    std::function<void()> back{};             // optional: what back does on this screen
    tt::Handle<tt::CanvasGroup> inputGate{};  // optional: switched off under a modal popup
};

struct PopupHooks {
    std::function<void()> show{};
    // Starts closing; false when the popup refuses for now (still fading in), so it stays open.
    std::function<bool()> close{};
    tt::Handle<tt::CanvasGroup> inputGate{};
    bool modal = true;
};

class ScreenManager : public SingletonBehaviour<ScreenManager> {
public:
    using Action = std::function<void()>;

    ScreenManager() { dontDestroyOnLoad = false; }  // each game scene brings its own

    void RegisterScreen(ScreenId id, ScreenHooks hooks);
    void RegisterPopup(PopupId id, PopupHooks hooks);
    bool HasScreen(ScreenId id) const { return screens_.contains(id); }
    bool HasPopup(PopupId id) const { return popups_.contains(id); }

    // Hides the active screen and shows `id`; showing the active screen again runs its show once more.
    // An unregistered screen is logged and changes nothing.
    void ShowScreen(ScreenId id);
    // Makes `id` the active screen without running any show or hide (the screen the scene starts on).
    void SetActiveScreen(ScreenId id) { active_ = id; }
    ScreenId ActiveScreen() const { return active_; }

    // Shows the popup on top of the stack. False (and `onClosed` dropped) when it is already open or
    // not registered.
    bool OpenPopup(PopupId id, Action onClosed = {});
    // Closes it wherever it is in the stack; false when it is not open or refused to close.
    bool ClosePopup(PopupId id);
    // The popup has gone by itself (a scene reload, a flow that hid it): takes it off the stack.
    void ForgetPopup(PopupId id);
    bool IsOpen(PopupId id) const;
    const std::vector<PopupId>& OpenPopups() const { return stack_; }
    bool IsInputBlockedBelow() const;

    // Back: closes the top popup (true), else runs the active screen's back action (true when it has one).
    bool Back();

    void Update() override;

private:
    void RemoveFromStack(PopupId id);
    void UpdateInputGates();

    std::map<ScreenId, ScreenHooks> screens_;
    std::map<PopupId, PopupHooks> popups_;
    std::vector<PopupId> stack_;
    std::map<PopupId, Action> closedActions_;
    ScreenId active_ = ScreenId::None;
};

}  // namespace game
