/*
 * Loads a coloring picture in steps spread over several frames and hands it to the level component
 * that Start creates. LoadLevelRoutine reads the finished picture and the line art, decodes them
 * on job workers while LoadLevelData reads the region list, then makes the textures, runs Init and
 * applies the saved progress. Success ends in the LoadLevelComplete event, a refused load in
 * onLoadFailed if it is set. The region list's outcome travels between the two routines in
 * regionListBroken_.
 */
#include "game/coloring/level_loader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/jobs/job_system.h"
#include "engine/storage/file_request.h"
#include "engine/storage/files.h"
#include "engine/storage/png_codec.h"
#include "engine/storage/storage_paths.h"
#include "game/coloring/region_params.h"
#include "game/core/event_controller.h"

namespace game {
namespace {

// A picture file on its way in: read on the main thread (directly or by request), decoded on a job
// worker, bottom row first as textures keep it. Shared with the job, so that a routine stopped
// while the job runs leaves it nothing dangling.
struct PictureFile {
    explicit PictureFile(std::string file) : path(std::move(file)) {}

    std::string path;
    std::optional<std::vector<std::uint8_t>> bytes;
    bool fetched = false;
    std::optional<tt::Image> image;
    std::string error;
};

// Until the returned handle is completed the worker owns the picture's fields, so the main thread
// must not touch them. Without bytes the job leaves both image and error empty.
tt::JobHandle DecodeOnWorker(std::shared_ptr<PictureFile> picture) {
    return tt::Schedule([picture] {
        if (picture->bytes) picture->image = tt::DecodePngBottomRowFirst(*picture->bytes, &picture->error);
        picture->bytes.reset();
    });
}

// Null when the file is missing or not a picture.
std::shared_ptr<tt::Texture2D> TextureOf(PictureFile& picture, bool directFilterPoint) {
    if (!picture.image) {
        // A file that could not be read has no error text and gives null without a log line here;
        // Init then refuses the level.
        if (!picture.error.empty()) tt::log::Warn("coloring level: {}: {}", picture.path, picture.error);
        return nullptr;
    }
    tt::Image& image = *picture.image;
    auto texture = tt::Texture2D::FromBytes(image.width, image.height, tt::TextureFormat::RGBA8, std::move(image.rgba));
    picture.image.reset();
    texture->SetWrapMode(tt::WrapMode::Clamp);
    // Point only for line art read directly: a fetched picture is Bilinear whatever the caller
    // asks.
    texture->SetFilterMode(directFilterPoint && !picture.fetched ? tt::FilterMode::Point : tt::FilterMode::Bilinear);
    texture->Apply();
    return texture;
}

tt::Routine ReadPictureFile(std::shared_ptr<PictureFile> picture) {
    if (IsRequestPath(picture->path)) {
        auto request = tt::RequestFile(picture->path);
        co_await tt::WaitFor(request);
        if (request->succeeded()) picture->bytes = std::move(request->bytes);
        picture->fetched = true;
    } else {
        picture->bytes = tt::ReadFileBytes(picture->path);
    }
}

}  // namespace

// An empty result means the list can be used, and a list without records passes. Records count
// from zero: a bad third record is reported as region 2.
std::string RegionListProblem(const SpriteDataJson& list) {
    if (list.data.size() > MAX_REGION_COUNT) {
        return std::to_string(list.data.size()) + " regions, more than the " +
               std::to_string(MAX_REGION_COUNT) + " a picture can hold";
    }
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

// category and contentRoot are read at each call. LoadLevelRoutine builds the region list's path
// only after the pictures are read, so both must stay the same until then.
std::string LevelLoader::PathOf(int level, LevelFile file) const {
    return LevelFilePath(contentRoot.empty() ? tt::ContentRoot() : contentRoot, category, level, file);
}

void LevelLoader::LoadLevel(int level) { StartRoutine(LoadLevelRoutine(level)); }

tt::Routine LevelLoader::LoadLevelRoutine(int level) {
    auto finished = std::make_shared<PictureFile>(PathOf(level, LevelFile::MainTexture));
    auto lineArt = std::make_shared<PictureFile>(PathOf(level, LevelFile::StrokeTexture));
    tt::log::Info("filePath = {}", finished->path);
    co_await ReadPictureFile(finished);
    co_await ReadPictureFile(lineArt);
    // The two pictures decode at once on job workers while the region list is read here.
    const tt::JobHandle decodeFinished = DecodeOnWorker(finished), decodeLineArt = DecodeOnWorker(lineArt);
    co_await LoadLevelData(level);
    // Waits for the jobs, which ran alongside the region list's read; only after this may
    // TextureOf touch the decoded images.
    decodeFinished.Complete();
    decodeLineArt.Complete();
    if (generatedLevel) {
        generatedLevel->finalTexture = TextureOf(*finished, /*directFilterPoint=*/false);
        generatedLevel->strokeTexture = TextureOf(*lineArt, /*directFilterPoint=*/true);
    }
    // Init is not tried here: the records were cleared, and it would build a picture without
    // regions.
    if (regionListBroken_) {
        if (onLoadFailed) onLoadFailed();
        co_return;
    }
    co_await tt::NextFrame();
    if (!generatedLevel || !generatedLevel->Init()) {
        if (onLoadFailed) onLoadFailed();
        co_return;
    }
    // The level has read what it needs from the pictures this load made: from now on they are
    // only drawn.
    generatedLevel->strokeTexture->ReleasePixelsAfterUpload();
    generatedLevel->finalTexture->ReleasePixelsAfterUpload();
    co_await tt::NextFrame();
    // Needs the layers Init built, and comes before the event so that listeners run after the
    // saved fills were handed over.
    generatedLevel->LoadOldProgess();
    EventController::Instance().Notify(EventName::LoadLevelComplete);
}

// slot names the level's field to set, such as &LevelFillColor::finalTexture. Decoding is waited
// for at once, and a failed load stores null there in place of the earlier texture.
tt::Routine LevelLoader::LoadPicture(int level, LevelFile file, std::shared_ptr<tt::Texture2D> LevelFillColor::*slot) {
    auto picture = std::make_shared<PictureFile>(PathOf(level, file));
    co_await ReadPictureFile(picture);
    DecodeOnWorker(picture).Complete();
    if (generatedLevel) generatedLevel->*slot = TextureOf(*picture, file == LevelFile::StrokeTexture);
}

// Swaps the texture field only; layers already built keep drawing their old sprite until Init runs
// again.
tt::Routine LevelLoader::LoadLevelMainTexture(int level) {
    tt::log::Info("filePath = {}", PathOf(level, LevelFile::MainTexture));
    co_await LoadPicture(level, LevelFile::MainTexture, &LevelFillColor::finalTexture);
}

tt::Routine LevelLoader::LoadLevelStrokeTexture(int level) {
    co_await LoadPicture(level, LevelFile::StrokeTexture, &LevelFillColor::strokeTexture);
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
    // error serves both steps, the parser's reason or a broken limit, and the list is kept only if
    // it is still empty.
    if (list) error = RegionListProblem(*list);
    if (!error.empty()) {
        tt::log::Warn("coloring level: {}: {}", path, error);
        regionListBroken_ = true;
        co_return;
    }
    generatedLevel->spriteDataBaked = std::move(list->data);
}

// Layers go first, because their sprites hold references to the pictures that ReleasePictures lets
// go.
void LevelLoader::ClearLevel() {
    if (!generatedLevel) return;
    generatedLevel->ClearLayers();
    generatedLevel->ReleasePictures();
}

}  // namespace game
