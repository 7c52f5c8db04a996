// The main menu's drawing page: "Level N", the front level's icon and a play button that shakes.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/menu_page.h"

namespace game {

class DrawingPanel : public MenuPage {
public:
    tt::Handle<tt::Button> playButton;
    tt::Handle<tt::UIImage> levelIcon;
    tt::Handle<tt::Text> levelTxt;
    // The icon of the player's next level; null while the level window is being refilled.
    std::function<std::shared_ptr<tt::Sprite>()> levelIconSource;

    static constexpr const char* TWEEN_SHAKE_PLAY = "TWEEN_SHAKE_PLAY";

    void Start() override;
    void Show() override;
    void UpdateLevelIcon();
    void OnPlayClick();
};

}  // namespace game
