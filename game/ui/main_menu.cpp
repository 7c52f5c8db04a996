/*
 * Runs the main menu: fading it in and out, switching between the pages and mini-games behind its
 * tabs, and spacing the visible tabs. Start connects each tab to OnTabClick with its position in
 * the button group, and OnTabClick sets pages, mini-games and title from that index. The linked
 * objects are handles looked up at each use, so an unset one is skipped.
 */
#include "game/ui/main_menu.h"

#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/ads_utility.h"
#include "game/core/events.h"

namespace game {

namespace {
void SetActive(const tt::Handle<tt::GameObject>& object, bool active) {
    if (tt::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

// The index is the tab's position in the group, so the order of the buttons there must match the
// TAB_ constants. An empty slot is skipped but still counts, and later tabs keep their index.
void MainMenu::Start() {
    if (ToggleButtonGroup* tabs = menuTabs.Get()) {
        const auto& buttons = tabs->ToggleButtons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (ToggleButtonBase* tab = buttons[i].Get())
                tab->OnClickAction = [this, index = static_cast<int>(i)] { OnTabClick(index); };
        }
    }
    if (tt::Button* settings = settingBtn.Get()) settings->onClick.AddListener([this] { OnSettingClick(); });
}

void MainMenu::Show() {
    AdsUtility::OnMenuScreenOpened();
    // Ends a fade still running from Hide; otherwise its completion could switch interactable off
    // again after the menu has been shown.
    fade_.Kill();
    gameObject().SetActive(true);
    if (tt::CanvasGroup* group = canvasGroup.Get()) {
        // The group is made interactable only once the fade has finished, not while the menu is
        // still appearing.
        fade_ = tt::Fade(*group, 1.0f, fadeInDuration).OnComplete([group] { group->interactable = true; });
    }
}

void MainMenu::Hide() {
    AdsUtility::OnMenuScreenClosed();
    fade_.Kill();
    gameObject().SetActive(false);
    if (tt::CanvasGroup* group = canvasGroup.Get()) {
        fade_ = tt::Fade(*group, 0.0f, fadeOutDuraion).OnComplete([group] { group->interactable = false; });
    }
}

void MainMenu::ShowTabOnFirstOpen(int index) {
    if (ToggleButtonGroup* tabs = menuTabs.Get()) tabs->Toggle(index);
}

// Also runs OnTabClick itself, so pages and title are set whether or not Toggle calls the tab's
// action. OnTabClick must therefore stand being run twice for the same index.
void MainMenu::ShowTabOnReturn(int index) {
    if (ToggleButtonGroup* tabs = menuTabs.Get()) tabs->Toggle(index);
    OnTabClick(index);
}

// An index that is not one of the named cases falls to the drawing page, which is why the title
// starts as that page's.
void MainMenu::OnTabClick(int index) {
    DrawingPanel* drawing = drawModePanel.Get();
    MenuPage* coloring = coloringModePanel.Get();
    const char* title = "Drawing Mode";
    switch (index) {
        case TAB_COLORING:
            if (drawing) drawing->Hide();
            if (coloring) coloring->Show();
            title = "Coloring Mode";
            break;
        case TAB_GRAFT:
        case TAB_ENGLISH:
            // The mini-games take the whole page at once, without the pages' close animations.
            if (drawing) drawing->gameObject().SetActive(false);
            if (coloring) coloring->gameObject().SetActive(false);
            title = index == TAB_GRAFT ? "Graft Picture" : "Learn Englishs";
            break;
        default:
            if (drawing) drawing->Show();
            if (coloring) coloring->Hide();
            break;
    }
    // Runs for every tab, so choosing a page also switches off the mini-game that was open.
    SetActive(GraftMode, index == TAB_GRAFT);
    SetActive(EnglishMode, index == TAB_ENGLISH);
    if (tt::Text* text = txt.Get()) text->text = title;
}

void MainMenu::OnSettingClick() { Post(Setting{}); }

// The flags must be set before the layout, which counts only tabs that are active.
void MainMenu::SetMiniGameTabsVisible(bool visible) {
    SetActive(btnGraft, visible);
    SetActive(btnLearningEng, visible);
    LayOutTabs();
}

// Shown tabs keep their group order and are spread evenly around zero: three get -1, 0 and 1 times
// TAB_SPACING, two get -0.5 and 0.5. With none shown, the placing loop does not run.
void MainMenu::LayOutTabs() {
    ToggleButtonGroup* tabs = menuTabs.Get();
    if (!tabs) return;
    std::vector<tt::RectTransform*> shown;
    for (const auto& tab : tabs->ToggleButtons()) {
        if (ToggleButtonBase* t = tab.Get(); t && t->gameObject().activeSelf())
            if (auto* rect = t->GetComponent<tt::RectTransform>()) shown.push_back(rect);
    }
    // The tabs that are shown sit side by side, centred on the bar.
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->anchoredPosition.x = (static_cast<float>(i) - (shown.size() - 1) / 2.0f) * TAB_SPACING;
}

}  // namespace game
