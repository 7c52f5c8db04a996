/*
 * Creates the objects coloring mode runs on and wires them together. BuildColoringWorld makes the
 * data, level loader, snapshot camera, paper and controller, and can be used alone by a scene that
 * supplies its own curtain. BuildColoringMode adds the menus to that world and lets their curtain
 * cover a loading picture.
 */
#include "game/coloring/mode/coloring_mode.h"

#include "engine/camera/touch_pan_zoom_camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/coloring/coloring_layers.h"
#include "game/coloring/flow/touch_to_fill.h"

namespace game {
namespace {

constexpr float PAPER_SIDE = 10.8f;  // the picture's width in world units on the reference screen

tt::Camera& BuildCaptureCamera(tt::Scene& scene) {
    tt::GameObject& object = scene.CreateObject("CaptureCamera");
    object.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object.AddComponent<tt::Camera>();
    // The mask has one bit per layer, so a single shifted bit leaves just the colour layer in the
    // snapshot, without line art or UI from other layers.
    camera->cullingMask = 1u << COLOR_LAYER;
    camera->backgroundColor = tt::colors::WHITE;
    camera->depth = -10.0f;
    // Kept disabled so that it does not draw along with the main camera.
    camera->SetEnabled(false);
    return *camera;
}

tt::SpriteRenderer& BuildPaper(tt::Scene& scene) {
    tt::GameObject& object = scene.CreateObject("ColoringBackground");
    auto* renderer = object.AddComponent<tt::SpriteRenderer>();
    auto white = tt::Texture2D::Create(4, 4);
    // SetPixels needs one colour per pixel: 4 * 4 = 16.
    std::vector<tt::Color> pixels(16, tt::colors::WHITE);
    white->SetPixels(pixels);
    white->Apply();
    renderer->SetSprite(tt::Sprite::Create(std::move(white), {}, {0.5f, 0.5f}, 4.0f));
    renderer->SetSize({PAPER_SIDE, PAPER_SIDE});
    renderer->sortingOrder = -200;
    // Alpha 0 keeps the paper invisible until its colour is changed; the low sorting order puts it
    // behind the picture.
    renderer->color = {1.0f, 1.0f, 1.0f, 0.0f};
    return *renderer;
}

}  // namespace

tt::Handle<GameController> BuildColoringWorld(tt::Scene& scene, tt::Camera& mainCamera) {
    // An existing DataController is kept, along with the data it has loaded.
    if (!DataController::IsInstanceExisting())
        scene.CreateObject("DataController").AddComponent<DataController>();

    auto* zoom = mainCamera.gameObject().AddComponent<tt::TouchPanZoomCamera>();
    zoom->camera = &mainCamera;
    // Panning and zooming start switched off; the controller receives the component below.
    zoom->SetEnabled(false);
    tt::Handle<tt::TouchPanZoomCamera> zoomHandle(zoom);

    tt::GameObject& loaderObject = scene.CreateObject("LevelLoader");
    auto* loader = loaderObject.AddComponent<LevelLoader>();
    // Runs for each level the loader creates, so every picture gets its own touch handling. The
    // camera is held by handle because levels are created long after this function returns.
    loader->onLevelCreated = [zoomHandle](tt::GameObject& level, LevelFillColor& fill) {
        auto* touch = level.AddComponent<TouchToFill>();
        touch->levelFillColor = &fill;
        touch->cameraController = zoomHandle;
    };

    tt::GameObject& controllerObject = scene.CreateObject("GameController");
    auto* capture = controllerObject.AddComponent<CapturePicture>();
    capture->captureCamera = &BuildCaptureCamera(scene);
    // The target is square, with the same side for width and height.
    capture->renderTexture = tt::RenderTexture::Create(SNAPSHOT_SIDE, SNAPSHOT_SIDE);
    auto* controller = controllerObject.AddComponent<GameController>();
    controller->backgroundSprite = &BuildPaper(scene);
    controller->levelLoader = loader;
    controller->capturePicture = capture;
    controller->cameraController = zoom;
    controller->cameraMain = &mainCamera;
    return controller;
}

ColoringMode BuildColoringMode(tt::Scene& scene, tt::Camera& mainCamera, tt::Transform& canvas) {
    ColoringMode mode;
    // Must come before the menus' settings below, which read the DataController that this call
    // guarantees.
    mode.controller = BuildColoringWorld(scene, mainCamera);
    GameController* controller = mode.controller.Get();
    mode.menus = BuildColoringMenus(scene, canvas, {.confettiParent = &mainCamera.transform()});
    tt::Handle<ColoringCurtain> curtain = mode.menus.curtain;
    // If the curtain is gone, the picture opens uncovered.
    controller->playLoadingLevelColoring = [curtain](float seconds) {
        if (curtain) curtain->PlayLoading(seconds);
    };
    controller->completeLoadingLevel = [curtain](float seconds) {
        if (curtain) curtain->CompleteLoading(seconds);
    };
    // Replaces the panel's default of 1 s with the configured time before the home button appears.
    if (mode.menus.completePanel)
        mode.menus.completePanel->fillTimeEndGame = DataController::Instance()->config.fillTimeEndGame;
    return mode;
}

}  // namespace game
