// Shared look of the mini-game pages: a soft gradient backdrop, cards with a gentle shadow, round
// icon buttons, and the win panel with its star.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"

namespace game {

// The menu icon or button face "sprites/ui/<name>.png", loaded once.
std::shared_ptr<tt::Sprite> UiSprite(const std::string& name);
// A white rounded card with a soft shadow under it; returns the card.
tt::UIImage& BuildCard(tt::Scene& scene, tt::Transform& parent, const std::string& name,
                       const tt::ui::RectDef& rect, float cornerRadius = 64.0f);
// A round coloured button face carrying the white icon "sprites/ui/<icon>.png".
tt::Button& BuildIconButton(tt::Scene& scene, tt::Transform& parent, const std::string& name,
                            const tt::ui::RectDef& rect, const char* icon, const char* color,
                            std::function<void()> onClick);
// A wide pill button with a label and an optional icon on its left.
tt::Button& BuildPillButton(tt::Scene& scene, tt::Transform& parent, const std::string& name,
                            const tt::ui::RectDef& rect, const std::string& label, const char* color,
                            const char* icon, std::function<void()> onClick);
// A "LEVEL n" title in the game's title style, `y` above the page centre.
tt::Text& BuildTitle(tt::Scene& scene, tt::Transform& parent, const std::string& name, float y);

struct WinPanel {
    tt::GameObject* panel = nullptr;
    tt::Transform* star = nullptr;
};
// The win panel (hidden): a dimmed page, a card with a star, a cheer and the next button.
WinPanel BuildWinPanel(tt::Scene& scene, tt::Transform& parent, const std::string& name,
                       const std::string& nextName, std::function<void()> onNext);
// The "star_win" animation: the star pops in with an overshoot and a little spin, then glows.
void PlayStarWin(tt::Transform& star);

std::string LevelTitle(int levelall);  // "LEVEL " + (levelall + 1)

}  // namespace game
