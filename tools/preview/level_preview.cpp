/*
 * Turns a request into one PNG through a chain of steps that stops at the first failure with a
 * message and exit code 1. The request is resolved to a template path through the catalogue, and
 * the template is read and parsed before any graphics context exists. The level is then built, put
 * into its finished state and measured, and those bounds frame a square camera view. One frame is
 * rendered to a texture, read back and saved.
 */
#include "tools/preview/level_preview.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_session.h"
#include "engine/render/graphics.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screen.h"
#include "engine/storage/png_codec.h"
#include "game/drawing/drawing_bounds.h"
#include "game/drawing/level_catalogue.h"
#include "game/drawing/level_controller.h"

namespace preview {

namespace {

constexpr int PICTURE_SIDE = 1024;
constexpr glm::ivec2 GAME_SCREEN{1080, 1920};  // area textures are sized as on a phone
// Widens the view by a tenth: the drawing's longer side covers about 931 of the 1024 pixels,
// leaving some 46 at each end.
constexpr float MARGIN = 1.1f;

int Fail(const std::string& message) {
    std::fprintf(stderr, "tracetint-preview: %s\n", message.c_str());
    return 1;
}

// The template path the request names, or an error.
std::optional<std::string> TemplatePath(const PreviewRequest& request, std::string& error) {
    const auto catalogue = game::LoadLevelCatalogue(error);
    if (!catalogue) return std::nullopt;
    if (!request.galleryId.empty()) {
        // A gallery id takes precedence over the level number, and the first match wins if an id
        // is repeated.
        for (const game::LevelGalleryRef& ref : catalogue->levelGalleryRefs)
            if (ref.id == request.galleryId) return ref.referenceObject;
        error = "no gallery picture \"" + request.galleryId + "\" in the catalogue";
        return std::nullopt;
    }
    const int index = game::LevelCollection::NormalLevelIndex(
        request.level, static_cast<int>(catalogue->drawLevelRefs.size()));
    if (index < 0) {
        error = "the catalogue lists no drawing levels";
        return std::nullopt;
    }
    return catalogue->drawLevelRefs[static_cast<size_t>(index)];
}

// Shows the level as finished: every line drawn, every area in its own colour.
glm::vec4 ShowFinished(game::LevelController& level) {
    // Bounds are packed as (min x, min y, max x, max y) and start empty, so the first box added
    // sets them.
    glm::vec4 bound = game::EmptyDrawingBounds();
    for (auto& outline : level.masterOutlineInstances) {
        outline->gameObject().SetActive(true);
        outline->outline.ForceCompleted();
        outline->Sync();
        game::WidenByBox(bound, outline->outline.center, outline->outline.size);
    }
    for (auto& outline : level.decorOutlines) {
        outline->gameObject().SetActive(true);
        game::WidenByBox(bound, outline->outline.center, outline->outline.size);
    }
    for (auto& sprite : level.decorSpriteRenderers) {
        sprite->gameObject().SetActive(true);
        glm::vec3 lo, hi;
        sprite->GetBounds(lo, hi);
        game::Widen(bound, lo, hi);
    }
    for (auto& area : level.colorAreaInstances) {
        area->gameObject().SetActive(true);
        const game::ColorArea& a = area->area;
        const glm::vec4 colors[3] = {a.colorA, a.colorB, a.colorC};
        // The clamp keeps the index inside the three colours: -1 picks colorA and 5 picks colorC.
        area->FillWithColor(colors[std::clamp(a.rightColorIndex, 0, 2)]);
        game::WidenByBox(bound, a.Center(), a.Size());
    }
    // Unused areas are shown but neither filled nor measured, so they don't affect the framing.
    for (auto& area : level.unusedColorAreaInstances) area->gameObject().SetActive(true);
    // With nothing measured, a 100-unit square around the origin gives the camera a usable size.
    if (game::IsEmpty(bound)) bound = {-50, -50, 50, 50};
    return bound;
}

}  // namespace

std::string PreviewFileName(const PreviewRequest& request) {
    if (!request.galleryId.empty()) return "gallery-" + request.galleryId + ".png";
    // Pads to four digits without cutting longer numbers: 7 gives level-0007.png, 12345 gives
    // level-12345.png. The number is the requested one, before wrapping.
    return fmt::format("level-{:04d}.png", request.level);
}

int RunLevelPreview(const PreviewRequest& request) {
    if (request.galleryId.empty() && request.level < 1) return Fail("--level takes a level number from 1");
    std::string error;
    const auto path = TemplatePath(request, error);
    if (!path) return Fail(error);
    const auto text = game::ReadContentText(*path, error);
    if (!text) return Fail(error);
    auto content = game::ParseLevelTemplate(*text, error);
    if (!content) return Fail(*path + ": " + error);

    // Declared before the engine, materials, sprites and render texture so that it is destroyed
    // after them. Its 64x64 size doesn't limit the picture, which is drawn into its own texture.
    auto gl = tt::GlSession::Offscreen({64, 64}, error);
    if (!gl) return Fail(error);
    tt::Screen::SetSize(GAME_SCREEN.x, GAME_SCREEN.y);
    tt::Engine engine;
    const game::DrawingMaterials materials = game::DrawingMaterials::Create();
    game::SpriteLibrary sprites;
    game::LevelController& level = game::InstantiateLevel(
        std::make_shared<game::LevelTemplate>(std::move(*content)), materials, sprites, GAME_SCREEN.y);
    const glm::vec4 bound = ShowFinished(level);

    auto picture = tt::RenderTexture::Create(PICTURE_SIDE, PICTURE_SIDE, tt::TextureFormat::RGBA8, true);
    tt::GameObject& cameraObject = tt::GameObject::Create("PreviewCamera");
    auto* camera = cameraObject.AddComponent<tt::Camera>();
    camera->targetTexture = picture;
    camera->backgroundColor = tt::colors::WHITE;
    const glm::vec2 center{(bound.x + bound.z) / 2, (bound.y + bound.w) / 2};
    // Half the longer side, since the target is square and both directions must fit. Bounds of
    // (-30, -50, 30, 50) measure 60 by 100 and give 100 / 2 * 1.1 = 55.
    camera->orthographicSize = std::max(bound.z - bound.x, bound.w - bound.y) / 2 * MARGIN;
    cameraObject.transform().SetPosition({center, -10.0f});

    engine.Tick(1.0 / 60.0);
    tt::RenderPipeline::RenderFrame(gl->device(), {PICTURE_SIDE, PICTURE_SIDE});
    tt::Image image = tt::Graphics::ReadImage(picture.get());
    // Sets every fourth byte, the alpha, to opaque, so translucency left by blending doesn't show
    // in the PNG.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    const std::filesystem::path file = request.outDir / PreviewFileName(request);
    // A folder that can't be created is reported through the failed save below.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!tt::SavePng(file, image, &error)) return Fail("cannot write " + file.string() + ": " + error);
    std::printf("%s\n", file.string().c_str());
    return 0;
}

}  // namespace preview
