/*
 * Decides what the player sees when the first loading ends. Both branches finish through the same
 * reveal step, which hides the loading screen, marks the first loading as completed and lets the
 * banner show; later launches hand it to the app-open ad call, the first launch runs it directly.
 */
#include "game/startup/first_loading.h"

#include "engine/core/handle.h"
#include "game/ads/ads_utility.h"
#include "game/core/events.h"
#include "game/core/remote_config_control.h"
#include "game/core/user_data.h"
#include "game/startup/loading_controller.h"
#include "game/ui/main_menu.h"

namespace game {

namespace {
void SetMiniGameTabsVisible(bool visible) {
    if (MainMenu* menu = tt::FindObjectOfType<MainMenu>(true)) menu->SetMiniGameTabsVisible(visible);
}
}  // namespace

void CompleteFirstLoading(LoadingController& loading, bool waitTimedOut) {
    tt::Handle<LoadingController> self(&loading);
    auto reveal = [self] {
        if (self) self->Deactivate();
        // Completed first, so the banner shown next is allowed on screen.
        LoadingController::IsFirstLoadingCompleted = true;
        AdsUtility::SetBannerVisible(true);
    };
    if (waitTimedOut) AdsUtility::ShowMessage(SLOW_LOADING_MESSAGE);

    if (UserData::Current().session > 1) {
        Post(SetLevelIcon{});
        AdsUtility::ShowAppOpenAd(reveal, FIRST_PLAY_OPEN_AD);
        return;
    }
    reveal();
    const int mode = RemoteConfigControl::modetesting;
    SetMiniGameTabsVisible(mode != 0);
    // A modetesting of 2 shows the tabs and stays on the menu; so does 1 after a timeout, while 0
    // after a timeout stays there without tabs.
    if ((mode == 0 || mode == 1) && !waitTimedOut) Post(PlayDrawingMode{});
    Post(SetLevelIcon{});
}

}  // namespace game
