/*
 * Points a second camera at a render target, sized to the main camera's width, and hands each
 * capture to the caller while keeping the latest.
 */
#include "game/coloring/flow/capture_picture.h"

#include "engine/render/camera_capture.h"

namespace game {

void CapturePicture::Init(const tt::Camera& mainCamera) {
    tt::Camera* camera = captureCamera.Get();
    if (!camera) return;
    // Size times aspect turns height into width: 8 at aspect 0.5 gives 4.
    camera->orthographicSize = mainCamera.orthographicSize * mainCamera.aspect();
    camera->targetTexture = renderTexture;
    camera->SetEnabled(false);
}

std::shared_ptr<tt::Texture2D> CapturePicture::CaptureCamera() {
    tt::Camera* camera = captureCamera.Get();
    if (!camera || !renderTexture) return nullptr;
    camera->targetTexture = renderTexture;
    capturedTexture = tt::CaptureCameraRGB(*camera);
    return capturedTexture;
}

}  // namespace game
