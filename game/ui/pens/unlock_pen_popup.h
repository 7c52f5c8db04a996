#pragma once
// The pen offer shown before the next level: the skin of the coming ten-level milestone is revealed
// a tenth per level while a count climbs ("70%"); at the milestone itself it can be claimed with a
// rewarded ad. Closing it raises StatExtension's unlock-pen notification (the HUD goes on to the
// next level).
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/drawing/sprite_library.h"
#include "game/ui/drawing_hud/confetti_burst.h"
#include "game/ui/gallery/level_gallery_ui_collection.h"

namespace game {

class UnlockPenPopup : public tt::Component {
public:
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float REVEAL_SECONDS = 2.0f;
    static constexpr float GROW_SECONDS = 2.5f;
    static constexpr float COUNT_SECONDS = 0.1f;
    static constexpr int LAST_MILESTONE_LEVEL = 90;
    static constexpr int LAST_OFFER_LEVEL = 100;
    static constexpr float TABLET_DIAGONAL_INCHES = 6.5f;

    tt::Handle<tt::Text> numberText;
    int currentNumber = 0;
    tt::Handle<tt::UIImage> penImange;            // the pen being revealed (vertical fill)
    tt::Handle<tt::UIImage> penBackgroundImange;  // the same pen as a faint backdrop
    tt::Handle<tt::UIImage> progressImange;
    tt::Handle<tt::AudioSource> popSFX;
    tt::Handle<tt::CanvasGroup> canvasGroup;
    bool canClose = false;
    tt::Handle<tt::Button> buttonGet, buttonNext, buttonLoseIt;
    tt::Handle<ConfettiBurst> confettiVFX;  // at a milestone
    std::shared_ptr<const LevelGalleryUICollection> levelGalleryUICollection;
    tt::Handle<tt::CanvasGroup> notiPanel;  // "new pen!" after a claim
    std::optional<PenSkinItem> penSkinItem;  // the skin on offer; none until the first pick
    std::shared_ptr<SpriteLibrary> sprites;

    void Awake() override;

    void InitUnlockPenPopup();
    void GetPenByReward();
    // False while it is still fading in.
    bool Close();

    // The first pen item of the milestone at or above `level` (1–90: 10, 20, ... 90); null outside
    // that range or when no item has that milestone.
    static const PenSkinItem* MilestonePen(const std::vector<PenSkinItem>& items, int level);
    // Tenths of the milestone pen shown at `level`: level mod 10, or 10 at the milestone.
    static int RevealTenths(int level);
    // The picked skin exists in the profile and is still locked: the Get button makes sense.
    bool CanClaim() const;
    static bool IsTablet();

private:
    void FadeIn();
    void SetButtons(bool claimable);
    tt::Routine CountUp(int target);

    tt::Tween fade_, notiFade_, reveal_, progress_, penGrow_, backGrow_;
    tt::RoutineHandle count_;
};

}  // namespace game
