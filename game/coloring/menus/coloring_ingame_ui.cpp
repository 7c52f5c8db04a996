/*
 * Turns presses on the in-game bar into events for other code to act on; leaving for the menu is
 * the one press that first goes through an interstitial.
 */
#include "game/coloring/menus/coloring_ingame_ui.h"

#include <fmt/format.h>

#include "game/ads/ads_utility.h"
#include "game/core/events.h"

namespace game {

void ColoringIngameUI::Start() {
    if (backBtn) backBtn->onClick.AddListener([this] { BackToMenu(); });
    if (settingBtn) settingBtn->onClick.AddListener([] { Post(Setting{}); });
    if (undoBtn) undoBtn->onClick.AddListener([] { Post(Undo{}); });
    if (forwardBtn) forwardBtn->onClick.AddListener([] { Post(Forward{}); });
    if (doneBtn) doneBtn->onClick.AddListener([] { Post(FinishColoring{}); });
}

void ColoringIngameUI::Show(int level) {
    leaving_ = false;
    gameObject().SetActive(true);
    if (levelText) levelText->text = fmt::format("Level {}", level);
}

void ColoringIngameUI::Hide() {
    gameObject().SetActive(false);
}

void ColoringIngameUI::BackToMenu() {
    if (leaving_) return;
    // Set before the ad starts, so a second press meanwhile cannot request another ad or a second
    // BackToMenuFromColoring.
    leaving_ = true;
    AdsUtility::ShowInterstitial("quit_level_coloring_free", [] { Post(BackToMenuFromColoring{}); });
}

}  // namespace game
