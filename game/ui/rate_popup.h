// The rating prompt: five stars; four or five lead to the store's in-app review, with the store page
// as the fallback. It never asks a player who has rated, and takes no taps before its fade begins.
#pragma once

#include <array>
#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace game {

class RatePopup : public tt::Component {
public:
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float CLOSE_AFTER_REVIEW_SECONDS = 1.2f;
    static constexpr const char* STORE_PAGE = "market://details?id=com.tracetint.game";

    tt::Handle<tt::CanvasGroup> canvasGroup;
    tt::Handle<tt::RectTransform> rectTransform;
    std::array<tt::Handle<tt::UIImage>, 5> imagesStarGray;
    std::array<tt::Handle<tt::UIImage>, 5> imagesStarGold;
    int starScore = 0;
    glm::vec2 shownPosition{0.0f};
    glm::vec2 hiddenPosition{0.0f};
    bool canClose = false;
    // When the fade begins (the popup starts taking taps) and when it starts closing.
    std::function<void()> onShown;
    std::function<void()> onClosed;

    void Awake() override;
    void Show(float delay);
    void SelectStar(int n);
    void Submit();
    // False while it is still fading in.
    bool Close();

private:
    void OpenStorePage();
    void ReviewSucceeded();

    tt::Tween fade_;
    tt::Tween slide_;
};

}  // namespace game
