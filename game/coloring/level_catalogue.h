// The picture catalogue as content tooling describes it: categories and their levels. The load flow
// does not read it; the level lists use it to know how many pictures a category has.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/coloring/sprite_data.h"

namespace game {

struct LevelData {
    LevelData() = default;
    LevelData(std::int32_t id, std::vector<SpriteData> spriteDatas) : id(id), spriteDatas(std::move(spriteDatas)) {}

    std::int32_t id = 0;
    std::vector<SpriteData> spriteDatas;
};

struct ImageCategory {
    std::string categoryName;
    std::vector<LevelData> levels;
};

struct CategoryJson {
    std::string nameCategory;
    std::int32_t levelCount = 0;
};

struct LevelDataJson {
    std::vector<CategoryJson> categories;
};

struct LevelsDatas {
    // The content folder of all coloring pictures.
    static constexpr std::string_view FOLDER_NAME = "ZaverUdod";
    std::vector<ImageCategory> categories;
};

}  // namespace game
