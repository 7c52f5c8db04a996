// Turns a tap of the camera component on the picture into the region it fills: the tap's world
// point, through the line-art collider, to a pixel of the picture and its region.
#pragma once

#include <cstdint>

#include "engine/camera/touch_pan_zoom_camera.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "game/coloring/level_fill_color.h"

namespace game {

class TouchToFill : public tt::Component {
public:
    tt::Handle<LevelFillColor> levelFillColor;
    tt::Handle<tt::TouchPanZoomCamera> cameraController;

    // The region a tap at `screen` fills, or -1 (off the picture, or a pixel no region took).
    int GetElementIndex(glm::vec2 screen) const;
    // Posts StartFillColor for a tap on a region.
    void CheckTouch(glm::vec2 screen);

    void Start() override;
    void OnDestroy() override;

private:
    tt::UIEvent<glm::vec2>::ListenerId tapListener_ = 0;
};

// The picture pixel of a world point on a picture spanning [min, max] with `size` pixels: the
// rounded-up pixel, clamped to the picture.
glm::ivec2 PicturePixelAt(glm::vec2 world, glm::vec2 min, glm::vec2 max, glm::ivec2 size);

}  // namespace game
