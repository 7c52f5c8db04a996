#include "game/startup/skip_level.h"

#include "game/ads/ads_utility.h"
#include "game/core/events.h"
#include "game/startup/loading_controller.h"
#include "game/ui/widgets/cool_down_button.h"

namespace game {

void SkipLevel() {
    AdsUtility::ShowRewarded(
        REWARDED_SKIP_LEVEL,
        [] {
            LoadingController::Instance()->PlayLoadingLevelDraw();
            Post(SkipLevelDrawing{});
        },
        {});
}

void WireSkipButton(CoolDownButton& button) { button.AddListener(SkipLevel); }

}  // namespace game
