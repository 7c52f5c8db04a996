// Snapshots of the open picture's coloured layers through a second camera that renders only the
// "Color" layer into a square render target; the snapshot becomes the picture's background layer
// and its thumbnail.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace game {

class CapturePicture : public tt::Component {
public:
    std::shared_ptr<tt::RenderTexture> renderTexture;
    tt::Handle<tt::Camera> captureCamera;
    // The last capture. Earlier ones are not kept here: each lives only as long as the layer or
    // thumbnail that shows it.
    std::shared_ptr<tt::Texture2D> capturedTexture;

    // Sees the width the main camera shows (the picture fills it), and stays disabled so that frames
    // never draw it.
    void Init(const tt::Camera& mainCamera);
    // Renders the capture camera once and returns the picture (null without a camera or target).
    std::shared_ptr<tt::Texture2D> CaptureCamera();
};

}  // namespace game
