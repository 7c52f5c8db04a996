/*
 * Throws a pool of image flakes down from above the canvas centre. The builder creates them
 * inactive; each Play first stops what still runs, then gives the flakes a random start, tint,
 * fall, spin and fade. A flake switches itself off when its fade ends, so the same objects serve
 * the next play.
 */
#include "game/ui/drawing_hud/confetti_burst.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_tweens.h"

namespace game {

namespace {
constexpr float CANVAS_WIDTH = 1080.0f;
constexpr float TOP_Y = 860.0f;  // from the canvas centre
constexpr float FALL = 1500.0f;
const tt::Color PALETTE[] = {tt::ColorFromHex("#E84A4A"), tt::ColorFromHex("#F59B2F"), tt::ColorFromHex("#FFD23F"),
                             tt::ColorFromHex("#3FAF5A"), tt::ColorFromHex("#4FB3F6"), tt::ColorFromHex("#8E5CE6"),
                             tt::ColorFromHex("#F47FB8")};
}  // namespace

void ConfettiBurst::Play() {
    // A replay in mid-fall would otherwise leave old tweens running against the new ones,
    // including the one that deactivates the flake.
    Stop();
    tt::Random& random = tt::Random::Global();
    for (auto& flake : flakes) {
        if (!flake) continue;
        tt::RectTransform* rect = flake->gameObject().GetComponent<tt::RectTransform>();
        if (!rect) continue;
        flake->gameObject().SetActive(true);
        const glm::vec2 start{random.Range(-CANVAS_WIDTH / 2, CANVAS_WIDTH / 2), TOP_Y + random.Range(0.0f, 200.0f)};
        rect->anchoredPosition = start;
        // Assigning the whole colour also restores the alpha that the last fade took to zero.
        flake->color = PALETTE[random.Range(0, static_cast<int>(std::size(PALETTE)))];
        const float duration = DURATION * random.Range(0.7f, 1.0f);
        tt::AnchorPosTo(*rect, start + glm::vec2{random.Range(-180.0f, 180.0f), -FALL * random.Range(0.7f, 1.0f)},
                        duration)
            .SetEase(tt::Ease::InQuad);
        flake->transform().SetLocalEulerZ(random.Range(0.0f, 360.0f));
        tt::Tween::LocalRotateZ(flake->transform(), random.Range(-540.0f, 540.0f), duration).SetEase(tt::Ease::Linear);
        tt::Handle<tt::GameObject> object = &flake->gameObject();
        // The fade fills the last 0.4 seconds of the fall. The shortest duration is 2.2 * 0.7 =
        // 1.54, so the delay is at least 1.14 seconds.
        tt::Fade(*flake, 0.0f, 0.4f).SetDelay(duration - 0.4f).OnComplete([object] {
            if (object) object->SetActive(false);
        });
    }
}

void ConfettiBurst::Stop() {
    for (auto& flake : flakes) {
        if (!flake) continue;
        // The tweens sit on three targets, fade on the image, spin on the transform and fall on
        // the rect, so each is killed separately.
        tt::Tween::Kill(*flake);
        tt::Tween::Kill(flake->transform());
        if (auto* rect = flake->gameObject().GetComponent<tt::RectTransform>()) tt::Tween::Kill(*rect);
        flake->gameObject().SetActive(false);
    }
}

ConfettiBurst& BuildConfettiBurst(tt::Scene& scene, tt::Transform& parent, int flakes) {
    tt::GameObject& confetti = tt::ui::BuildPanel(scene, parent, {.name = "Confetti"});
    auto* burst = confetti.AddComponent<ConfettiBurst>();
    for (int i = 0; i < flakes; ++i) {
        tt::UIImage& flake = tt::ui::BuildImage(
            scene, confetti.transform(),
            {.name = "Flake", .rect = tt::ui::Centered(i % 2 ? glm::vec2{18, 30} : glm::vec2{24, 24}),
             .cornerRadius = i % 3 ? 5.0f : 12.0f});
        flake.gameObject().SetActive(false);
        burst->flakes.push_back(&flake);
    }
    return *burst;
}

}  // namespace game
