/*
 * Trades a rewarded ad for moving on a level, and builds the button that offers it. A click goes
 * through CoolDownButton to SkipLevel, which asks for the ad; the reward callback raises the
 * drawing curtain and posts SkipLevelDrawing for the drawing flow.
 */
#include "game/startup/skip_level.h"

#include "game/ads/ads_utility.h"
#include "game/core/events.h"
#include "game/startup/loading_controller.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_build.h"
#include "game/ui/ui_style.h"
#include "game/ui/widgets/cool_down_button.h"

namespace game {

void SkipLevel() {
    AdsUtility::ShowRewarded(
        REWARDED_SKIP_LEVEL,
        [] {
            // The curtain goes up before the event is posted, so the level change happens behind
            // it.
            LoadingController::Instance()->PlayLoadingLevelDraw();
            Post(SkipLevelDrawing{});
        },
        {});
}

void WireSkipButton(CoolDownButton& button) { button.AddListener(SkipLevel); }

CoolDownButton& BuildSkipButton(tt::Scene& scene, tt::Transform& parent) {
    using namespace tt::ui;
    namespace style = ui_style;
    constexpr float SIDE = 140.0f;
    const RectDef place = At({1, 1}, {SIDE, SIDE}, {-100, -280});
    RectDef shadow = place;
    // The shadow is a sibling built before the button, so it lies behind it, 8 units lower: y -288
    // against -280.
    shadow.position.y -= 8.0f;
    BuildImage(scene, parent, {.name = std::string(SKIP_BUTTON) + "Shadow", .rect = shadow, .color = style::SHADOW,
                               .cornerRadius = SIDE / 2});
    // Half of SIDE as the corner radius, 70 for 140, makes the square button round.
    tt::Button& button = BuildButton(scene, parent, {.name = SKIP_BUTTON, .rect = place, .color = style::ORANGE,
                                                     .cornerRadius = SIDE / 2});
    BuildImage(scene, button.transform(), {.name = "Icon", .rect = Centered({84, 84}), .sprite = style::Icon("next"),
                                           .preserveAspect = true});
    tt::UIImage& fill = BuildImage(scene, button.transform(), {.name = "SkipCooldownFill", .rect = Stretch(),
                                                               .color = {0.23f, 0.20f, 0.33f, 0.55f},
                                                               .cornerRadius = SIDE / 2});
    // A dark see-through disc swept round the button; at 0 none of it shows, the look of a button
    // that is ready.
    fill.type = tt::UIImage::Type::Filled;
    fill.fillMethod = tt::FillMethod::Radial360;
    fill.fillAmount = 0.0f;
    tt::UIImage& badge = BuildImage(scene, button.transform(), {.name = "SkipAdBadge", .rect = At({1, 1}, {64, 64}, {-8, -8}),
                                                                .color = style::PINK, .cornerRadius = 32});
    BuildImage(scene, badge.transform(), {.name = "Icon", .rect = Centered({44, 44}), .sprite = style::Icon("ad"),
                                          .preserveAspect = true});
    auto* cooldown = button.gameObject().AddComponent<CoolDownButton>();
    cooldown->button = &button;
    cooldown->fillImg = &fill;
    cooldown->visibleElementsOnDone.emplace_back(&badge.gameObject());
    WireSkipButton(*cooldown);
    return *cooldown;
}

}  // namespace game
