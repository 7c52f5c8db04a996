#pragma once
// The drawing HUD: level title and encouragement, the three colour buttons with the accurate one
// glowing, the shaking done button, the win panel with Next/Replay, and the back, gallery and
// settings buttons. It holds no game state beyond the three offered colours: the drawing
// controller drives it and installs its callbacks; its other buttons post on the event bus.
// One root object: Show/Hide let the UI hub drive it.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/drawing_hud/confetti_burst.h"

namespace game {

class PlayUIController : public tt::Component {
public:
    static constexpr float COLOR_BUTTONS_FADE_IN = 0.3f;
    static constexpr float COLOR_BUTTONS_FADE_OUT = 0.2f;
    static constexpr float TABLET_DIAGONAL_INCHES = 6.5f;
    static constexpr float BAND_START_Y = 90.0f;
    static constexpr float BAND_END_Y_TABLET = -115.0f;
    static constexpr float BAND_END_Y_PHONE = -190.0f;

    tt::Color colorA{1.0f}, colorB{1.0f}, colorC{1.0f};
    std::array<tt::Handle<tt::UIImage>, 3> imageColorButtons;
    std::array<tt::Handle<tt::GameObject>, 3> colorButtonGlows;
    tt::Handle<tt::CanvasGroup> colorButtonsCanvasGroup;
    tt::Handle<tt::UIImage> drawColorDoneButton;
    tt::Handle<tt::Button> buttonDone;
    tt::Handle<tt::CanvasGroup> playTopCanvasGroup;
    tt::Handle<tt::UIImage> iconImage, avatarImage;
    tt::Handle<tt::Text> textLevel, textEncourage;
    tt::Handle<tt::UIImage> topBackgroundImage;
    tt::Handle<tt::GameObject> levelCompletedObject;
    tt::Handle<tt::CanvasGroup> levelCompletedTopCanvasGroup, levelCompletedBottomCanvasGroup;
    tt::Handle<ConfettiBurst> confettiVFX;
    tt::Handle<tt::AudioSource> levelCompleteSFX;
    tt::Handle<tt::GameObject> buttonNormalWin, buttonGalleryWin;
    tt::Handle<tt::Button> buttonNext, buttonReplay, buttonGalleryDone;
    tt::Handle<tt::Button> backBtn, galleryBtn;
    std::vector<tt::Handle<tt::Button>> settingBtns;
    bool isTablet = false;

    // Installed by the drawing controller.
    std::function<void(tt::Color, int)> OnColorChoosen;
    std::function<void()> OnColorDrawDone;
    std::function<void()> OnNextLevel;
    std::function<void()> OnReplayLevel;

    // A diagonal above 6.5 inches is a tablet.
    static bool IsTabletScreen(glm::ivec2 pixels, float dpi);

    void Awake() override;
    void Start() override;

    void SetLevelStart(std::shared_ptr<tt::Sprite> icon, std::shared_ptr<tt::Sprite> avatar,
                       const std::string& textSlogan);
    void SetLevel(int level, bool isEvent);
    void SetColors(tt::Color ca, tt::Color cb, tt::Color cc);
    void ShowColorButtons(int correctColorIndex);
    void HideColorButtons();
    bool IsChoosingColor() const;
    void SetColorDrawDoneButtonEnabled(bool enabled);
    void HidenButtonDone();

    void Show();
    void Hide();
    void ShowPlay();
    void HidePlay();
    void ShowWin(bool isGallery);
    void HideWin();

    // Button actions.
    void ChooseColor(int index);
    void ColorDrawDone();
    void NextLevel();
    void ReplayLevel();
    void DoneGalleryLevel();
    void BackToMenu();
    void OnGalleryBtnClick();
    void OpenSetting();

private:
    void SetGlow(int index);
};

}  // namespace game
