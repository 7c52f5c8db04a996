/*
 * Fills and shows the result card with the player's name, comment, icon and colouring accuracy.
 * SetData writes the contents and starts the accuracy bar filling, Play activates the card with a
 * scale and fade, and Stop hides it. The object's own active flag serves as the shown state, so
 * Play and Stop can be repeated without effect. Each widget is optional and skipped when not set.
 */
#include "game/drawing/capture_image_ui_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "game/drawing/camera_fit.h"

namespace game {

float ColorAccuracy(int accurateAreas, int areas) {
    // No areas gives 0 instead of a division by zero; the clamp keeps the bar and the text within
    // 0 to 100 percent.
    if (areas <= 0) return 0.0f;
    return std::clamp(static_cast<float>(accurateAreas) / static_cast<float>(areas), 0.0f, 1.0f);
}

std::string AccuracyText(float accuracy) {
    // A hair of tolerance so that 2 of 3 (0.6666667 × 100) reads 67 and 1.0 reads 100.
    const int percent = static_cast<int>(std::ceil(accuracy * 100.0f - 1e-4f));
    return std::to_string(percent) + "% ";
}

float CaptureImageUIController::CardScale(glm::ivec2 screen) {
    // Uses the same ratio limit as PlanCameraFit, so card and camera agree on which screens are
    // square; changing one alone would misplace the picture beside the card.
    return ScreenRatio(screen) <= SQUARE_SCREEN_RATIO ? SQUARE_SCREEN_CARD_SCALE : TALL_SCREEN_CARD_SCALE;
}

void CaptureImageUIController::SetData(std::shared_ptr<tt::Sprite> avatar, const std::string& playerName,
                                       const std::string& comment, const std::string& accuracyText,
                                       std::shared_ptr<tt::Sprite> icon, float accuracy, bool hasAnim) {
    if (textName) textName->text = playerName;
    if (textComment) textComment->text = comment;
    if (textAccuracy) textAccuracy->text = accuracyText;
    if (iconImage) iconImage->sprite = std::move(icon);
    if (avatarImage) avatarImage->sprite = std::move(avatar);
    if (accuracyImage) {
        // The bar restarts from empty on every call. The previous tween has to be killed, or it
        // would keep pulling the fill towards the old accuracy.
        accuracyImage->fillAmount = 0.0f;
        if (accuracyTween_.IsActive()) accuracyTween_.Kill();
        tt::Handle<tt::UIImage> fill = accuracyImage;
        accuracyTween_ = tt::Tween::To([fill] { return fill ? fill->fillAmount : 0.0f; },
                                       [fill](float f) {
                                           if (fill) fill->fillAmount = f;
                                       },
                                       accuracy, ACCURACY_FILL_DURATION)
                             .SetTarget(*accuracyImage);
    }
    // With an animation, the card's background is hidden and the capture camera is switched off;
    // without one, both are turned on again.
    if (background) background->SetActive(!hasAnim);
    if (captureCamera) captureCamera->SetEnabled(!hasAnim);
}

void CaptureImageUIController::Play() {
    // A card already showing is left alone, so repeated calls do not restart the fade; Stop must
    // run before it can play again.
    if (gameObject().activeSelf()) return;
    const float scale = CardScale(tt::Screen::size());
    if (mainObject) {
        tt::Handle<tt::RectTransform> card = mainObject;
        // The scale starts from whatever the card has now, so a card already at its target shows
        // only the fade.
        tt::Tween::To([card] { return card ? glm::vec3{card->localScale()} : glm::vec3{1.0f}; },
                      [card](glm::vec3 s) {
                          if (card) card->SetLocalScale(s);
                      },
                      glm::vec3{scale}, SHOW_DURATION)
            .SetTarget(*mainObject);
    }
    gameObject().SetActive(true);
    if (canvasGroup) {
        // The fade always begins fully transparent, even if an earlier showing left alpha at 1.
        canvasGroup->alpha = 0.0f;
        tt::Handle<tt::CanvasGroup> group = canvasGroup;
        tt::Tween::To([group] { return group ? group->alpha : 0.0f; },
                      [group](float a) {
                          if (group) group->alpha = a;
                      },
                      1.0f, SHOW_DURATION)
            .SetTarget(*canvasGroup);
    }
}

void CaptureImageUIController::Stop() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

}  // namespace game
