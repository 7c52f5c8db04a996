#include "game/coloring/mode/coloring_scene.h"

#include <charconv>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/coloring/mode/coloring_autoplay.h"
#include "game/coloring/mode/coloring_mode.h"

namespace game {

void BuildColoringScene(tt::Scene& scene) {
    tt::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.0f, -0.67f, -10.0f});
    auto* camera = cameraObject.AddComponent<tt::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = tt::ColorFromHex("#FDEBF1");

    tt::GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<tt::RectTransform>();
    canvasObject.AddComponent<tt::Canvas>();
    scene.CreateObject("EventSystem").AddComponent<tt::EventSystem>();
    BuildColoringMode(scene, *camera, canvasObject.transform());
}

void StartColoringScene(tt::Engine& engine, std::optional<int> autoplayPictures,
                        std::function<void(int)> finish) {
    engine.scenes().Register(COLORING_SCENE, "Coloring", [autoplayPictures, finish](tt::Scene& scene) {
        BuildColoringScene(scene);
        if (!autoplayPictures) return;
        auto* bot = scene.CreateObject("ColoringAutoplay").AddComponent<ColoringAutoplay>();
        bot->pictures = *autoplayPictures;
        bot->finish = finish;
    });
    engine.scenes().LoadScene(COLORING_SCENE);
}

std::optional<int> ParseColoringAutoplay(std::string_view mode) {
    constexpr std::string_view PREFIX = "coloring:";
    if (!mode.starts_with(PREFIX)) return std::nullopt;
    mode.remove_prefix(PREFIX.size());
    int count = 0;
    const auto [end, ec] = std::from_chars(mode.data(), mode.data() + mode.size(), count);
    if (ec != std::errc() || end != mode.data() + mode.size() || count < 1) return std::nullopt;
    return count;
}

}  // namespace game
