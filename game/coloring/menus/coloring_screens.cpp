/*
 * Moves the coloring screens along as load, finish and back-to-menu events arrive, and fades the
 * cover that hides a loading picture. A handler acts only if the controller is already in the
 * state its event leads to, so the controller must hear each event first. The subscriptions last
 * from OnEnable to OnDisable.
 */
#include "game/coloring/menus/coloring_screens.h"

#include "engine/ui/ui_tweens.h"
#include "game/coloring/flow/game_controller.h"
#include "game/core/events.h"

namespace game {
namespace {

// With no controller this reads as Idle: load and finish events are dropped, while back-to-menu
// still brings up the list.
ColoringState ControllerState() {
    GameController* controller = GameController::Instance();
    return controller ? controller->State() : ColoringState::Idle;
}

}  // namespace

void ColoringCurtain::PlayLoading(float) {
    // A fade still running from the last picture would go on lowering alpha and then switch the
    // cover off.
    fade_.Kill();
    gameObject().SetActive(true);
    if (group) {
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
    }
}

void ColoringCurtain::CompleteLoading(float duration) {
    fade_.Kill();
    tt::CanvasGroup* canvasGroup = group.Get();
    if (!canvasGroup) {
        gameObject().SetActive(false);
        return;
    }
    // Touches pass through as soon as the fade starts. The fade takes half of `duration`: 1 s
    // gives 0.5 s.
    canvasGroup->blocksRaycasts = false;
    tt::Handle<ColoringCurtain> self(this);
    fade_ = tt::Fade(*canvasGroup, 0.0f, duration * 0.5f).OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

void ColoringScreens::OnEnable() {
    subscriptions_ = {
        On<LoadLevelColoring>([this](const LoadLevelColoring& e) {
            if (ControllerState() != ColoringState::Loading) return;
            if (coloringPanel) coloringPanel->Hide();
            if (ingameUI) ingameUI->Show(e.level);
            if (palette) palette->SetVisible(true);
        }),
        On<FinishColoring>([this](const FinishColoring&) {
            if (ControllerState() != ColoringState::Finished) return;
            if (ingameUI) ingameUI->Hide();
            if (palette) palette->SetVisible(false);
            if (completePanel) completePanel->Show();
        }),
        On<BackToMenuFromColoring>([this](const BackToMenuFromColoring&) {
            if (ControllerState() == ColoringState::Idle) ShowList();
        }),
    };
}

void ColoringScreens::OnDisable() {
    // The handlers capture `this`, so none may stay registered.
    for (CallbackId id : subscriptions_) EventController::Instance().OnNotify.Remove(id);
    subscriptions_.clear();
}

void ColoringScreens::ShowList() {
    if (ingameUI) ingameUI->Hide();
    if (palette) palette->SetVisible(false);
    if (completePanel && completePanel->gameObject().activeSelf()) completePanel->Hide();
    // A list that is already up and idle is left alone, so its show is not replayed.
    if (coloringPanel && (!coloringPanel->gameObject().activeSelf() || coloringPanel->IsOpening()))
        coloringPanel->Show();
}

}  // namespace game
