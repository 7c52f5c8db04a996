/*
 * Listens on the event bus while enabled and turns each event into a screen change, a popup or a
 * call to a hook set from outside. Screen and popup changes go through the ScreenManager, while
 * work that needs a payload or another part of the game goes through the hooks. Missing handles
 * and unset hooks are skipped, so the hub also works with only part of the UI in place.
 */
#include "game/ui/ui_controller.h"

#include "engine/core/log.h"
#include "game/ads/ads_utility.h"
#include "game/core/event_controller.h"
#include "game/ui/main_menu.h"

namespace game {

void UIController::OnEnable() {
    // Guards against a second subscription, which would handle each event twice and lose the first
    // id needed for removal.
    if (subscribed_) return;
    subscription_ = EventController::Instance().OnNotify.Add(
        [this](EventName name, const EventArgs& p) { OnNotify(name, p); });
    subscribed_ = true;
}

void UIController::OnDisable() {
    if (!subscribed_) return;
    // The registered lambda captures this, so it has to be removed before the component goes away.
    EventController::Instance().OnNotify.Remove(subscription_);
    subscribed_ = false;
}

void UIController::OnNotify(EventName name, const EventArgs& p) {
    // Both are resolved once per event and may be null, hence the tests in the cases below.
    ScreenManager* manager = screens.Get();
    MainMenu* menu = mainMenu.Get();
    switch (name) {
        case EventName::ShowColoringLevelList:
            if (menu) menu->ShowTabOnReturn(MainMenu::TAB_COLORING);
            break;
        case EventName::SetLevelIcon:
            if (menu && menu->GetDrawingPanel()) menu->GetDrawingPanel()->UpdateLevelIcon();
            break;
        case EventName::Setting:
            OnSettingClick();
            break;
        case EventName::PlayDrawingMode:
            if (manager) manager->ShowScreen(ScreenId::Drawing);
            break;
        case EventName::OpenGalleryMenu:
            OnOpenGallery();
            break;
        case EventName::LoadLevelGallery:
            if (onLoadLevelGallery) onLoadLevelGallery();
            break;
        case EventName::LoadLevelColoring:
            // The payload is checked before anything changes, so a malformed event is logged and
            // leaves the current screen up.
            if (const auto level = FromEventArgs<LoadLevelColoring>(p)) {
                // The screen is shown first, then the hook fills it with the level.
                if (manager) manager->ShowScreen(ScreenId::Coloring);
                if (onLoadLevelColoring) onLoadLevelColoring(*level);
            } else {
                LogMalformedEvent(name);
            }
            break;
        case EventName::BackToMenuFromColoring:
            if (manager) {
                manager->ShowScreen(ScreenId::MainMenu);
                // Either popup may not be open; ClosePopup then returns false and changes nothing.
                manager->ClosePopup(PopupId::ColoringComplete);
                manager->ClosePopup(PopupId::ShareCard);
            }
            // Follows ShowScreen, so the tab is chosen after the menu's show hook has run.
            if (menu) menu->ShowTabOnReturn(MainMenu::TAB_COLORING);
            break;
        case EventName::BackToMenuFromDrawing:
            if (manager) manager->ShowScreen(ScreenId::MainMenu);
            if (menu) menu->ShowTabOnReturn(MainMenu::TAB_DRAWING);
            break;
        case EventName::FinishColoring:
            if (onFinishColoring) onFinishColoring();
            break;
        case EventName::UpdateLevelThumnail:
            if (onUpdateLevelThumbnail) onUpdateLevelThumbnail();
            break;
        case EventName::ShowAdBreak:
            if (const auto request = FromEventArgs<ShowAdBreak>(p)) {
                OnShowAdBreak(*request);
            } else {
                LogMalformedEvent(name);
            }
            break;
        default:
            break;  // not a screen change
    }
}

void UIController::OnSettingClick() {
    // Used by both the event and scene buttons. A repeated click is harmless, because OpenPopup
    // refuses a popup that is already open.
    if (ScreenManager* manager = screens.Get()) manager->OpenPopup(PopupId::Settings);
}

void UIController::OnOpenGallery() {
    if (ScreenManager* manager = screens.Get()) manager->OpenPopup(PopupId::Gallery);
}

void UIController::OnShowAdBreak(const ShowAdBreak& request) {
    // Placement and completion are copied into the lambda, because the curtain may run it after
    // the request, a local of OnNotify, has gone.
    auto showInterstitial = [placement = request.placement, completion = request.completion] {
        AdsUtility::ShowInterstitialDirect(placement, completion);
    };
    // With a curtain the interstitial is handed over for it to run later; without one it is
    // requested right away.
    if (showAdBreak) {
        showAdBreak(std::move(showInterstitial));
    } else {
        showInterstitial();
    }
}

}  // namespace game
