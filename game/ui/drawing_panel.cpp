/*
 * Refreshes the level number and icon and restarts the play button's shake each time the page is
 * shown, while a tap on play goes out as an event on the bus.
 */
#include "game/ui/drawing_panel.h"

#include <fmt/format.h>

#include "engine/core/tween/tween.h"
#include "game/core/events.h"
#include "game/core/user_data.h"

namespace game {

void DrawingPanel::Start() {
    if (tt::Button* play = playButton.Get()) play->onClick.AddListener([this] { OnPlayClick(); });
}

void DrawingPanel::Show() {
    MenuPage::Show();
    if (tt::Button* play = playButton.Get()) {
        // The shake loops, so the one from an earlier Show is killed first or two would fight over
        // the scale. A kill can land in mid-shake, hence the reset to 1 before the new one starts.
        tt::Transform& t = play->transform();
        tt::Tween::Kill(t);
        t.SetLocalScale(glm::vec3(1.0f));
        tt::Tween::ShakeScale(t, 1.5f, 0.2f, 4, 90.0f, true).SetDelay(0.3f).SetLoops(-1);
    }
    if (tt::Text* text = levelTxt.Get()) text->text = fmt::format("Level {}", UserData::Current().level);
    UpdateLevelIcon();
}

void DrawingPanel::UpdateLevelIcon() {
    tt::UIImage* icon = levelIcon.Get();
    if (!icon || !levelIconSource) return;
    // While the window is being refilled the source has no icon: the picture shown stays.
    if (std::shared_ptr<tt::Sprite> sprite = levelIconSource()) icon->sprite = std::move(sprite);
}

void DrawingPanel::OnPlayClick() { Post(PlayDrawingMode{}); }

}  // namespace game
