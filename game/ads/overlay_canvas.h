// The root of an ad overlay (banner, ad break, house ad, popups): an object with its own canvas, drawn
// above the game in the order `sortingOrder` gives.
#pragma once

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {

inline tt::GameObject& BuildOverlayCanvas(tt::Scene& scene, std::string name, int sortingOrder) {
    tt::GameObject& root = scene.CreateObject(std::move(name));
    root.AddComponent<tt::RectTransform>();
    root.AddComponent<tt::Canvas>()->sortingOrder = sortingOrder;
    return root;
}

}  // namespace game
