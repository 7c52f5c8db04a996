/*
 * Runs the HUD's sections by switching objects on and off and fading them, and turns button
 * presses into callbacks or posted events. A fade-in activates its object first, and a fade-out
 * deactivates its object only on completion. Before a new fade the old one is killed, so a late
 * completion cannot hide what was just shown. Parts are tested before use, so a HUD that lacks
 * some of them still runs.
 */
#include "game/ui/drawing_hud/play_ui_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/tween/tween.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/events.h"
#include "game/ui/drawing_hud/random_string_extentions.h"

namespace game {

namespace {
constexpr float LEVEL_FONT_SIZE = 55.0f;
constexpr float EVENT_LEVEL_FONT_SIZE = 40.0f;
constexpr float GLOW_PULSE = 1.12f;

// Takes a handle because tween completions call it later: a group that is gone by then is skipped.
void SetGroupInput(const tt::Handle<tt::CanvasGroup>& group, bool on) {
    if (!group) return;
    group->blocksRaycasts = on;
    group->interactable = on;
}
}  // namespace

bool PlayUIController::IsTabletScreen(glm::ivec2 pixels, float dpi) {
    // Without a usable density the size in inches is unknown, so the screen counts as a phone and
    // the division is avoided.
    if (dpi <= 0.0f) return false;
    // For example, 1536 by 2048 pixels have a diagonal of 2560, which at 264 dpi is about 9.7
    // inches. The cast makes the products float, so large sizes cannot overflow an int.
    const float diagonal = std::sqrt(static_cast<float>(pixels.x) * pixels.x + static_cast<float>(pixels.y) * pixels.y);
    return diagonal / dpi > TABLET_DIAGONAL_INCHES;
}

void PlayUIController::Awake() { isTablet = IsTabletScreen(tt::Screen::size(), tt::Screen::dpi()); }

// The button fields must be filled before this runs, since an empty one simply gets no listener.
void PlayUIController::Start() {
    if (backBtn) backBtn->onClick.SetListener([this] { BackToMenu(); });
    if (galleryBtn) galleryBtn->onClick.SetListener([this] { OnGalleryBtnClick(); });
    for (auto& button : settingBtns)
        if (button) button->onClick.SetListener([this] { OpenSetting(); });
}

void PlayUIController::SetLevelStart(std::shared_ptr<tt::Sprite> icon, std::shared_ptr<tt::Sprite> avatar,
                                     const std::string& textSlogan) {
    if (iconImage) iconImage->sprite = std::move(icon);
    if (avatarImage) avatarImage->sprite = std::move(avatar);
    if (textEncourage)
        textEncourage->text = textSlogan.empty() ? RandomStringExtentions::GetRandomStartWords() : textSlogan;
}

void PlayUIController::SetLevel(int level, bool isEvent) {
    if (!textLevel) return;
    textLevel->text = (isEvent ? "HALLOWEEN LEVEL " : "LEVEL ") + std::to_string(level);
    // The event title is longer, so it gets 40 instead of 55 to fit the same text box.
    textLevel->fontSize = isEvent ? EVENT_LEVEL_FONT_SIZE : LEVEL_FONT_SIZE;
}

void PlayUIController::SetColors(tt::Color ca, tt::Color cb, tt::Color cc) {
    // The colours are stored as well as shown because ChooseColor passes on these values, not the
    // image tints.
    colorA = ca;
    colorB = cb;
    colorC = cc;
    const tt::Color colors[3] = {ca, cb, cc};
    for (int i = 0; i < 3; ++i)
        if (imageColorButtons[i]) imageColorButtons[i]->color = colors[i];
}

// An index of -1 matches no button and so turns every glow off.
void PlayUIController::SetGlow(int index) {
    for (int i = 0; i < 3; ++i) {
        const auto& glow = colorButtonGlows[i];
        if (!glow) continue;
        tt::Tween::Kill(glow->transform());
        glow->SetActive(i == index);
        if (i != index) continue;
        // A killed pulse can stop anywhere up to 1.12, so the scale is reset before the new loop
        // takes it as its start.
        glow->transform().SetLocalScale(glm::vec3{1.0f});
        tt::Tween::Scale(glow->transform(), GLOW_PULSE, 0.6f).SetEase(tt::Ease::InOutQuad).SetLoops(-1, tt::LoopType::Yoyo);
    }
}

void PlayUIController::ShowColorButtons(int correctColorIndex) {
    if (!colorButtonsCanvasGroup) return;
    tt::CanvasGroup& group = *colorButtonsCanvasGroup;
    group.gameObject().SetActive(true);
    // Input stays off until the fade-in completes, so a press on a half-visible button chooses
    // nothing.
    SetGroupInput(colorButtonsCanvasGroup, false);
    // This also drops a running fade-out, whose completion would deactivate the group just shown.
    tt::Tween::Kill(group);
    tt::Handle<tt::CanvasGroup> handle = colorButtonsCanvasGroup;
    tt::Fade(group, 1.0f, COLOR_BUTTONS_FADE_IN).OnComplete([handle] { SetGroupInput(handle, true); });
    SetGlow(correctColorIndex);
}

void PlayUIController::HideColorButtons() {
    if (!colorButtonsCanvasGroup) return;
    tt::CanvasGroup& group = *colorButtonsCanvasGroup;
    // Turned off before the fade, so a second colour cannot be pressed while the buttons
    // disappear.
    SetGroupInput(colorButtonsCanvasGroup, false);
    tt::Tween::Kill(group);
    tt::Handle<tt::GameObject> object = &group.gameObject();
    tt::Fade(group, 0.0f, COLOR_BUTTONS_FADE_OUT).OnComplete([object] {
        if (object) object->SetActive(false);
    });
    SetGlow(-1);
}

// Remains true during the fade-out, because the object is deactivated only when that ends.
bool PlayUIController::IsChoosingColor() const {
    return colorButtonsCanvasGroup && colorButtonsCanvasGroup->gameObject().activeInHierarchy();
}

void PlayUIController::SetColorDrawDoneButtonEnabled(bool enabled) {
    if (!drawColorDoneButton) return;
    tt::UIImage& image = *drawColorDoneButton;
    tt::Tween::Kill(image);
    tt::Handle<tt::GameObject> object = &image.gameObject();
    if (enabled) {
        object->SetActive(true);
        tt::Fade(image, 1.0f, 0.25f);
        if (buttonDone) {
            tt::Transform& t = buttonDone->transform();
            // Ends an earlier shake and resets the scale, so repeated calls do not build up a
            // distorted size.
            tt::Tween::Kill(t);
            t.SetLocalScale(glm::vec3{1.0f});
            tt::Tween::ShakeScale(t, 1.15f, 0.2f, 10, 90.0f, true);
        }
    } else {
        // The zero-length fade leaves the alpha at 0, from which the next enable fades up.
        tt::Fade(image, 0.0f, 0.0f).OnComplete([object] {
            if (object) object->SetActive(false);
        });
    }
}

void PlayUIController::HidenButtonDone() {
    if (drawColorDoneButton) drawColorDoneButton->gameObject().SetActive(false);
}

void PlayUIController::Show() {
    gameObject().SetActive(true);
    ShowPlay();
}

void PlayUIController::Hide() {
    HidePlay();
    gameObject().SetActive(false);
}

void PlayUIController::ShowPlay() {
    if (!playTopCanvasGroup) return;
    tt::Tween::Kill(*playTopCanvasGroup);
    playTopCanvasGroup->gameObject().SetActive(true);
    tt::Fade(*playTopCanvasGroup, 1.0f, 0.15f);
}

void PlayUIController::HidePlay() {
    if (!playTopCanvasGroup) return;
    tt::Tween::Kill(*playTopCanvasGroup);
    tt::Handle<tt::GameObject> object = &playTopCanvasGroup->gameObject();
    tt::Fade(*playTopCanvasGroup, 0.0f, 0.15f).OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

void PlayUIController::ShowWin(bool isGallery) {
    if (!levelCompletedObject) return;
    if (buttonNext) buttonNext->gameObject().SetActive(true);
    levelCompletedObject->SetActive(true);
    if (buttonGalleryWin) buttonGalleryWin->SetActive(isGallery);
    if (buttonNormalWin) buttonNormalWin->SetActive(!isGallery);

    tt::Random& random = tt::Random::Global();
    if (topBackgroundImage) {
        const float r = random.Value(), g = random.Value(), b = random.Value();
        topBackgroundImage->color = tt::Color{r, g, b, 1.0f};
    }
    if (levelCompleteSFX) levelCompleteSFX->Play();
    if (confettiVFX) confettiVFX->Play();

    if (levelCompletedTopCanvasGroup) {
        tt::CanvasGroup& top = *levelCompletedTopCanvasGroup;
        tt::Tween::Kill(top);
        SetGroupInput(levelCompletedTopCanvasGroup, false);
        // The last win left the alpha at 1, so it is reset for the fade to be seen again.
        top.alpha = 0.0f;
        tt::Handle<tt::CanvasGroup> handle = levelCompletedTopCanvasGroup;
        tt::Fade(top, 1.0f, 0.35f).OnComplete([handle] { SetGroupInput(handle, true); });
        if (top.transform().childCount() > 0) {
            tt::Transform& first = top.transform().GetChild(0);
            first.SetLocalScale(glm::vec3{1.0f});
            tt::Tween::Scale(first, glm::vec3{1.0f, 1.05f, 1.0f}, 0.7f);
        }
    }
    if (levelCompletedBottomCanvasGroup) {
        tt::CanvasGroup& bottom = *levelCompletedBottomCanvasGroup;
        tt::Tween::Kill(bottom);
        SetGroupInput(levelCompletedBottomCanvasGroup, false);
        bottom.alpha = 0.0f;
        tt::Handle<tt::CanvasGroup> handle = levelCompletedBottomCanvasGroup;
        // The completion runs after a 1 second delay and a 0.5 second fade, so it carries its own
        // handles and tests each. Until then the bottom buttons take no input.
        tt::Handle<tt::Button> next = buttonNext, replay = buttonReplay;
        tt::Fade(bottom, 1.0f, 0.5f).SetDelay(1.0f).OnComplete([handle, next, replay] {
            for (const auto& button : {next, replay})
                if (button) tt::Tween::ShakeScale(button->transform(), 1.5f, 0.2f, 4, 90.0f, true);
            SetGroupInput(handle, true);
        });
    }
    if (topBackgroundImage) {
        if (auto* band = topBackgroundImage->gameObject().GetComponent<tt::RectTransform>()) {
            tt::Tween::Kill(*band);
            // Only y restarts; x is kept as built. The end height depends on isTablet, which Awake
            // measured.
            band->anchoredPosition.y = BAND_START_Y;
            tt::AnchorPosTo(*band, {band->anchoredPosition.x, isTablet ? BAND_END_Y_TABLET : BAND_END_Y_PHONE}, 5.0f)
                .SetEase(tt::Ease::OutCubic);
        }
    }
}

void PlayUIController::HideWin() {
    if (confettiVFX) confettiVFX->Stop();
    if (levelCompletedObject) levelCompletedObject->SetActive(false);
}

void PlayUIController::ChooseColor(int index) {
    // An index other than 0 or 1 gives colorC.
    const tt::Color color = index == 0 ? colorA : index == 1 ? colorB : colorC;
    // The callback runs before the buttons hide, so IsChoosingColor is still true inside it.
    if (OnColorChoosen) OnColorChoosen(color, index);
    HideColorButtons();
}

void PlayUIController::ColorDrawDone() {
    if (OnColorDrawDone) OnColorDrawDone();
}

void PlayUIController::NextLevel() {
    // The callback runs while the win panel is still active; the panel goes and the top bar
    // returns afterwards.
    if (OnNextLevel) OnNextLevel();
    HideWin();
    ShowPlay();
}

void PlayUIController::ReplayLevel() {
    if (OnReplayLevel) OnReplayLevel();
    HideWin();
    ShowPlay();
}

void PlayUIController::DoneGalleryLevel() {
    // Finishing a gallery picture raises the replay callback too. The gallery event is posted
    // last, once the HUD is back in its play state.
    if (OnReplayLevel) OnReplayLevel();
    HideWin();
    ShowPlay();
    Post(OpenGalleryMenu{});
}

// These requests leave as posted events, so the HUD needs no reference to the menu, gallery or
// settings.
void PlayUIController::BackToMenu() { Post(BackToMenuFromDrawing{}); }
void PlayUIController::OnGalleryBtnClick() { Post(OpenGalleryMenu{}); }
void PlayUIController::OpenSetting() { Post(Setting{}); }

}  // namespace game
