/*
 * Builds the coloring screens object by object in code and wires each component's handles to the
 * widgets it drives. BuildColoringMenus calls one builder per screen; all but the confetti and the
 * ColoringScreens object go under the canvas, or the list under a page the caller supplies. The
 * builders only set up structure and starting state: the bar, the completion panel and the curtain
 * begin inactive, while the palette stays active behind its canvas group. Build order matters,
 * since siblings created later lie above earlier ones and since lists such as shadeImages are
 * matched to buttons by position.
 */
#include "game/coloring/menus/coloring_menus.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_build.h"
#include "game/coloring/menus/coloring_menu_names.h"
#include "game/coloring/menus/ui_sprites.h"
#include "game/ui/widgets/toggle_button.h"

namespace game {
namespace {

namespace ui = tt::ui;
namespace names = coloring_names;
using tt::ColorFromHex;

const tt::Color CHARCOAL = ColorFromHex("#2B2B2B");
const tt::Color PAGE = ColorFromHex("#FFF3E4");
const tt::Color SHADOW{0.36f, 0.25f, 0.45f, 0.16f};
constexpr float ROUND_BUTTON = 150.0f;

// A white round button with a dark ring and an icon, as every menu button of the game.
tt::Button& IconButton(tt::Scene& scene, tt::Transform& parent, const std::string& name, ui::RectDef rect,
                       const std::string& icon, tt::Color fill = tt::colors::WHITE) {
    // The shadow is the button's sibling, built first so that it lies beneath, and sits 8 units
    // lower. Being separate, it does not follow the button if that is moved or hidden later.
    auto& shadow = ui::BuildImage(
        scene, parent, {.name = name + "Shadow", .rect = rect, .color = SHADOW, .cornerRadius = rect.size.x});
    shadow.GetComponent<tt::RectTransform>()->anchoredPosition += glm::vec2(0.0f, -8.0f);
    auto& button = ui::BuildButton(
        scene, parent, {.name = name, .rect = rect, .color = CHARCOAL, .cornerRadius = rect.size.x});
    // The button's own image is the charcoal disc; insetting the fill by 7 units on every side
    // leaves that much of it showing as the ring.
    ui::BuildImage(
        scene, button.transform(),
        {.name = "Fill", .rect = ui::Stretch(glm::vec4(7.0f)), .color = fill, .cornerRadius = rect.size.x});
    // The inset scales with the button: a width of 150 gives 30 on each side and a 90 unit icon, a
    // width of 170 gives 34 and 102.
    ui::BuildImage(scene, button.transform(),
                   {.name = "Icon",
                    .rect = ui::Stretch(glm::vec4(rect.size.x * 0.2f)),
                    .sprite = UiIcon(icon),
                    .preserveAspect = true});
    return button;
}

tt::Handle<ColoringPanel> BuildLevelList(tt::Scene& scene, tt::Transform& canvas, tt::Transform* listParent,
                                         int pictureCount) {
    // With a listParent the panel is only a transparent container inside the caller's page. On its
    // own it needs an opaque background that blocks input to whatever lies beneath.
    const bool ownPage = listParent == nullptr;
    tt::GameObject& page = ui::BuildPanel(scene, ownPage ? canvas : *listParent,
                                          {.name = names::COLORING_PANEL,
                                           .color = ownPage ? PAGE : tt::Color(0.0f),
                                           .canvasGroup = ownPage,
                                           .blocksInput = ownPage});
    auto* panel = page.AddComponent<ColoringPanel>();
    if (ownPage) {
        // Set only for the page of its own. Without animUI, ColoringPanel::Hide switches the
        // object off at once instead of waiting for a close animation.
        panel->animUI = page.AddComponent<AnimationUIPanel>();
        ui::BuildImage(scene, page.transform(),
                       {.name = "TopBand",
                        .rect = ui::Top({1080.0f, 330.0f}, -165.0f),
                        .color = ColorFromHex("#FFE1C7")});
        ui::BuildText(scene, page.transform(),
                      {.name = "Title",
                       .rect = ui::Top({1000.0f, 150.0f}, -150.0f),
                       .text = "COLORING",
                       .fontSize = 110.0f,
                       .color = ColorFromHex("#8E5CE6")});
        ui::BuildText(scene, page.transform(),
                      {.name = "Subtitle",
                       .rect = ui::Top({1000.0f, 70.0f}, -255.0f),
                       .text = "Pick a picture to colour",
                       .fontSize = 46.0f,
                       .color = ColorFromHex("#5E6670"),
                       .weight = tt::FontWeight::Regular});
    }
    // The top inset of 340 clears the 330 unit band and leaves a gap of 10; inside another page no
    // band is drawn, so the list takes the full height.
    const glm::vec4 listInsets =
        ownPage ? glm::vec4(30.0f, 40.0f, 30.0f, 340.0f) : glm::vec4(30.0f, 0.0f, 30.0f, 0.0f);
    tt::GameObject& viewport = ui::BuildPanel(scene, page.transform(),
                                              {.name = names::LEVEL_LIST,
                                               .rect = ui::Stretch(listInsets),
                                               .color = {1.0f, 1.0f, 1.0f, 0.0f},
                                               .blocksInput = true});
    viewport.AddComponent<tt::RectMask2D>();
    // Anchored and pivoted at the top edge, so extra height grows downwards and the first row
    // stays at the top. A width of 0 adds nothing to the stretched anchors, which makes the
    // content as wide as the viewport.
    auto& content = ui::BuildRect(scene, viewport.transform(), "Content",
                                  {.anchorMin = {0.0f, 1.0f},
                                   .anchorMax = {1.0f, 1.0f},
                                   .pivot = {0.5f, 1.0f},
                                   .position = {0.0f, 0.0f},
                                   .size = {0.0f, 100.0f}});
    auto* grid = content.gameObject().AddComponent<tt::GridLayoutGroup>();
    // Three cells and two gaps take 3 * 320 + 2 * 24 = 1008 units, which fits the 1020 left of a
    // 1080 wide page after the side insets of 30.
    grid->columns = 3;
    grid->cellSize = {320.0f, 320.0f};
    grid->spacing = {24.0f, 30.0f};
    grid->padding = {0.0f, 40.0f, 0.0f, 20.0f};
    auto* scroll = viewport.AddComponent<tt::ScrollRect>();
    scroll->content = &content;

    // Entries must be created in level order and be the content's only children: GetLevelNum
    // derives the level from the sibling index, and the panel from the position in
    // vehicleItemColoringLevels.
    for (int level = 1; level <= pictureCount; ++level) {
        auto& entry = ui::BuildButton(scene, content.transform(),
                                      {.name = names::LevelItem(level),
                                       .rect = ui::Centered({320.0f, 320.0f}),
                                       .color = {1.0f, 1.0f, 1.0f, 0.0f}});
        // The button's own image is invisible, so a colour change on it would show nothing;
        // scaling moves the whole card with its children.
        entry.transition = tt::Selectable::Transition::Scale;
        tt::Transform& t = entry.transform();
        ui::BuildImage(scene, t,
                       {.name = "Shadow",
                        .rect = ui::Stretch({6.0f, 0.0f, 6.0f, 14.0f}),
                        .color = SHADOW,
                        .cornerRadius = 56.0f});
        ui::BuildImage(scene, t,
                       {.name = "Card",
                        .rect = ui::Stretch({6.0f, 10.0f, 6.0f, 4.0f}),
                        .color = tt::colors::WHITE,
                        .cornerRadius = 52.0f});
        auto* item = entry.gameObject().AddComponent<ItemColoringLevel>();
        item->button = &entry;
        // Built before the stroke so that the line art covers the paint. Both use the same insets,
        // which leave an area of 252 by 250 units, so that the two layers line up; change them
        // together.
        auto& color = ui::BuildImage(
            scene, t,
            {.name = "Color", .rect = ui::Stretch({34.0f, 38.0f, 34.0f, 32.0f}), .preserveAspect = true});
        // Stays off until SetColorImg receives a saved picture; an image with no sprite would show
        // as a plain rectangle.
        color.gameObject().SetActive(false);
        item->colorImg = &color;
        item->strokeImg = &ui::BuildImage(
            scene, t,
            {.name = "Stroke", .rect = ui::Stretch({34.0f, 38.0f, 34.0f, 32.0f}), .preserveAspect = true});
        auto& lock = ui::BuildImage(scene, t,
                                    {.name = "Lock",
                                     .rect = ui::At({1.0f, 1.0f}, {90.0f, 90.0f}, {-50.0f, -50.0f}),
                                     .sprite = UiIcon("lock"),
                                     .preserveAspect = true});
        // The lock is built visible; ColoringPanel::Start hides it through SetUpLocked(false).
        item->adRewardedLock = &lock.gameObject();
        panel->vehicleItemColoringLevels.emplace_back(item);
    }
    return panel;
}

tt::Handle<ColoringIngameUI> BuildIngameBar(tt::Scene& scene, tt::Transform& canvas) {
    tt::GameObject& bar = ui::BuildPanel(scene, canvas, {.name = names::INGAME_UI});
    auto* ingame = bar.AddComponent<ColoringIngameUI>();
    tt::Transform& t = bar.transform();
    const glm::vec2 size{ROUND_BUTTON, ROUND_BUTTON};
    ingame->backBtn =
        &IconButton(scene, t, names::BACK_BUTTON, ui::At({0.0f, 1.0f}, size, {110.0f, -120.0f}), "back");
    ingame->undoBtn =
        &IconButton(scene, t, names::UNDO_BUTTON, ui::At({0.0f, 1.0f}, size, {110.0f, -270.0f}), "undo");
    ingame->forwardBtn =
        &IconButton(scene, t, names::FORWARD_BUTTON, ui::At({0.0f, 1.0f}, size, {280.0f, -270.0f}), "redo");
    ingame->settingBtn = &IconButton(scene, t, names::SETTING_BUTTON,
                                     ui::At({1.0f, 1.0f}, size, {-110.0f, -120.0f}), "settings");
    // The larger size needs its own offset: 120 - 85 and 110 - 75 both leave 35 units to the right
    // edge, in line with the settings button above.
    ingame->doneBtn =
        &IconButton(scene, t, names::DONE_BUTTON, ui::At({1.0f, 1.0f}, {170.0f, 170.0f}, {-120.0f, -280.0f}),
                    "done", ColorFromHex("#3FAF5A"));
    auto& pill = ui::BuildImage(scene, t,
                                {.name = "LevelPill",
                                 .rect = ui::Top({420.0f, 120.0f}, -120.0f),
                                 .color = tt::colors::WHITE,
                                 .cornerRadius = 60.0f});
    ingame->levelText = &ui::BuildText(scene, pill.transform(),
                                       {.name = names::LEVEL_TEXT,
                                        .rect = ui::Stretch(),
                                        .text = "Level 1",
                                        .fontSize = 64.0f,
                                        .color = ColorFromHex("#8E5CE6")});
    bar.SetActive(false);
    return ingame;
}

// A round swatch the toggle group selects: a ring shows around the chosen one.
ToggleButtonTick& Swatch(tt::Scene& scene, tt::Transform& parent, const std::string& name, glm::vec2 at,
                         float side, tt::Color color, tt::UIImage** swatchOut) {
    // Stacks three discs on an invisible button: the charcoal ring at full size, the white tick
    // inset by 7 units and the colour inset by 12% of the side. At a side of 140 that inset is
    // 16.8, which leaves a 9.8 unit band for the tick between colour and ring.
    auto& button = ui::BuildButton(scene, parent,
                                   {.name = name,
                                    .rect = ui::At({0.0f, 0.0f}, {side, side}, at),
                                    .color = {1.0f, 1.0f, 1.0f, 0.0f},
                                    .cornerRadius = side});
    auto& ring =
        ui::BuildImage(scene, button.transform(),
                       {.name = "Ring", .rect = ui::Stretch(), .color = CHARCOAL, .cornerRadius = side});
    auto& tick = ui::BuildImage(scene, button.transform(),
                                {.name = "Tick",
                                 .rect = ui::Stretch(glm::vec4(7.0f)),
                                 .color = tt::colors::WHITE,
                                 .cornerRadius = side});
    ring.transform().SetSiblingIndex(0);
    // Has to stay a direct child of the button, because ShowAvailableShades switches the swatch's
    // parent on and off.
    auto& swatch = ui::BuildImage(scene, button.transform(),
                                  {.name = "Swatch",
                                   .rect = ui::Stretch(glm::vec4(side * 0.12f)),
                                   .color = color,
                                   .cornerRadius = side});
    auto* toggle = button.gameObject().AddComponent<ToggleButtonTick>();
    toggle->tickImg = &tick;
    toggle->button = &button;
    *swatchOut = &swatch;
    return *toggle;
}

tt::Handle<ColorPallete> BuildPalette(tt::Scene& scene, tt::Transform& canvas) {
    // SetVisible works through the canvas group and does nothing without one.
    tt::GameObject& root = ui::BuildPanel(
        scene, canvas,
        {.name = names::PALETTE, .rect = ui::Bottom({1080.0f, 470.0f}, 200.0f), .canvasGroup = true});
    ui::BuildImage(scene, root.transform(),
                   {.name = "Shadow",
                    .rect = ui::Stretch({0.0f, -60.0f, 0.0f, -8.0f}),
                    .color = SHADOW,
                    .cornerRadius = 70.0f});
    ui::BuildPanel(scene, root.transform(),
                   {.name = "Card",
                    .rect = ui::Stretch({0.0f, -60.0f, 0.0f, 0.0f}),
                    .color = tt::colors::WHITE,
                    .cornerRadius = 70.0f,
                    .blocksInput = true});
    auto* palette = root.AddComponent<ColorPallete>();
    // Filled before the buttons are made, since their number and colours come from it. The same
    // config answers the selections later, so button g stands for group g.
    palette->colorPalleteConfig = ColorPalleteConfig::Default();
    const auto& groups = palette->colorPalleteConfig.colorShadesDatas;

    tt::GameObject& groupPanel = ui::BuildPanel(scene, root.transform(), {.name = "ColorGroups"});
    const float groupSide = 96.0f, groupStep = 104.0f;
    // Centres the row on 540, the middle of the 1080 wide panel. Ten groups start at 540 - 104 *
    // 4.5 = 72 and end at 1008, which leaves 24 units beside the outer swatches.
    const float groupStart = 540.0f - groupStep * (static_cast<float>(groups.size()) - 1.0f) * 0.5f;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        tt::UIImage* swatch = nullptr;
        // Five shades give index 2, four also 2 and three 1. Every group needs at least one shade:
        // an empty one would be read out of bounds here.
        const tt::Color middle = groups[g].shades[groups[g].shades.size() / 2];
        Swatch(scene, groupPanel.transform(), names::GroupButton(static_cast<int>(g)),
               {groupStart + groupStep * static_cast<float>(g), 370.0f}, groupSide, middle, &swatch);
    }
    palette->colorGroupPanel = groupPanel.AddComponent<ToggleButtonGroup>();

    auto& chosen = ui::BuildImage(scene, root.transform(),
                                  {.name = "ChosenRing",
                                   .rect = ui::At({0.0f, 0.0f}, {190.0f, 190.0f}, {130.0f, 165.0f}),
                                   .color = CHARCOAL,
                                   .cornerRadius = 190.0f});
    // GetStartColor returns this first shade of the first group until a shade is selected.
    palette->choosingColorImg = &ui::BuildImage(scene, chosen.transform(),
                                                {.name = "ChosenColor",
                                                 .rect = ui::Stretch(glm::vec4(9.0f)),
                                                 .color = groups[0].shades[0],
                                                 .cornerRadius = 190.0f});
    tt::GameObject& shadePanel = ui::BuildPanel(scene, root.transform(), {.name = "ColorShades"});
    std::size_t maxShades = 0;
    // Makes enough buttons for the largest group, five in the default config; ShowAvailableShades
    // hides those a smaller group does not use.
    for (const auto& group : groups) maxShades = std::max(maxShades, group.shades.size());
    for (std::size_t j = 0; j < maxShades; ++j) {
        tt::UIImage* swatch = nullptr;
        // Centres lie at 330, 490, 650, 810 and 970. The last swatch ends at 1040, so a sixth,
        // centred at 1130, would fall outside the panel.
        Swatch(scene, shadePanel.transform(), names::ShadeButton(static_cast<int>(j)),
               {330.0f + 160.0f * static_cast<float>(j), 165.0f}, 140.0f, tt::colors::WHITE, &swatch);
        palette->shadeImages.emplace_back(swatch);
    }
    palette->colorShadePanel = shadePanel.AddComponent<ToggleButtonGroup>();
    // Preselects the third shade, which exists in each default group because the smallest, teal,
    // has three.
    palette->colorShadePanel->toggleIndex = 2;
    palette->SetVisible(false);
    return palette;
}

tt::Handle<CompleteColoringPanel> BuildCompletePanel(tt::Scene& scene, tt::Transform& canvas,
                                                     tt::Transform& confettiParent) {
    tt::GameObject& root =
        ui::BuildPanel(scene, canvas, {.name = names::COMPLETE_PANEL, .canvasGroup = true});
    auto* panel = root.AddComponent<CompleteColoringPanel>();
    panel->animationUI = root.AddComponent<AnimationUIPanel>();
    tt::Transform& t = root.transform();
    ui::BuildImage(scene, t,
                   {.name = "Shadow",
                    .rect = ui::Bottom({980.0f, 500.0f}, 262.0f),
                    .color = SHADOW,
                    .cornerRadius = 80.0f});
    auto& card = ui::BuildImage(scene, t,
                                {.name = "Card",
                                 .rect = ui::Bottom({980.0f, 500.0f}, 270.0f),
                                 .color = tt::colors::WHITE,
                                 .cornerRadius = 80.0f,
                                 .raycastTarget = true});
    ui::BuildText(scene, card.transform(),
                  {.name = "Title",
                   .rect = ui::Top({900.0f, 140.0f}, -100.0f),
                   .text = "BEAUTIFUL!",
                   .fontSize = 104.0f,
                   .color = ColorFromHex("#F47FB8")});
    ui::BuildText(scene, card.transform(),
                  {.name = "Subtitle",
                   .rect = ui::Top({900.0f, 80.0f}, -200.0f),
                   .text = "You coloured the whole picture",
                   .fontSize = 48.0f,
                   .color = ColorFromHex("#5E6670"),
                   .weight = tt::FontWeight::Regular});
    panel->homeBtn = &IconButton(scene, card.transform(), names::HOME_BUTTON,
                                 ui::Bottom({170.0f, 170.0f}, 110.0f), "home", ColorFromHex("#4FB3F6"));
    auto* sound = root.AddComponent<tt::AudioSource>();
    sound->clip = tt::Resources::Load<tt::AudioClip>("Sounds/win_chime");
    panel->levelCompleteSFX = sound;

    // The confetti is a scene object under confettiParent, outside the panel, so switching the
    // panel off does not switch it off too.
    tt::GameObject& confetti = scene.CreateObject("ColoringConfetti", &confettiParent);
    confetti.transform().SetLocalPosition({0.0f, 10.5f, 0.0f});
    auto* renderer = confetti.AddComponent<tt::MeshRenderer>();
    renderer->SetSharedMaterial(tt::Material::Create("sprite"));
    renderer->sortingOrder = 500;
    auto* particles = confetti.AddComponent<ParticleSystem>();
    // Starts from the shared confetti preset and replaces these values for a burst that begins
    // high up and falls: direction and gravity both point down.
    ParticleSettings settings = ParticleSettings::Confetti();
    settings.burst = 90;
    settings.direction = -90.0f;
    settings.spread = 50.0f;
    settings.speed = {2.0f, 6.0f};
    settings.gravity = -6.0f;
    settings.size = {0.35f, 0.25f};
    settings.emitRadius = 5.0f;
    settings.lifetime = {2.0f, 3.5f};
    particles->settings = settings;
    panel->confettiVFX = particles;
    root.SetActive(false);
    return panel;
}

tt::Handle<ColoringCurtain> BuildCurtain(tt::Scene& scene, tt::Transform& canvas) {
    tt::GameObject& root = ui::BuildPanel(scene, canvas,
                                          {.name = "ColoringCurtain",
                                           .color = ColorFromHex("#FDEBF1"),
                                           .canvasGroup = true,
                                           .blocksInput = true});
    ui::BuildText(scene, root.transform(),
                  {.name = "Title",
                   .rect = ui::Centered({1000.0f, 160.0f}, {0.0f, 60.0f}),
                   .text = "Let's colour!",
                   .fontSize = 110.0f,
                   .color = ColorFromHex("#8E5CE6")});
    ui::BuildText(scene, root.transform(),
                  {.name = "Hint",
                   .rect = ui::Centered({1000.0f, 90.0f}, {0.0f, -70.0f}),
                   .text = "Tap a space to fill it",
                   .fontSize = 52.0f,
                   .color = ColorFromHex("#5E6670"),
                   .weight = tt::FontWeight::Regular});
    auto* curtain = root.AddComponent<ColoringCurtain>();
    // Finds the group that canvasGroup = true put on the panel above; dropping that flag would
    // leave this handle empty.
    curtain->group = root.GetComponent<tt::CanvasGroup>();
    root.SetActive(false);
    return curtain;
}

}  // namespace

ColoringMenus BuildColoringMenus(tt::Scene& scene, tt::Transform& canvas, const ColoringMenusDef& def) {
    ColoringMenus menus;
    // Created from back to front: each screen lies above those before it on the same canvas, with
    // the curtain last so that it covers them all.
    menus.panel = BuildLevelList(scene, canvas, def.listParent, def.pictureCount);
    menus.ingameUI = BuildIngameBar(scene, canvas);
    menus.palette = BuildPalette(scene, canvas);
    // Required whether standalone or not: confettiParent is dereferenced here.
    menus.completePanel = BuildCompletePanel(scene, canvas, *def.confettiParent);
    // Embedded use ends here with curtain and screens left empty, so callers must test those
    // handles before using them.
    if (!def.standalone) return menus;
    menus.curtain = BuildCurtain(scene, canvas);
    auto* screens = scene.CreateObject("ColoringScreens").AddComponent<ColoringScreens>();
    screens->coloringPanel = menus.panel;
    screens->ingameUI = menus.ingameUI;
    screens->palette = menus.palette;
    screens->completePanel = menus.completePanel;
    menus.screens = screens;
    return menus;
}

}  // namespace game
