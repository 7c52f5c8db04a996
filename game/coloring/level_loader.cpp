/*
 * Loads a level as a chain of routines: finished picture, line art, region list, build, saved
 * progress, notification. The three readers put their results into generatedLevel, and a failed
 * read leaves an empty result there instead of the previous picture's. A bad list stops the chain
 * through regionListBroken_, while a missing picture is noticed by LevelFillColor::Init, which
 * returns false; both end in onLoadFailed. Start must run before a load, as it creates the
 * LevelFillColor that receives the files.
 */
#include "game/coloring/level_loader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/file_request.h"
#include "engine/storage/files.h"
#include "engine/storage/png_codec.h"
#include "engine/storage/storage_paths.h"
#include "game/coloring/region_params.h"
#include "game/core/event_controller.h"

namespace game {
namespace {

std::shared_ptr<tt::Texture2D> TextureFromPng(std::span<const std::uint8_t> bytes, const std::string& path) {
    std::string error;
    auto image = tt::DecodePng(bytes, &error);
    if (!image) {
        tt::log::Warn("coloring level: {}: {}", path, error);
        return nullptr;
    }
    return tt::Texture2D::FromImage(std::move(*image));
}

}  // namespace

std::string RegionListProblem(const SpriteDataJson& list) {
    if (list.data.size() > MAX_REGION_COUNT) {
        return std::to_string(list.data.size()) + " regions, more than the " +
               std::to_string(MAX_REGION_COUNT) + " a picture can hold";
    }
    // Finds the first bad record only; if it is the third, the message says region 2.
    const auto bad = std::find_if_not(list.data.begin(), list.data.end(), IsRegionRecordInRange);
    if (bad != list.data.end()) {
        return "region " + std::to_string(bad - list.data.begin()) + " lies outside any picture";
    }
    return {};
}

void LevelLoader::Start() {
    tt::GameObject& level = tt::GameObject::Create("Level");
    generatedLevel = level.AddComponent<LevelFillColor>();
    generatedLevel->threshHoldAlpha = 0.5f;
    if (onLevelCreated) onLevelCreated(level, *generatedLevel);
}

std::string LevelLoader::PathOf(int level, LevelFile file) const {
    return LevelFilePath(contentRoot.empty() ? tt::ContentRoot() : contentRoot, category, level, file);
}

void LevelLoader::LoadLevel(int level) { StartRoutine(LoadLevelRoutine(level)); }

tt::Routine LevelLoader::LoadLevelRoutine(int level) {
    co_await LoadLevelMainTexture(level);
    co_await LoadLevelStrokeTexture(level);
    co_await LoadLevelData(level);
    if (regionListBroken_) {
        if (onLoadFailed) onLoadFailed();
        co_return;
    }
    co_await tt::NextFrame();
    // Init also rejects null pictures and pictures of different sizes, so the picture readers need
    // not report a failure themselves.
    if (!generatedLevel || !generatedLevel->Init()) {
        if (onLoadFailed) onLoadFailed();
        co_return;
    }
    // The level has read what it needs from the pictures this load made: from now on they are
    // only drawn.
    generatedLevel->strokeTexture->ReleasePixelsAfterUpload();
    generatedLevel->finalTexture->ReleasePixelsAfterUpload();
    co_await tt::NextFrame();
    // The fills need the container and elements that Init created, and they are applied before
    // listeners hear that the level is complete.
    generatedLevel->LoadOldProgess();
    EventController::Instance().Notify(EventName::LoadLevelComplete);
}

// The path is taken by value because the routine can outlive the caller's string. The out pointer
// leads to a local of the waiting routine, which lives on while that routine is suspended; it is
// set in either case, to null on failure.
tt::Routine LevelLoader::ReadPicture(std::string path, bool directFilterPoint, std::shared_ptr<tt::Texture2D>* out) {
    std::shared_ptr<tt::Texture2D> texture;
    bool fetched = false;
    if (IsRequestPath(path)) {
        auto request = tt::RequestFile(path);
        co_await tt::WaitFor(request);
        if (request->succeeded()) texture = TextureFromPng(request->bytes, path);
        fetched = true;
    } else if (auto bytes = tt::ReadFileBytes(path)) {
        texture = TextureFromPng(*bytes, path);
    }
    if (texture) {
        texture->SetWrapMode(tt::WrapMode::Clamp);
        // Point filtering is left to line art read directly from a file; a fetched picture is
        // bilinear whatever the flag says.
        texture->SetFilterMode(directFilterPoint && !fetched ? tt::FilterMode::Point : tt::FilterMode::Bilinear);
        texture->Apply();
    }
    *out = std::move(texture);
}

tt::Routine LevelLoader::LoadLevelMainTexture(int level) {
    const std::string path = PathOf(level, LevelFile::MainTexture);
    tt::log::Info("filePath = {}", path);
    std::shared_ptr<tt::Texture2D> texture;
    co_await ReadPicture(path, /*directFilterPoint=*/false, &texture);
    // A null texture is stored too, so that Init fails instead of building with the previous
    // picture.
    if (generatedLevel) generatedLevel->finalTexture = std::move(texture);
}

tt::Routine LevelLoader::LoadLevelStrokeTexture(int level) {
    std::shared_ptr<tt::Texture2D> texture;
    co_await ReadPicture(PathOf(level, LevelFile::StrokeTexture), /*directFilterPoint=*/true, &texture);
    if (generatedLevel) generatedLevel->strokeTexture = std::move(texture);
}

tt::Routine LevelLoader::LoadLevelData(int level) {
    const std::string path = PathOf(level, LevelFile::RegionList);
    std::optional<std::string> text;
    if (IsRequestPath(path)) {
        auto request = tt::RequestFile(path);
        co_await tt::WaitFor(request);
        if (request->succeeded()) text = request->text();
    } else {
        text = tt::ReadTextFile(path);
    }
    // Cleared for each load, or one bad list would stop the later ones as well.
    regionListBroken_ = false;
    if (!generatedLevel) co_return;
    // Never the previous picture's regions: without its own list a picture is not built.
    generatedLevel->spriteDataBaked.clear();
    if (!text) {
        tt::log::Warn("coloring level: {}: no region list", path);
        regionListBroken_ = true;
        co_return;
    }
    std::string error;
    auto list = ParseSpriteDataJson(*text, &error);
    // For a parsed list, error becomes the verdict on its records, empty when they are usable, so
    // one check below covers both kinds of failure.
    if (list) error = RegionListProblem(*list);
    if (!error.empty()) {
        tt::log::Warn("coloring level: {}: {}", path, error);
        regionListBroken_ = true;
        co_return;
    }
    generatedLevel->spriteDataBaked = std::move(list->data);
}

void LevelLoader::ClearLevel() {
    if (generatedLevel) generatedLevel->ClearLayers();
}

}  // namespace game
