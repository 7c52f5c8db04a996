#pragma once
// The references to every drawing level and gallery picture, and the window of loaded
// drawing levels: the current level and the next two, loaded one after another.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_loader.h"
#include "game/drawing/level_catalogue.h"
#include "game/drawing/level_template.h"

namespace game::AssetManagement {

class LevelDataBase {
public:
    static constexpr int loadGroupAmount = 3;
    // Set when a gallery picture load finishes; callers reset it before each load and poll it.
    static inline bool IsLevelGalleryLoaded = false;

    explicit LevelDataBase(tt::AssetLoader& loader = tt::AssetLoader::Main());
    ~LevelDataBase();
    LevelDataBase(const LevelDataBase&) = delete;
    LevelDataBase& operator=(const LevelDataBase&) = delete;

    std::vector<tt::AssetReference> drawLevelRefs;
    std::vector<LevelGalleryRef> levelGalleryRefs;

    void SetReferences(const LevelCatalogue& catalogue);
    // Activation: a fresh cancellation, an empty window, gallery references indexed by id.
    void OnEnable();

    void LoadLevelDrawByGroupAsync(int level);
    void LoadLevelDrawAsync(int level);
    // Drops the finished level from the window and loads the one three ahead.
    void LoadNextDrawLevel(int level);
    // The front of the window (by construction the player's current level); the number is
    // not used. Null when a load failed.
    std::shared_ptr<const LevelTemplate> GetLevelDrawPrefab(int level);
    int GetLevelDrawIndex(int level) const;
    bool IsLeveDrawGroupLoaded() const;
    // Icon path of the front template once the window is complete; empty otherwise.
    std::string GetLevelIcon() const;

    void LoadLevelGalleryAsync(const std::string& id);
    std::shared_ptr<const LevelTemplate> GetCurrentLevelGalleryPrefab() const {
        return currentGalleryLevelPrefab_;
    }
    void ReleaseLevelGallery();

    // Cancels pending loads and releases everything held.
    void OnApplicationQuit();

    const std::vector<std::shared_ptr<LevelTemplate>>& Window() const { return levelDrawPrefabs_; }
    std::shared_ptr<const LevelTemplate> CurrentDrawLevelPrefab() const { return currentDrawLevelPrefab_; }

private:
    struct Cancellation {
        bool requested = false;
    };
    using Delivered = std::function<void(std::shared_ptr<LevelTemplate>)>;
    using Failed = std::function<void(const std::string&)>;

    // The single load primitive: delivers the template (null after a failed load) or fails
    // with a message (cancellation, unknown reference).
    void GetAssetTask(const tt::AssetReference& reference, Delivered delivered, Failed failed);
    void LoadGroupFrom(int level, int remaining);
    void Release(const std::shared_ptr<LevelTemplate>& level);
    static void LogLoadError(const std::string& message);

    tt::AssetLoader& loader_;
    std::shared_ptr<Cancellation> cancellation_;
    std::map<std::string, tt::AssetReference> galleryLevelRefs_;
    std::shared_ptr<LevelTemplate> currentDrawLevelPrefab_;
    std::vector<std::shared_ptr<LevelTemplate>> levelDrawPrefabs_;
    std::shared_ptr<LevelTemplate> currentGalleryLevelPrefab_;
    // Lets completions that arrive after this database is gone do nothing.
    std::shared_ptr<LevelDataBase*> self_;
};

}  // namespace game::AssetManagement
