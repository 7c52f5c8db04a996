#pragma once
// Holds the drawing level database of the game scene and starts loading the window of levels
// from the player's level when the scene starts. Stands where the data store of the game
// scene will keep it; the drawing controller only reads the window's front.
#include <memory>

#include "engine/core/component.h"
#include "game/drawing/level_catalogue.h"
#include "game/drawing/level_data_base.h"

namespace game {

class DrawingLevelStore : public tt::Component {
public:
    AssetManagement::LevelDataBase& LevelDataBase() { return *database_; }
    // False when the catalogue could not be read: no level will ever arrive.
    bool HasLevels() const { return hasLevels_; }

    void SetCatalogue(const LevelCatalogue& catalogue);
    void Start() override;
    void OnApplicationQuit() override;

private:
    std::unique_ptr<AssetManagement::LevelDataBase> database_ = std::make_unique<AssetManagement::LevelDataBase>();
    bool hasLevels_ = false;
};

}  // namespace game
