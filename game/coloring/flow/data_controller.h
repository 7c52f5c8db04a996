// The coloring progress store: the saved fills of every picture (the save file), the play record of
// the open picture with its undo and redo stacks, and one snapshot per picture ("thumbnail") that
// the picture list shows and a reopened picture starts from.
//
// Progress is never only in memory for long: every change asks for a save, written at most once a
// second and at once on pause, quit and when a picture is left; writes are atomic. A save file that
// does not read completely is kept aside as "<name>.bad" and the records that did read are written
// back at once.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/coloring/flow/coloring_config.h"
#include "game/coloring/flow/game_data.h"
#include "game/coloring/flow/save_writer.h"
#include "game/coloring/flow/saved_progress.h"
#include "game/core/singleton_behaviour.h"

namespace game {

struct LevelColoringThumbnail {
    CategoryTypes category = CategoryTypes::Vehicle;
    int level = 0;
    std::shared_ptr<tt::Sprite> savedColorSprite;
};

class DataController : public SingletonBehaviour<DataController> {
public:
    static constexpr const char* COLOR_FILLED_SAVED_DATA = "ZaverUdodSaveData.json";
    static constexpr const char* SAVED_IMAGE = "SavedImage";
    static constexpr const char* LEVEL_PATTERN = "\\d{4}";
    static constexpr float SAVE_INTERVAL = 1.0f;  // real seconds between two coalesced writes

    ZaverUdodModeConfig config;
    // Seconds on the clock that spaces the writes: the wall clock, as a kill can come at any moment
    // whatever the game's time does (tests put the engine's time here).
    std::function<double()> saveClock = WallSeconds;
    GameData gameData;
    FillColorPlayerData savedData;
    OrderedMap<std::string, LevelColoringThumbnail> levelThumbnails;

    // Set once the start-up thumbnail loading has ended, whatever its outcome (the loading screen
    // waits for it).
    static bool IsAllThumbnailLoaded() { return allThumbnailsLoaded_; }

    void LoadData();
    // Writes the save file now (atomically) and waits for it; a failure is logged and progress stays
    // in memory.
    bool SaveData();
    // Asks for a save: written within SAVE_INTERVAL, coalesced with other changes, on the writer's
    // own thread.
    void RequestSave();
    // Until the writes handed to the writer thread are on disk.
    void WaitForWrites();
    // Writes now if a save is pending.
    void FlushSave();
    bool IsSavePending() const { return savePending_; }

    void NewGame(CategoryTypes categories, int level);
    LevelSavedData& GetLevelData(CategoryTypes category, int level);
    // Records a fill of the open picture with the chosen colour; returns the change pushed for undo.
    StateColorChange UpdateLevelProgress(int elementIndex);
    std::optional<StateColorChange> GetPreviousState();
    std::optional<StateColorChange> GetForwardState();
    bool CanUndo() const { return !gameData.history.empty(); }
    bool CanForward() const { return !gameData.tempHistory.empty(); }
    // Writes an undone or redone colour into the open picture's record: the change's `to` colour
    // when redone, its `from` colour when undone (or no entry, when the element had none before).
    void ApplyStateToRecord(const StateColorChange& state, bool undone);

    // Stores `snapshot` as the open picture's thumbnail and writes it as
    // SavedImage/<category>/Level0007.png. Nothing happens without a snapshot.
    void SaveImage(const std::shared_ptr<tt::Texture2D>& snapshot);
    void LoadThumbnails();
    std::shared_ptr<tt::Sprite> GetLevelSavedThumbnail(CategoryTypes category, int level) const;
    std::shared_ptr<tt::Texture2D> GetCurrentLevelThumbnail() const { return gameData.thumbnail; }

    // Filled elements of the open picture over its region count; 0 for a picture without regions.
    float GetLevelColorAccuracy(int totalShapeCount) const;
    bool IsLevelPlayed(CategoryTypes category, int level);
    static std::optional<int> GetLevelId(const std::string& fileName);
    static std::filesystem::path GetSavePath();
    static std::filesystem::path GetThumbnailPath(CategoryTypes category, int level);
    static std::string GetLevelSavedProgressKey(CategoryTypes categoryTypes, int level);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static double WallSeconds();
    tt::Routine LoadThumbnailsRoutine();
    void KeepBadFileAside(const std::filesystem::path& path, const std::string& text);
    SaveWriter& Writer();
    void HandOver(bool wait);

    std::unique_ptr<SaveWriter> writer_;

    bool savePending_ = false;
    double lastSaveTime_ = -1e9;
    tt::Color cacheColor_{1.0f};
    static inline bool allThumbnailsLoaded_ = false;
};

}  // namespace game
