#pragma once
// Joins the gallery and pen screens to drawing mode: the popup's picture choice and Close drive the
// gallery play of the drawing controller, the HUD top bar makes way for the gallery top bar during
// a picture, a pen button opens the pen list, and Next on the win panel goes through the pen offer
// when the remote IsShowRewardEndGame is on (closing the offer moves on to the next level).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/core/multicast_action.h"

namespace tt {
class Scene;
}

namespace game {

class GalleryPlay;
class PlayUIController;
class ScreenManager;
class Script;
class UIController;
struct GalleryScreens;

// On the HUD: while it lives, a closed pen offer moves the HUD on to the next level.
class UnlockPenNextLevel : public tt::Component {
public:
    tt::Handle<PlayUIController> hud;
    void Awake() override;
    void OnDestroy() override;

private:
    CallbackId listener_ = 0;
};

void WireGalleryIntoDrawing(tt::Scene& scene, const GalleryScreens& gallery, Script& script, GalleryPlay& play,
                            PlayUIController& hud, ScreenManager& screens, UIController& hub);

}  // namespace game
