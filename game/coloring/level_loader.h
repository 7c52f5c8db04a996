// Reads a coloring picture's three files, hands them to the level's LevelFillColor, builds the level
// and posts LoadLevelComplete when it is ready.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "game/coloring/level_files.h"
#include "game/coloring/level_fill_color.h"
#include "game/coloring/sprite_data.h"

namespace game {

// Why a parsed region list cannot be used (too many regions, a record beyond any picture); empty
// when it can.
std::string RegionListProblem(const SpriteDataJson& list);

class LevelLoader : public tt::Component {
public:
    // Creates the "Level" object with its LevelFillColor; it lives as long as the loader.
    void Start() override;

    LevelFillColor* GeneratedLevel() const { return generatedLevel; }

    // Reads the files (the two pictures decode at once), builds the level, shows saved progress, posts LoadLevelComplete. When a
    // picture is missing or unreadable, or the region list is missing or not valid, the level is not
    // built, nothing is posted and onLoadFailed runs.
    tt::Routine LoadLevelRoutine(int level);
    void LoadLevel(int level);
    tt::Routine LoadLevelMainTexture(int level);
    tt::Routine LoadLevelStrokeTexture(int level);
    tt::Routine LoadLevelData(int level);
    // Destroys the open level's layers and lets go of its pictures; the "Level" object and its
    // components stay for the next one.
    void ClearLevel();

    // Called from Start with the new "Level" object, so that the tap handling can be added to it.
    std::function<void(tt::GameObject& level, LevelFillColor& fill)> onLevelCreated;
    std::function<void()> onLoadFailed;
    // The category of the current play record; the coloring data controller keeps it up to date.
    CategoryTypes category = CategoryTypes::Vehicle;
    // Empty means the engine's content root.
    std::string contentRoot;
    bool IsDirty = false;

private:
    std::string PathOf(int level, LevelFile file) const;
    // Reads one picture into the level's `slot`; null when it is missing or not a picture.
    tt::Routine LoadPicture(int level, LevelFile file, std::shared_ptr<tt::Texture2D> LevelFillColor::*slot);

    LevelFillColor* generatedLevel = nullptr;
    bool regionListBroken_ = false;  // the last region list read was not valid: the load stops
};

}  // namespace game
