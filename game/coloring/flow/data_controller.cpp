/*
 * Keeps coloring progress in memory and moves it to and from disk. Loading fills the saved records
 * first and then, one picture per frame, the thumbnails those records name. Opening a picture
 * points the play record at its saved record, so fills, undo and redo edit the saved data directly
 * and then only mark a save as pending. The frame update hands pending progress to the writer once
 * the interval has passed, while pause, quit, disable and destroy flush it and wait. Snapshots
 * take a separate path: they replace the thumbnail in memory, announce it, and are written as PNG
 * files on the calling thread.
 */
#include "game/coloring/flow/data_controller.h"

#include <fmt/format.h>

#include <chrono>
#include <regex>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/png_codec.h"
#include "engine/storage/storage_paths.h"
#include "game/coloring/flow/save_file_json.h"
#include "game/coloring/level_files.h"
#include "game/core/events.h"

namespace game {
namespace {

constexpr float PIXELS_PER_UNIT = 100.0f;

std::shared_ptr<tt::Sprite> WholeSprite(std::shared_ptr<tt::Texture2D> texture) {
    return tt::Sprite::Create(std::move(texture), {}, {0.5f, 0.5f}, PIXELS_PER_UNIT);
}

// Texture rows run bottom-up, pictures top-down.
tt::Image ImageOf(const tt::Texture2D& texture) {
    tt::Image image{texture.width(), texture.height(), {}};
    const auto& bytes = texture.bytes();
    const std::size_t row = static_cast<std::size_t>(texture.width()) * 4;
    // A texture whose pixels were released after upload, as the loaded thumbnails are, has too few
    // bytes here. The empty image returned tells SaveImage that there is nothing to write.
    if (texture.format() != tt::TextureFormat::RGBA8 || bytes.size() < row * texture.height()) return {};
    image.rgba.resize(row * texture.height());
    // Flips the rows: with a height of 3, picture row 0 is copied from texture row 2 and row 2
    // from row 0.
    for (int y = 0; y < texture.height(); ++y)
        std::copy_n(bytes.data() + (texture.height() - 1 - y) * row, row, image.rgba.data() + y * row);
    return image;
}

}  // namespace

// The steady clock never runs backwards, so changing the device's time can't hold back or hurry a
// save. Only differences between two readings mean anything.
double DataController::WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void DataController::Awake() {
    if (!AwakeSingleton()) return;
}

void DataController::Start() {
    // The records must be read first, as the thumbnail routine finds its files by walking them.
    LoadData();
    LoadThumbnails();
}

std::filesystem::path DataController::GetSavePath() {
    return tt::DataDir() / COLOR_FILLED_SAVED_DATA;
}

std::filesystem::path DataController::GetThumbnailPath(CategoryTypes category, int level) {
    return tt::DataDir() / SAVED_IMAGE / std::string(CategoryName(category)) /
           fmt::format("Level{:04d}.png", level);
}

// The level isn't padded here, unlike in the file name: level 7 ends in "_7", while its file is
// Level0007.png.
std::string DataController::GetLevelSavedProgressKey(CategoryTypes categoryTypes, int level) {
    return fmt::format("{}_{}", CategoryName(categoryTypes), level);
}

// Takes the first four digits in a row wherever they stand: "Level0012.png" gives 12, and
// "Level12345" gives 1234. A name without four adjacent digits gives no value.
std::optional<int> DataController::GetLevelId(const std::string& fileName) {
    std::smatch match;
    static const std::regex pattern(LEVEL_PATTERN);
    if (!std::regex_search(fileName, match, pattern)) return std::nullopt;
    return std::stoi(match.str());
}

void DataController::LoadData() {
    // Cleared before any early return, so a missing file leaves empty progress rather than what
    // was loaded before.
    savedData = {};
    const std::filesystem::path path = GetSavePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::string error;
    const std::optional<std::string> text = tt::ReadTextFile(path, &error);
    if (!text) {
        tt::log::Error("{}", error);
        return;
    }
    SaveFileRead read = ReadSaveFile(*text);
    savedData = std::move(read.data);
    if (!read.clean) {
        tt::log::Error("Coloring save file {}: {}; kept aside, the readable records are kept", path.string(),
                       read.problem);
        // The original text must be set aside before SaveData replaces the file with only the
        // records that could be read.
        KeepBadFileAside(path, *text);
        SaveData();
    }
}

void DataController::KeepBadFileAside(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path bad = path;
    bad += ".bad";
    std::string error;
    if (!tt::WriteTextFileAtomic(bad, text, &error)) tt::log::Error("{}", error);
}

// The writer is made at the first save, so a run that changes nothing never creates one.
SaveWriter& DataController::Writer() {
    if (!writer_) writer_ = std::make_unique<SaveWriter>(GetSavePath());
    return *writer_;
}

// The text is built from savedData here, on the calling thread, before it is posted; later fills
// therefore can't change a save already handed over. Clearing the flag and restarting the interval
// here makes flushed saves count towards the spacing as well.
void DataController::HandOver(bool wait) {
    savePending_ = false;
    lastSaveTime_ = saveClock();
    Writer().Post(WriteSaveFile(savedData));
    if (wait) WaitForWrites();
}

void DataController::WaitForWrites() {
    std::string error;
    if (writer_ && !writer_->Wait(&error)) tt::log::Error("{}", error);
}

bool DataController::SaveData() {
    HandOver(false);
    std::string error;
    if (!Writer().Wait(&error)) {
        tt::log::Error("{}", error);
        return false;
    }
    return true;
}

void DataController::RequestSave() {
    savePending_ = true;
}

void DataController::FlushSave() {
    if (savePending_) SaveData();
}

void DataController::Update() {
    // The last save time starts far in the past, so the first request goes out at the next update.
    // After a save at 10.0, one requested at 10.3 waits for the first update at 11.0 or later,
    // together with whatever else changed by then.
    if (savePending_ && saveClock() - lastSaveTime_ >= SAVE_INTERVAL) HandOver(false);
}

void DataController::OnDestroy() {
    // Flushing comes before the writer is released, because a flush after the reset would create a
    // new one.
    FlushSave();
    writer_.reset();
}

void DataController::OnApplicationPause(bool paused) {
    if (paused) FlushSave();
}

void DataController::OnApplicationQuit() {
    FlushSave();
}

void DataController::OnDisable() {
    FlushSave();
}

// Creates the category and the level's record when they are missing, so merely asking for a level
// makes IsLevelPlayed true for it.
LevelSavedData& DataController::GetLevelData(CategoryTypes category, int level) {
    CategoryData* data = savedData.GetDataByCategory(category);
    if (!data) data = &savedData.categoryDatas.Set(category, CategoryData{});
    if (LevelSavedData* saved = data->GetDataByLevel(level)) return *saved;
    return data->levelSavedDatas.Set(level, LevelSavedData{category, level, {}});
}

void DataController::NewGame(CategoryTypes categories, int level) {
    // The play record is replaced as a whole below; the chosen colour is carried over so that it
    // survives a change of picture.
    cacheColor_ = gameData.choosingColor;
    GameData fresh;
    fresh.levelSavedData = &GetLevelData(categories, level);
    if (auto sprite = GetLevelSavedThumbnail(categories, level))
        fresh.thumbnail = std::dynamic_pointer_cast<tt::Texture2D>(sprite->texture());
    fresh.choosingColor = cacheColor_;
    fresh.isFirstStartLevel = fresh.levelSavedData->zaverUdodedDatas.empty();
    gameData = std::move(fresh);
    // The opened picture's (empty) record is progress too: it marks the picture as played.
    RequestSave();
}

// The old colour has to be read before FilledColor overwrites it, since undo restores from it. For
// an element without an entry, fromUnfilled stays true and white is only a placeholder: undo then
// removes the entry instead of painting it white.
StateColorChange DataController::UpdateLevelProgress(int elementIndex) {
    StateColorChange change{elementIndex, tt::colors::WHITE, gameData.choosingColor, true};
    if (gameData.levelSavedData) {
        if (const ZaverUdodedData* saved = gameData.levelSavedData->GetZaverUdodedData(elementIndex)) {
            change.from = saved->GetColor();
            change.fromUnfilled = false;
        }
        gameData.levelSavedData->FilledColor(elementIndex, gameData.choosingColor);
    }
    gameData.history.push_back(change);
    // A new fill ends the redo branch, whose changes started from a state that no longer exists.
    gameData.tempHistory.clear();
    ++gameData.stepCount;
    RequestSave();
    return change;
}

// Only moves the change between the stacks; the saved record is altered separately by
// ApplyStateToRecord. After fills A, B and C, two calls return C and then B, and GetForwardState
// then returns B first.
std::optional<StateColorChange> DataController::GetPreviousState() {
    if (gameData.history.empty()) return std::nullopt;
    StateColorChange state = gameData.history.back();
    gameData.history.pop_back();
    gameData.tempHistory.push_back(state);
    return state;
}

std::optional<StateColorChange> DataController::GetForwardState() {
    if (gameData.tempHistory.empty()) return std::nullopt;
    StateColorChange state = gameData.tempHistory.back();
    gameData.tempHistory.pop_back();
    gameData.history.push_back(state);
    return state;
}

void DataController::ApplyStateToRecord(const StateColorChange& state, bool undone) {
    if (!gameData.levelSavedData) return;
    if (undone && state.fromUnfilled) {
        gameData.levelSavedData->ClearFilled(state.elementIndex);
    } else {
        gameData.levelSavedData->FilledColor(state.elementIndex, undone ? state.from : state.to);
    }
    RequestSave();
}

void DataController::SaveImage(const std::shared_ptr<tt::Texture2D>& snapshot) {
    if (!snapshot || !gameData.levelSavedData) return;
    const tt::Image image = ImageOf(*snapshot);
    if (image.rgba.empty()) return;  // a snapshot read from its file and not changed since
    const CategoryTypes category = gameData.Category();
    const int level = gameData.CurrentLevel();
    const std::string key = GetLevelSavedProgressKey(category, level);
    // The thumbnail in memory is replaced and announced before the file is written, so a failed
    // write is logged but the new picture still shows for this session.
    if (LevelColoringThumbnail* existing = levelThumbnails.Find(key)) {
        existing->savedColorSprite = WholeSprite(snapshot);
    } else {
        levelThumbnails.Set(key, LevelColoringThumbnail{category, level, WholeSprite(snapshot)});
    }
    gameData.thumbnail = snapshot;
    Post(UpdateLevelThumnail{});
    std::string error;
    if (!tt::SavePng(GetThumbnailPath(category, level), image, &error, tt::PngCompression::Fast))
        tt::log::Error("{}", error);
}

std::shared_ptr<tt::Sprite> DataController::GetLevelSavedThumbnail(CategoryTypes category, int level) const {
    const LevelColoringThumbnail* thumbnail = levelThumbnails.Find(GetLevelSavedProgressKey(category, level));
    return thumbnail ? thumbnail->savedColorSprite : nullptr;
}

// Counts entries in the record, whatever their colour: 3 entries of 12 shapes give 0.25.
float DataController::GetLevelColorAccuracy(int totalShapeCount) const {
    if (totalShapeCount <= 0 || !gameData.levelSavedData) return 0.0f;
    return static_cast<float>(gameData.levelSavedData->zaverUdodedDatas.size()) /
           static_cast<float>(totalShapeCount);
}

// Looks the record up without creating it, unlike GetLevelData, so asking doesn't mark a picture
// as played.
bool DataController::IsLevelPlayed(CategoryTypes category, int level) {
    CategoryData* data = savedData.GetDataByCategory(category);
    return data && data->GetDataByLevel(level);
}

void DataController::LoadThumbnails() {
    allThumbnailsLoaded_ = false;
    if (!isActiveAndEnabled()) {
        tt::log::Error("Load thumbnails err: the store is not active");
        // Set on this path too, as otherwise whoever waits for the thumbnails would wait forever.
        allThumbnailsLoaded_ = true;
        return;
    }
    StartRoutine(LoadThumbnailsRoutine());
}

tt::Routine DataController::LoadThumbnailsRoutine() {
    const auto started = std::chrono::steady_clock::now();
    tt::log::Info("Begin loading thumbnails...");
    const std::filesystem::path folder = tt::DataDir() / SAVED_IMAGE;
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
        // One missing or broken snapshot costs only its own picture: the others still load.
        for (auto& [category, data] : savedData.categoryDatas) {
            const std::filesystem::path categoryFolder = folder / std::string(CategoryName(category));
            if (!std::filesystem::is_directory(categoryFolder, ec)) {
                tt::log::Error("Folder not found : {}", categoryFolder.string());
                continue;
            }
            std::vector<int> levels;
            // The level numbers are copied first, so the routine isn't suspended in the middle of
            // walking levelSavedDatas, which can gain a record when a picture is opened between
            // frames.
            for (const auto& [level, saved] : data.levelSavedDatas) levels.push_back(level);
            for (const int level : levels) {
                const std::filesystem::path file = GetThumbnailPath(category, level);
                if (!std::filesystem::exists(file, ec)) {
                    tt::log::Error("File not found : {}", file.string());
                    continue;
                }
                auto image = tt::LoadPng(file);
                if (!image) {
                    tt::log::Error("Fail to load : {}", file.string());
                    continue;
                }
                auto texture = tt::Texture2D::FromImage(std::move(*image), tt::FilterMode::Bilinear,
                                                        tt::WrapMode::Clamp);
                texture->Apply();
                // Only drawn from now on (the file already holds it): no CPU copy for every picture.
                texture->ReleasePixelsAfterUpload();
                levelThumbnails.Set(GetLevelSavedProgressKey(category, level),
                                    LevelColoringThumbnail{category, level, WholeSprite(std::move(texture))});
                // Yields after each picture loaded, spreading the decoding over frames; missing or
                // broken files are skipped without giving up a frame.
                co_await tt::NextFrame();
            }
        }
    }
    const float seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
    tt::log::Info("Loaded all thumbnails take {} s", seconds);
    allThumbnailsLoaded_ = true;
}

}  // namespace game
