/*
 * Builds the widgets that the mini-game pages have in common and plays the star animation. Each
 * builder puts its objects under the given parent through the engine's UI helpers and derives
 * inner sizes from the rect it gets, so one builder serves several button sizes. Icons come from
 * one sprite cache. The win panel is put together from the card and pill button builders and
 * starts hidden; a page shows it and then calls PlayStarWin on the star it got back.
 */
#include "game/minigames/minigame_widgets.h"

#include <map>
#include <vector>

#include "engine/core/tween/tween.h"
#include "game/minigames/minigame_art.h"

namespace game {

namespace {
using namespace tt::ui;

constexpr const char* TEXT_DARK = "#2B2B2B";

}  // namespace

std::shared_ptr<tt::Sprite> UiSprite(const std::string& name) {
    // Shared by every page; a missing icon is logged once and stays empty.
    static std::map<std::string, std::shared_ptr<tt::Sprite>> cache;
    // The test is for the key, not the pointer: a null sprite from a failed load is cached too, so
    // the file is not tried again. The cache shares ownership, so sprites stay loaded until the
    // program ends.
    const auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    return cache[name] = LoadContentSprite("sprites/ui/" + name + ".png");
}

std::string LevelTitle(int levelall) {
    return "LEVEL " + std::to_string(levelall + 1);
}

// The shadow is a sibling of the card, not a child. Moving or hiding the returned card alone
// leaves the shadow where it was; hide the parent to hide both.
tt::UIImage& BuildCard(tt::Scene& scene, tt::Transform& parent, const std::string& name, const RectDef& rect,
                       float cornerRadius) {
    RectDef shadow = rect;
    shadow.position.y -= 14.0f;
    BuildImage(scene, parent,
               {.name = name + "Shadow",
                .rect = shadow,
                .color = {0.2f, 0.25f, 0.4f, 0.16f},
                .cornerRadius = cornerRadius});
    return BuildImage(scene, parent, {.name = name, .rect = rect, .cornerRadius = cornerRadius});
}

// `icon` must not be null here, unlike in BuildPillButton, because it is turned into a std::string
// for the lookup.
tt::Button& BuildIconButton(tt::Scene& scene, tt::Transform& parent, const std::string& name,
                            const RectDef& rect, const char* icon, const char* color,
                            std::function<void()> onClick) {
    auto& button = BuildButton(scene, parent,
                               {.name = name,
                                .rect = rect,
                                .sprite = UiSprite("button_round"),
                                .color = tt::ColorFromHex(color),
                                .preserveAspect = true,
                                .onClick = std::move(onClick)});
    // Sizes follow the face: on a 200 by 200 button the icon is 110 by 110 and sits 6 above the
    // centre.
    BuildImage(scene, button.transform(),
               {.name = "Icon",
                .rect = Centered(rect.size * 0.55f, {0.0f, rect.size.y * 0.03f}),
                .sprite = UiSprite(icon),
                .preserveAspect = true});
    return button;
}

// `icon` may be null: the button then has no icon child and the label takes the full width between
// its margins.
tt::Button& BuildPillButton(tt::Scene& scene, tt::Transform& parent, const std::string& name,
                            const RectDef& rect, const std::string& label, const char* color,
                            const char* icon, std::function<void()> onClick) {
    auto& button = BuildButton(scene, parent,
                               {.name = name,
                                .rect = rect,
                                .color = tt::ColorFromHex(color),
                                .cornerRadius = rect.size.y * 0.5f,
                                .onClick = std::move(onClick)});
    // For a button 150 high the icon side is 105, its centre lies 76.5 from the left edge (52.5 +
    // 24), and the label starts at 129 (24 + 105). With no icon the side is 0 and the label starts
    // at 24.
    const float iconSide = icon ? rect.size.y * 0.7f : 0.0f;
    if (icon) {
        BuildImage(scene, button.transform(),
                   {.name = "Icon",
                    .rect = At({0.0f, 0.5f}, {iconSide, iconSide}, {iconSide * 0.5f + 24.0f, 0.0f}),
                    .sprite = UiSprite(icon),
                    .preserveAspect = true});
    }
    BuildText(scene, button.transform(),
              {.name = "Label",
               .rect = Stretch({24.0f + iconSide, 10.0f, 24.0f, 10.0f}),
               .text = label,
               .fontSize = rect.size.y * 0.45f,
               .color = tt::colors::WHITE,
               .bestFit = true});
    return button;
}

// The text starts as "LEVEL 1"; the page has to write the real number once it knows its progress.
tt::Text& BuildTitle(tt::Scene& scene, tt::Transform& parent, const std::string& name, float y) {
    return BuildText(scene, parent,
                     {.name = name,
                      .rect = Centered({900.0f, 140.0f}, {0.0f, y}),
                      .text = LevelTitle(0),
                      .fontSize = 110.0f,
                      .color = tt::ColorFromHex(TEXT_DARK)});
}

WinPanel BuildWinPanel(tt::Scene& scene, tt::Transform& parent, const std::string& name,
                       const std::string& nextName, std::function<void()> onNext) {
    // The dimmed page blocks input, so the controls behind it cannot be tapped while the panel is
    // up.
    tt::GameObject& panel = BuildPanel(
        scene, parent,
        {.name = name, .color = {0.1f, 0.12f, 0.2f, 0.45f}, .cornerRadius = 60.0f, .blocksInput = true});
    auto& card = BuildCard(scene, panel.transform(), "WinCard", Centered({800.0f, 740.0f}), 80.0f);
    auto& star = BuildImage(scene, card.transform(),
                            {.name = "WinStar",
                             .rect = Top({360.0f, 360.0f}, -40.0f),
                             .sprite = UiSprite("star"),
                             .preserveAspect = true});
    BuildText(scene, card.transform(),
              {.name = "WinCheer",
               .rect = Centered({700.0f, 130.0f}, {0.0f, -40.0f}),
               .text = "Well done!",
               .fontSize = 96.0f,
               .color = tt::ColorFromHex("#FF0095")});
    BuildPillButton(scene, card.transform(), nextName, Bottom({480.0f, 150.0f}, 110.0f), "NEXT", "#3FAF5A",
                    "next", std::move(onNext));
    // Hidden only after its children are built; activating the panel later brings up card, shadow,
    // star and button together.
    panel.SetActive(false);
    // Plain pointers to objects that live in the scene: the caller does not own them and must not
    // delete them.
    return {&panel, &star.transform()};
}

// Can be called again at any time: running tweens are killed and the start pose is set anew, so a
// replay does not begin from a half-finished pose.
void PlayStarWin(tt::Transform& star) {
    tt::Tween::Kill(star);
    star.SetLocalScale(glm::vec3(0.2f, 0.2f, 1.0f));
    star.SetLocalEulerZ(-30.0f);
    tt::Tween::Scale(star, 1.0f, 0.5f).SetEase(tt::Ease::OutBack);
    tt::Tween::LocalRotateZ(star, 0.0f, 0.5f).SetEase(tt::Ease::OutBack);
    // Starts at 0.55 s, just after the 0.5 s pop has ended, because both change the scale and
    // would disturb each other. The whole animation takes 1.15 s.
    tt::Tween::PunchScale(star, {0.12f, 0.12f, 0.0f}, 0.6f, 3).SetDelay(0.55f);
}

}  // namespace game
