/*
 * Assembles the menu as a tree of panels, images, texts and buttons, then hands the parts to the
 * MainMenu component that runs them. BuildMainMenu creates the root and its children, with
 * BuildDrawingPanel and BuildTabs supplying the two larger parts, and fills the component's
 * handles last, when their targets exist. No click handlers are attached here; the menu receives
 * the settings button and the tab group to work with. The four page roots share one rectangle, and
 * the drawing page is the one left on.
 */
#include "game/ui/main_menu_builder.h"

#include <array>

#include "engine/core/scene.h"
#include "engine/ui/ui_build.h"
#include "game/ui/main_menu.h"
#include "game/ui/ui_names.h"
#include "game/ui/ui_style.h"
#include "game/ui/widgets/toggle_button.h"

namespace game {

namespace {

using namespace tt::ui;
namespace style = ui_style;

// A white card with a soft shadow under it; returns the card.
tt::GameObject& BuildCard(tt::Scene& scene, tt::Transform& parent, const char* name, RectDef rect) {
    // The shadow is a copy of the card's rectangle moved 14 units down, made first so that it lies
    // underneath. It is a sibling of the card, not a child, so moving or hiding the card leaves it
    // in place.
    RectDef shadow = rect;
    shadow.position += glm::vec2(0.0f, -14.0f);
    BuildImage(scene, parent, {.name = std::string(name) + "Shadow", .rect = shadow, .color = style::SHADOW,
                               .cornerRadius = style::CARD_RADIUS});
    return BuildPanel(scene, parent,
                      {.name = name, .rect = rect, .color = style::CARD, .cornerRadius = style::CARD_RADIUS});
}

// Leaves the page switched on, unlike the other three roots, to agree with BuildTabs, which starts
// on the drawing tab. The returned panel sits on the page root, and its handles point at the
// button, icon and text made here.
DrawingPanel& BuildDrawingPanel(tt::Scene& scene, tt::Transform& parent) {
    tt::GameObject& page = BuildPanel(scene, parent, {.name = ui_names::DRAWING_PANEL,
                                                      .rect = Stretch({0, 400, 0, 280}), .canvasGroup = true});
    tt::GameObject& card = BuildCard(scene, page.transform(), "LevelCard", Centered({860, 1060}, {0, 40}));
    auto& levelText = BuildText(scene, card.transform(),
                                {.name = ui_names::LEVEL_TEXT, .rect = Top({760, 130}, -110), .text = "Level 1",
                                 .fontSize = 96, .color = style::INK});
    // Backing and icon share the centre {0, 50}; 580 against 500 units leaves a rim of 40 around
    // the icon.
    BuildImage(scene, card.transform(), {.name = "LevelIconBack", .rect = Centered({580, 580}, {0, 50}),
                                         .color = tt::ColorFromHex("#FFF4D6"), .cornerRadius = 64});
    auto& icon = BuildImage(scene, card.transform(),
                            {.name = ui_names::LEVEL_ICON, .rect = Centered({500, 500}, {0, 50}),
                             .color = tt::colors::WHITE, .preserveAspect = true});
    icon.sprite = style::Icon("pen");
    auto& play = BuildButton(scene, card.transform(),
                             {.name = ui_names::PLAY_BUTTON, .rect = Bottom({560, 190}, 130), .color = style::GREEN,
                              .cornerRadius = 95, .label = "PLAY", .labelSize = 92});
    auto* panel = page.AddComponent<DrawingPanel>();
    page.AddComponent<AnimationUIPanel>()->fadeOutDuraion = 0.2f;
    panel->playButton = &play;
    panel->levelIcon = &icon;
    panel->levelTxt = &levelText;
    return *panel;
}

// One row of the table in BuildTabs. The pointers are not owned, so the texts must outlive the
// row; icon is a name for style::Icon and color fills the round badge behind it.
struct TabSpec {
    const char* name;
    const char* label;
    const char* icon;
    tt::Color color;
};

// The two mini-game tabs go out through the reference parameters because the menu can hide them
// apart from the others; the group itself is the return value.
ToggleButtonGroup& BuildTabs(tt::Scene& scene, tt::Transform& parent, tt::GameObject*& graftTab,
                             tt::GameObject*& englishTab) {
    tt::GameObject& bar = BuildCard(scene, parent, ui_names::MENU_TABS, Bottom({1000, 250}, 265));
    // A row's position is its tab index: Draw 0, Color 1, Puzzle 2, Words 3. It has to agree with
    // the TAB_ constants of MainMenu and with the tests for 2 and 3 in the loop below.
    const std::array<TabSpec, 4> tabs{{{ui_names::DRAWING_TAB, "Draw", "pen", style::PINK},
                                       {ui_names::COLORING_TAB, "Color", "gallery", style::SKY},
                                       {ui_names::GRAFT_TAB, "Puzzle", "star", style::ORANGE},
                                       {ui_names::ENGLISH_TAB, "Words", "sound", style::PURPLE}}};
    // One config is shared by the four toggles, so a change to it reaches them together.
    auto config = std::make_shared<ToggleButtonConfig>(ToggleButtonConfig{
        .mainNormalColor = tt::ColorFromHex("#F3F0F8"), .mainToggledColor = style::YELLOW,
        .iconNormalColor = style::INK_SOFT, .iconToggledColor = style::INK,
        .textNormalColor = style::INK_SOFT, .textToggledColor = style::INK});
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const TabSpec& spec = tabs[i];
        // The x positions come out as -360, -120, 120 and 360, centred on the bar. With 240
        // between centres, the same figure as MainMenu::TAB_SPACING, 220-unit buttons keep gaps of
        // 20, and the outer edges at 470 stay inside the bar's half width of 500.
        auto& button = BuildButton(scene, bar.transform(),
                                   {.name = spec.name, .rect = Centered({220, 210}, {-360.0f + 240.0f * i, 0}),
                                    .color = config->mainNormalColor, .cornerRadius = 56});
        auto& badge = BuildImage(scene, button.transform(), {.name = "Badge", .rect = Centered({120, 120}, {0, 28}),
                                                             .color = spec.color, .cornerRadius = 60});
        auto& icon = BuildImage(scene, badge.transform(), {.name = "Icon", .rect = Centered({84, 84}),
                                                           .color = tt::colors::WHITE, .preserveAspect = true});
        icon.sprite = style::Icon(spec.icon);
        auto& label = BuildText(scene, button.transform(), {.name = "Label", .rect = Bottom({210, 60}, 12),
                                                            .text = spec.label, .fontSize = 40});
        auto* toggle = button.gameObject().AddComponent<ToggleButton>();
        toggle->mainBtnImg = button.GetComponent<tt::UIImage>();
        toggle->textMesh = &label;
        toggle->toggleButtonConfig = config;
        if (i == 2) graftTab = &button.gameObject();
        if (i == 3) englishTab = &button.gameObject();
    }
    auto* group = bar.AddComponent<ToggleButtonGroup>();
    group->toggleIndex = MainMenu::TAB_DRAWING;
    return *group;
}

}  // namespace

MainMenu& BuildMainMenu(tt::Scene& scene, tt::Transform& canvas) {
    tt::GameObject& root = BuildPanel(scene, canvas, {.name = ui_names::MAIN_MENU, .canvasGroup = true});
    BuildImage(scene, root.transform(), {.name = "MenuBackground", .rect = Stretch(),
                                         .sprite = style::Gradient(style::BACKGROUND_TOP, style::BACKGROUND_BOTTOM),
                                         .raycastTarget = true});
    auto& title = BuildText(scene, root.transform(), {.name = ui_names::MENU_TITLE, .rect = Top({760, 140}, -150),
                                                      .text = "Drawing Mode", .fontSize = 88, .color = style::INK});
    auto& settings = BuildButton(scene, root.transform(),
                                 {.name = ui_names::SETTINGS_BUTTON, .rect = At({1, 1}, {150, 150}, {-110, -150}),
                                  .color = style::PURPLE, .cornerRadius = 75});
    BuildImage(scene, settings.transform(), {.name = "Icon", .rect = Centered({96, 96}),
                                             .sprite = style::Icon("settings"), .preserveAspect = true});

    DrawingPanel& drawing = BuildDrawingPanel(scene, root.transform());
    // Roots the coloring list and the mini-games fill; off until their tab is chosen.
    tt::GameObject& coloring = BuildPanel(scene, root.transform(), {.name = ui_names::COLORING_PANEL,
                                                                    .rect = Stretch({0, 400, 0, 280}),
                                                                    .canvasGroup = true});
    // Added before MenuPage, whose Awake looks for an AnimationUIPanel on the same object.
    coloring.AddComponent<AnimationUIPanel>()->fadeOutDuraion = 0.2f;
    auto* coloringPage = coloring.AddComponent<MenuPage>();
    coloring.SetActive(false);
    // The mini-game roots are plain objects with neither MenuPage nor canvas group, so they are
    // switched without a panel animation of their own.
    tt::GameObject& graft = BuildPanel(scene, root.transform(), {.name = ui_names::GRAFT_MODE,
                                                                 .rect = Stretch({0, 400, 0, 280})});
    graft.SetActive(false);
    tt::GameObject& english = BuildPanel(scene, root.transform(), {.name = ui_names::ENGLISH_MODE,
                                                                   .rect = Stretch({0, 400, 0, 280})});
    english.SetActive(false);

    tt::GameObject* graftTab = nullptr;
    tt::GameObject* englishTab = nullptr;
    ToggleButtonGroup& tabs = BuildTabs(scene, root.transform(), graftTab, englishTab);

    auto* menu = root.AddComponent<MainMenu>();
    menu->canvasGroup = root.GetComponent<tt::CanvasGroup>();
    // Replaces the default of 0, which would leave no time for a fade-out.
    menu->fadeOutDuraion = 0.2f;
    menu->settingBtn = &settings;
    menu->menuTabs = &tabs;
    menu->drawModePanel = &drawing;
    menu->coloringModePanel = coloringPage;
    menu->GraftMode = &graft;
    menu->EnglishMode = &english;
    menu->txt = &title;
    // These two are the tab buttons, while GraftMode and EnglishMode above are the page roots.
    menu->btnGraft = graftTab;
    menu->btnLearningEng = englishTab;
    return *menu;
}

}  // namespace game
