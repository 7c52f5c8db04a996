/*
 * Builds the shared frame of a popup: backdrop, card with title band, and close button.
 * BuildPopupCard stacks the parts from back to front and returns pointers to the three that
 * callers go on to use. It attaches no click action, so the caller has to connect the close
 * button.
 */
#include "game/ui/gallery/popup_card.h"

#include "engine/core/scene.h"
#include "engine/ui/ui_build.h"

namespace game::popup_look {

using namespace tt::ui;

// Half the size as corner radius makes the square a circle. The icon takes 62% of it, so a button
// of 130 carries an icon of about 81.
tt::Button& BuildIconButton(tt::Scene& scene, tt::Transform& parent, const std::string& name, glm::vec2 anchor,
                            glm::vec2 offset, float size, tt::Color color, const std::string& icon) {
    auto& button = BuildButton(scene, parent, {.name = name, .rect = At(anchor, {size, size}, offset), .color = color,
                                               .cornerRadius = size / 2});
    BuildImage(scene, button.transform(), {.name = "Icon", .rect = Centered(glm::vec2(size * 0.62f)),
                                           .sprite = Icon(icon), .preserveAspect = true});
    return button;
}

// The backdrop is the root and the card its child, so content added to the card can be moved or
// scaled without the backdrop.
PopupCard BuildPopupCard(tt::Scene& scene, tt::Transform& canvas, const std::string& name, glm::vec2 cardSize,
                         const std::string& title, const std::string& closeName) {
    tt::GameObject& root = BuildPanel(scene, canvas, {.name = name, .color = DIM, .canvasGroup = true,
                                                      .blocksInput = true});
    tt::RectTransform& card = BuildRect(scene, root.transform(), name + "Card", Centered(cardSize));
    BuildImage(scene, card.transform(), {.name = "Shadow", .rect = Stretch({0, -18, 0, 18}), .color = SHADOW,
                                         .cornerRadius = CARD_RADIUS});
    BuildImage(scene, card.transform(), {.name = "Face", .rect = Stretch(), .color = tt::colors::WHITE,
                                         .cornerRadius = CARD_RADIUS, .raycastTarget = true});
    // Placed by its centre: 90 below the top edge is half of the height of 180, so the band ends
    // flush with the card's top.
    BuildImage(scene, card.transform(), {.name = "Band", .rect = At({0.5f, 1.0f}, {cardSize.x, 180}, {0, -90}),
                                         .color = BAND, .cornerRadius = CARD_RADIUS});
    // The title is 300 narrower than the card, so a card 1000 wide leaves 150 free on each side.
    BuildText(scene, card.transform(), {.name = "Title", .rect = Top({cardSize.x - 300, 130}, -90), .text = title,
                                        .fontSize = 80, .color = INK});
    tt::Button& close = BuildIconButton(scene, card.transform(), closeName, {1, 1}, {-95, -90}, 130, PINK, "close");
    return {&root, &card, &close};
}

}  // namespace game::popup_look
