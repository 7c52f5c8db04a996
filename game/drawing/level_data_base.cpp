/*
 * Loads level templates through the asset loader and keeps a sliding window of them, with the
 * player's level at the front. All loads pass through GetAssetTask, whose completion checks that
 * the database still exists and that its cancellation token is clear before it delivers.
 * LoadLevelDrawByGroupAsync fills the window after SetReferences has supplied the paths, and
 * LoadNextDrawLevel then moves it on by one level. The gallery picture is loaded the same way but
 * is held apart from the window.
 */
#include "game/drawing/level_data_base.h"

#include "engine/core/log.h"
#include "game/drawing/level_template_asset.h"

namespace game::AssetManagement {

namespace {
constexpr const char* LOAD_ERROR_PREFIX = "Load Level Draw Async ERR : ";
constexpr const char* CANCELLED = "A task was canceled.";
}  // namespace

LevelDataBase::LevelDataBase(tt::AssetLoader& loader)
    : loader_(loader), self_(std::make_shared<LevelDataBase*>(this)) {
    // Creates the cancellation token, which GetAssetTask and OnApplicationQuit dereference without
    // a check.
    OnEnable();
}

// Completions hold self_ weakly and also test the pointer inside, so one that arrives later finds
// it expired or null and touches nothing.
LevelDataBase::~LevelDataBase() {
    *self_ = nullptr;
    if (cancellation_) cancellation_->requested = true;
}

void LevelDataBase::SetReferences(const LevelCatalogue& catalogue) {
    drawLevelRefs.clear();
    for (const std::string& path : catalogue.drawLevelRefs) drawLevelRefs.push_back({path});
    levelGalleryRefs = catalogue.levelGalleryRefs;
    OnEnable();
}

void LevelDataBase::OnEnable() {
    // A new token instead of a cleared flag: loads cancelled under the old token keep it and stay
    // cancelled.
    cancellation_ = std::make_shared<Cancellation>();
    levelDrawPrefabs_.clear();
    galleryLevelRefs_.clear();
    for (const LevelGalleryRef& ref : levelGalleryRefs) {
        // When two references share an id, the later one wins.
        galleryLevelRefs_[ref.id] = tt::AssetReference{ref.referenceObject};
    }
}

void LevelDataBase::LogLoadError(const std::string& message) {
    tt::log::Error("{}{}", LOAD_ERROR_PREFIX, message);
}

// Calls one of the two callbacks, or neither when the database is gone by completion. A failure
// can be reported before this returns.
void LevelDataBase::GetAssetTask(const tt::AssetReference& reference, Delivered delivered, Failed failed) {
    // The completion keeps this token, so replacing cancellation_ in OnEnable does not change
    // which one it checks.
    const std::shared_ptr<Cancellation> cancellation = cancellation_;
    if (cancellation->requested) {
        failed(CANCELLED);
        return;
    }
    auto handle = loader_.LoadAssetAsync<LevelTemplate>(reference);
    if (!handle.IsValid()) {
        failed("Invalid asset reference \"" + reference.key + "\"");
        return;
    }
    std::weak_ptr<LevelDataBase*> self = self_;
    handle.Completed([self, cancellation, delivered = std::move(delivered),
                      failed = std::move(failed)](const tt::AsyncOperationHandle<LevelTemplate>& done) {
        auto owner = self.lock();
        if (!owner || !*owner) return;
        LevelDataBase& base = **owner;
        if (cancellation->requested) {
            // Nobody will receive the asset, so it is given back here.
            base.loader_.Release(done);
            failed(CANCELLED);
            return;
        }
        if (done.status() != tt::AsyncOperationStatus::Succeeded) {
            tt::log::Warn("Loading Asset Failed!");
            base.loader_.Release(done);  // nothing is kept, so a later load tries again
            // A failed load still counts as a delivery: the window gets a null entry and the group
            // goes on.
            delivered(nullptr);
            return;
        }
        delivered(done.result());
    });
}

// Levels are 1-based and wrap past the end: with 10 references, level 10 gives 9 and level 11
// gives 0. With no references or level 0 the result is out of range, which LoadGroupFrom rejects.
int LevelDataBase::GetLevelDrawIndex(int level) const {
    const int index = level - 1;
    const int count = static_cast<int>(drawLevelRefs.size());
    if (count == 0 || index < count) return index;
    return index % count;
}

void LevelDataBase::LoadLevelDrawAsync(int level) {
    LoadGroupFrom(level, 1);
}

void LevelDataBase::LoadLevelDrawByGroupAsync(int level) {
    LoadGroupFrom(level, loadGroupAmount);
}

void LevelDataBase::LoadGroupFrom(int level, int remaining) {
    if (remaining <= 0) return;
    const int index = GetLevelDrawIndex(level);
    if (index < 0 || index >= static_cast<int>(drawLevelRefs.size())) {
        LogLoadError("Index was outside the bounds of the array.");
        return;
    }
    // Strictly one after another: the next load starts when this one has delivered; an error
    // ends the whole group.
    GetAssetTask(
        drawLevelRefs[index],
        [this, level, remaining](std::shared_ptr<LevelTemplate> loaded) {
            // Stored before the next load starts, which keeps the window in level order even if
            // that load completes at once.
            levelDrawPrefabs_.push_back(std::move(loaded));
            LoadGroupFrom(level + 1, remaining - 1);
        },
        LogLoadError);
}

void LevelDataBase::Release(const std::shared_ptr<LevelTemplate>& level) {
    if (level) loader_.Release(level);
}

// Takes the number of the finished level: with 5, 6 and 7 in the window, passing 5 drops the front
// and loads 8.
void LevelDataBase::LoadNextDrawLevel(int level) {
    if (!levelDrawPrefabs_.empty()) {
        Release(levelDrawPrefabs_.front());
        levelDrawPrefabs_.erase(levelDrawPrefabs_.begin());
    }
    LoadLevelDrawAsync(level + loadGroupAmount);
}

std::shared_ptr<const LevelTemplate> LevelDataBase::GetLevelDrawPrefab(int) {
    // Changes only here, so after the window moves on CurrentDrawLevelPrefab still returns the
    // previous front until this is called again.
    currentDrawLevelPrefab_ = levelDrawPrefabs_.empty() ? nullptr : levelDrawPrefabs_.front();
    return currentDrawLevelPrefab_;
}

bool LevelDataBase::IsLeveDrawGroupLoaded() const {
    // Null entries from failed loads count as loaded, which is why GetLevelIcon tests the front as
    // well.
    return static_cast<int>(levelDrawPrefabs_.size()) == loadGroupAmount;
}

std::string LevelDataBase::GetLevelIcon() const {
    if (!IsLeveDrawGroupLoaded() || !levelDrawPrefabs_.front()) return {};
    return levelDrawPrefabs_.front()->icon;
}

void LevelDataBase::LoadLevelGalleryAsync(const std::string& id) {
    const auto found = galleryLevelRefs_.find(id);
    if (found == galleryLevelRefs_.end()) {
        LogLoadError("The given key '" + id + "' was not present in the dictionary.");
        return;
    }
    GetAssetTask(
        found->second,
        [this](std::shared_ptr<LevelTemplate> loaded) {
            currentGalleryLevelPrefab_ = std::move(loaded);
            // Also set after a failed load, when the picture is null, so callers must check the
            // picture too.
            IsLevelGalleryLoaded = true;
        },
        LogLoadError);
}

void LevelDataBase::ReleaseLevelGallery() {
    Release(currentGalleryLevelPrefab_);
    currentGalleryLevelPrefab_.reset();
}

void LevelDataBase::OnApplicationQuit() {
    // Set first, so loads still in flight release their own result when they complete.
    cancellation_->requested = true;
    for (const auto& level : levelDrawPrefabs_) Release(level);
    levelDrawPrefabs_.clear();
    ReleaseLevelGallery();
}

}  // namespace game::AssetManagement
