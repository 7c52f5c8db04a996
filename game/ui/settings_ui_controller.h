// The settings popup: music, sound and vibration switches (applied at once, stored when the profile is
// saved), the "v<version>-<renderer>" line, and a hidden tester feature: ten taps on the version line
// reveal the level input and the test switch.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

class SettingsUIController : public tt::Component {
public:
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float HIDDEN_OFFSET_Y = 100.0f;
    static constexpr int TAPS_TO_REVEAL = 10;

    tt::Handle<tt::CanvasGroup> canvasGroup;
    tt::Handle<tt::RectTransform> rectTransform;  // the card that slides
    tt::Handle<tt::GameObject> enabledMusicButton, disabledMusicButton;
    tt::Handle<tt::GameObject> enabledSoundButton, disabledSoundButton;
    tt::Handle<tt::GameObject> enabledVibrationButton, disabledVibrationButton;
    tt::Handle<tt::Text> textInfo;
    bool canClose = false;
    glm::vec2 shownPosition{0.0f};
    glm::vec2 hiddenPosition{0.0f};
    tt::Handle<tt::GameObject> inputlevel;
    tt::Handle<tt::GameObject> cheatObject;
    int clickCount = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    // False (and nothing happens) while it is still fading in.
    bool Close();
    void SetMusicEnabled(bool on);
    void SetSoundEnabled(bool on);
    void SetVibrationEnabled(bool on);
    void OnClick();
    void SetTextInfo();
    // "v" + version + "-" + graphics device name.
    static std::string TextInfo(const std::string& version, const std::string& deviceName);

private:
    bool initialized_ = false;
    tt::Tween fade_;
    tt::Tween slide_;
};

// The test switch: when first switched on it unlocks the first twenty gallery pictures and the first
// half of the pen skins.
class CheatController : public tt::Component {
public:
    void Awake() override;
};

}  // namespace game
