/*
 * Passes scene events on to the level database; SetCatalogue must come before Start, which loads
 * nothing while hasLevels_ is still false.
 */
#include "game/drawing/flow/drawing_level_store.h"

#include "game/core/user_data.h"

namespace game {

void DrawingLevelStore::SetCatalogue(const LevelCatalogue& catalogue) {
    database_->SetReferences(catalogue);
    database_->OnEnable();
    hasLevels_ = !catalogue.drawLevelRefs.empty();
}

void DrawingLevelStore::Start() {
    if (hasLevels_) database_->LoadLevelDrawByGroupAsync(UserData::Current().level);
}

void DrawingLevelStore::OnApplicationQuit() { database_->OnApplicationQuit(); }

}  // namespace game
