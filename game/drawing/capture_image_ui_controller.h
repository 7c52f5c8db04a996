#pragma once
// The result card of a finished picture: the player's name and avatar, a praise comment, the
// level icon and the colour accuracy filling up; a capture camera renders the picture into it.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace game {

class CaptureImageUIController : public tt::Component {
public:
    static constexpr float ACCURACY_FILL_DURATION = 2.0f;
    static constexpr float SHOW_DURATION = 0.5f;
    static constexpr float SQUARE_SCREEN_CARD_SCALE = 0.8f;
    static constexpr float TALL_SCREEN_CARD_SCALE = 0.9f;

    tt::Handle<tt::CanvasGroup> canvasGroup;
    tt::Handle<tt::Text> textName, textComment, textAccuracy;
    tt::Handle<tt::UIImage> iconImage, avatarImage, accuracyImage;
    tt::Handle<tt::Camera> captureCamera;
    tt::Handle<tt::RectTransform> mainObject;
    tt::Handle<tt::GameObject> background;

    // `hasAnim`: the level shows its live end animation instead of a captured picture.
    void SetData(std::shared_ptr<tt::Sprite> avatar, const std::string& playerName,
                 const std::string& comment, const std::string& accuracyText,
                 std::shared_ptr<tt::Sprite> icon, float accuracy, bool hasAnim);
    void Play();
    void Stop();

    // The card's scale for a screen: smaller on square-ish (tablet) screens.
    static float CardScale(glm::ivec2 screen);

private:
    tt::Tween accuracyTween_;
};

// The accuracy shown: the share of areas in their accurate colour, rounded up to a whole
// percentage, followed by "% ".
float ColorAccuracy(int accurateAreas, int areas);
std::string AccuracyText(float accuracy);

}  // namespace game
