/*
 * Keeps one active screen and a stack of popups, and runs the hooks registered for them as they
 * open and close. An id is looked up in the popup map before it is pushed, and registrations are
 * never removed, so the later at() lookups cannot miss. Showing a screen and adding or removing a
 * popup both recompute the input gates. Back input is offered to the top popup before the active
 * screen.
 */
#include "game/ui/screen_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace game {

void ScreenManager::RegisterScreen(ScreenId id, ScreenHooks hooks) { screens_[id] = std::move(hooks); }

void ScreenManager::RegisterPopup(PopupId id, PopupHooks hooks) { popups_[id] = std::move(hooks); }

void ScreenManager::ShowScreen(ScreenId id) {
    const auto next = screens_.find(id);
    if (next == screens_.end()) {
        tt::log::Warn("Screen {} is not in this scene", ScreenIdName(id));
        return;
    }
    if (active_ != id) {
        // While active_ is None or an unregistered id the lookup fails, and there is nothing to
        // hide.
        if (const auto current = screens_.find(active_); current != screens_.end() && current->second.hide)
            current->second.hide();
        active_ = id;
    }
    if (next->second.show) next->second.show();
    UpdateInputGates();
}

bool ScreenManager::OpenPopup(PopupId id, Action onClosed) {
    const auto popup = popups_.find(id);
    if (popup == popups_.end()) {
        tt::log::Warn("Popup {} is not in this scene", PopupIdName(id));
        return false;
    }
    if (IsOpen(id)) return false;
    stack_.push_back(id);
    // Stored before show runs, so a show hook that closes the popup at once still finds its
    // action.
    closedActions_[id] = std::move(onClosed);
    if (popup->second.show) popup->second.show();
    UpdateInputGates();
    return true;
}

bool ScreenManager::ClosePopup(PopupId id) {
    if (!IsOpen(id)) return false;
    const PopupHooks& hooks = popups_.at(id);
    // A refusal leaves the stack and the stored action untouched, so a later close can still run
    // it.
    if (hooks.close && !hooks.close()) return false;
    ForgetPopup(id);
    return true;
}

void ScreenManager::ForgetPopup(PopupId id) {
    if (!IsOpen(id)) return;
    RemoveFromStack(id);
    // Gates are updated before the action runs, so it already sees the popup gone and the input
    // beneath restored.
    UpdateInputGates();
    // Taken out before it runs: the action may open this popup again.
    Action onClosed = std::move(closedActions_[id]);
    closedActions_.erase(id);
    if (onClosed) onClosed();
}

bool ScreenManager::IsOpen(PopupId id) const { return std::ranges::find(stack_, id) != stack_.end(); }

bool ScreenManager::IsInputBlockedBelow() const {
    return std::ranges::any_of(stack_, [this](PopupId id) { return popups_.at(id).modal; });
}

bool ScreenManager::Back() {
    if (!stack_.empty()) {
        // The result is ignored: a popup that refuses to close still uses up the press, which then
        // never reaches the screen behind it.
        ClosePopup(stack_.back());
        return true;
    }
    const auto screen = screens_.find(active_);
    if (screen == screens_.end() || !screen->second.back) return false;
    screen->second.back();
    return true;
}

void ScreenManager::Update() {
    if (tt::Input::GetKeyDown(tt::Key::Back)) Back();
}

void ScreenManager::RemoveFromStack(PopupId id) { std::erase(stack_, id); }

void ScreenManager::UpdateInputGates() {
    // From the top down: everything under the first modal popup is covered.
    bool covered = false;
    // With a non-modal popup on top of a modal one, both keep their raycasts; covered turns true
    // only after the modal one, for whatever lies below and for the screens.
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        const PopupHooks& hooks = popups_.at(*it);
        if (tt::CanvasGroup* gate = hooks.inputGate.Get()) gate->blocksRaycasts = !covered;
        covered = covered || hooks.modal;
    }
    for (auto& [id, hooks] : screens_) {
        if (tt::CanvasGroup* gate = hooks.inputGate.Get()) gate->blocksRaycasts = id == active_ && !covered;
    }
}

}  // namespace game
