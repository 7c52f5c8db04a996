/*
 * Listens for taps on the camera component and posts StartFillColor for the region a tap lands on.
 * Start registers CheckTouch, which asks GetElementIndex for the region and posts nothing when it
 * gets -1. The lookup needs a built level: the collider, the sprite's bounds and the region index
 * come from LevelFillColor::Init.
 */
#include "game/coloring/flow/touch_to_fill.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/coloring/coloring_layers.h"
#include "game/core/events.h"

namespace game {

glm::ivec2 PicturePixelAt(glm::vec2 world, glm::vec2 min, glm::vec2 max, glm::ivec2 size) {
    glm::ivec2 pixel;
    for (int axis = 0; axis < 2; ++axis) {
        const float span = max[axis] - min[axis];
        const float at =
            span > 0.0f ? (world[axis] - min[axis]) / span * static_cast<float>(size[axis]) : 0.0f;
        // With 100 pixels over a span of 0 to 1, 0.255 gives 25.5 and so pixel 26, while 1 gives
        // 100 and is clamped to 99. An empty size still gives pixel 0.
        pixel[axis] = std::clamp(static_cast<int>(std::ceil(at)), 0, std::max(size[axis] - 1, 0));
    }
    return pixel;
}

int TouchToFill::GetElementIndex(glm::vec2 screen) const {
    const tt::Camera* camera = tt::Camera::main();
    LevelFillColor* level = levelFillColor.Get();
    if (!camera || !level || !level->strokeTexture) return -1;
    const glm::vec2 world(camera->ScreenToWorldPoint({screen, 0.0f}));
    tt::Collider2D* hit = tt::Physics2D::OverlapPoint(world, 1u << STROKE_LAYER);
    if (!hit) return -1;
    const auto* renderer = hit->GetComponent<tt::SpriteRenderer>();
    if (!renderer) return -1;
    glm::vec3 min, max;
    renderer->GetBounds(min, max);
    const glm::ivec2 size{level->strokeTexture->width(), level->strokeTexture->height()};
    const glm::ivec2 pixel = PicturePixelAt(world, glm::vec2(min), glm::vec2(max), size);
    return level->RegionAt(pixel.x, pixel.y).value_or(-1);
}

void TouchToFill::CheckTouch(glm::vec2 screen) {
    const int region = GetElementIndex(screen);
    if (region != -1) Post(StartFillColor{region});
}

void TouchToFill::Start() {
    if (tt::TouchPanZoomCamera* camera = cameraController.Get())
        tapListener_ = camera->onTap.AddListener([this](glm::vec2 screen) { CheckTouch(screen); });
}

void TouchToFill::OnDestroy() {
    // The listener captures this component, so it must not stay registered after the component is
    // gone.
    if (tt::TouchPanZoomCamera* camera = cameraController.Get()) camera->onTap.RemoveListener(tapListener_);
}

}  // namespace game
