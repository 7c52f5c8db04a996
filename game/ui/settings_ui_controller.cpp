/*
 * Drives the settings popup: it fades and slides the card in and out, and passes each switch on to
 * the stored options, the button pair and the audio volume. The first enable pushes the loaded
 * options through the same setters that the switches use, so icons and volumes start in step with
 * them. Show and Close share the two tweens and canClose, which is true only between a finished
 * fade-in and the next close.
 */
#include "game/ui/settings_ui_controller.h"

#include "engine/core/application.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/ads_utility.h"
#include "game/analytics/app_event_tracker.h"
#include "game/audio/audio_master.h"
#include "game/core/option_settings.h"
#include "game/core/user_data.h"
#include "game/ui/widgets/popup_tweens.h"

namespace game {

namespace {
// Exactly one object of the pair is active after the call. Each handle is tested by itself, so a
// pair with one side unset still works.
void ShowPair(const tt::Handle<tt::GameObject>& enabled, const tt::Handle<tt::GameObject>& disabled, bool on) {
    if (tt::GameObject* o = enabled.Get()) o->SetActive(on);
    if (tt::GameObject* o = disabled.Get()) o->SetActive(!on);
}
}  // namespace

void SettingsUIController::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<tt::CanvasGroup>();
    if (tt::RectTransform* rect = rectTransform.Get()) shownPosition = rect->anchoredPosition;
    // The position found here is the resting place, and the hidden one is derived from it: a card
    // resting at y = 20 starts its slide at y = 120.
    hiddenPosition = shownPosition + glm::vec2(0.0f, HIDDEN_OFFSET_Y);
}

void SettingsUIController::OnEnable() {
    // Options are loaded on the first enable only; reopening the popup keeps the current values.
    if (initialized_) return;
    initialized_ = true;
    OptionSettings::Initialize();
    SetTextInfo();
    SetMusicEnabled(OptionSettings::musicEnabled);
    SetSoundEnabled(OptionSettings::soundEnabled);
    SetVibrationEnabled(OptionSettings::vibrateEnabled);
}

// The taps have to come within one opening, because hiding the popup starts the count again.
void SettingsUIController::OnDisable() { clickCount = 0; }

void SettingsUIController::Show() {
    AppEventTracker::PushEvent_ClickButton(UserData::Current().level, "gameplay", "setting");
    AdsUtility::OnMenuScreenOpened();
    gameObject().SetActive(true);
    canClose = false;
    // A closing animation may still be running. It is stopped so that two tweens don't drive the
    // same alpha and position.
    fade_.Kill();
    slide_.Kill();
    if (tt::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0.0f;
        // Closing is allowed from the end of the fade, not of the slide, though both take
        // FADE_SECONDS.
        fade_ = tt::Fade(*group, 1.0f, FADE_SECONDS).OnComplete([this] { canClose = true; });
    } else {
        // With no group there is no fade to complete, so closing must be allowed here or the popup
        // could never be closed.
        canClose = true;
    }
    if (tt::RectTransform* rect = rectTransform.Get()) {
        rect->anchoredPosition = hiddenPosition;
        slide_ = tt::AnchorPosTo(*rect, shownPosition, FADE_SECONDS);
    }
}

bool SettingsUIController::Close() {
    AppEventTracker::PushEvent_ClickButton(UserData::Current().level, "setting", "close");
    if (!canClose) return false;
    // Cleared at once, so a second tap during the slide-out is refused; the next Show makes
    // closing possible again.
    canClose = false;
    AdsUtility::OnMenuScreenClosed();
    fade_.Kill();
    slide_.Kill();
    SlideOutAndHide(gameObject(), canvasGroup.Get(), rectTransform.Get(), shownPosition, hiddenPosition, FADE_SECONDS,
                    fade_, slide_);
    return true;
}

void SettingsUIController::SetMusicEnabled(bool on) {
    OptionSettings::musicEnabled = on;
    ShowPair(enabledMusicButton, disabledMusicButton, on);
    // Switching off mutes the group through its volume, 1 or 0, and doesn't stop what is playing.
    AudioMaster::GetInstance().SetVolume(AudioGroup::Music, on ? 1.0f : 0.0f);
}

void SettingsUIController::SetSoundEnabled(bool on) {
    OptionSettings::soundEnabled = on;
    ShowPair(enabledSoundButton, disabledSoundButton, on);
    AudioMaster::GetInstance().SetVolume(AudioGroup::Effect, on ? 1.0f : 0.0f);
}

// Unlike the other two switches this one has no audio group to set; it only records the choice and
// swaps the buttons.
void SettingsUIController::SetVibrationEnabled(bool on) {
    OptionSettings::vibrateEnabled = on;
    ShowPair(enabledVibrationButton, disabledVibrationButton, on);
}

void SettingsUIController::OnClick() {
    // Taps one to nine return here, and the tenth reveals the objects. The count isn't reset
    // afterwards, so further taps just activate them again.
    if (++clickCount < TAPS_TO_REVEAL) return;
    if (tt::GameObject* input = inputlevel.Get()) input->SetActive(true);
    if (tt::GameObject* cheat = cheatObject.Get()) cheat->SetActive(true);
}

void SettingsUIController::SetTextInfo() {
    if (tt::Text* text = textInfo.Get())
        text->text = TextInfo(tt::Application::version(), tt::Graphics::device().deviceName());
}

std::string SettingsUIController::TextInfo(const std::string& version, const std::string& deviceName) {
    return "v" + version + "-" + deviceName;
}

// Works on a reference to the current profile, so the changes take effect there directly. The loop
// adds the indices 0 to 19.
void CheatController::Awake() {
    UserData& profile = UserData::Current();
    for (int i = 0; i < 20; ++i) profile.unlockGalleryList.push_back(i);
    profile.unlockSkinIndex = 20;
}

}  // namespace game
