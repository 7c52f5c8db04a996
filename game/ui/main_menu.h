// The mode chooser: tabs (0 drawing, 1 coloring, 2 picture graft, 3 word quiz) above one page per
// mode, a title and a settings button. Show fades it in (taking input once the fade ends), Hide
// switches it off; each first stops the other's fade, so a quick back-and-forth never leaves a
// menu that is invisible or deaf.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/singleton_behaviour.h"
#include "game/ui/drawing_panel.h"
#include "game/ui/menu_page.h"
#include "game/ui/widgets/toggle_button_group.h"

namespace game {

class MainMenu : public SingletonBehaviour<MainMenu> {
public:
    MainMenu() { dontDestroyOnLoad = false; }

    static constexpr int TAB_DRAWING = 0;
    static constexpr int TAB_COLORING = 1;
    static constexpr int TAB_GRAFT = 2;
    static constexpr int TAB_ENGLISH = 3;
    static constexpr float TAB_SPACING = 240.0f;

    tt::Handle<tt::CanvasGroup> canvasGroup;
    float fadeInDuration = 0.2f;
    float fadeOutDuraion = 0.0f;
    tt::Handle<tt::Button> settingBtn;
    tt::Handle<ToggleButtonGroup> menuTabs;
    tt::Handle<DrawingPanel> drawModePanel;
    tt::Handle<MenuPage> coloringModePanel;
    tt::Handle<tt::GameObject> GraftMode;
    tt::Handle<tt::GameObject> EnglishMode;
    tt::Handle<tt::Text> txt;
    tt::Handle<tt::GameObject> btnGraft;
    tt::Handle<tt::GameObject> btnLearningEng;

    DrawingPanel* GetDrawingPanel() const { return drawModePanel.Get(); }
    MenuPage* GetColoringPanel() const { return coloringModePanel.Get(); }

    void Start() override;

    void Show();
    void Hide();
    void ShowTabOnFirstOpen(int index);
    void ShowTabOnReturn(int index);
    void OnTabClick(int index);
    void OnSettingClick();
    // The two mini-game tabs, shown or hidden by the first launch's remote switch.
    void SetMiniGameTabsVisible(bool visible);

private:
    void LayOutTabs();
    tt::Tween fade_;
};

}  // namespace game
