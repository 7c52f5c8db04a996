// Where a coloring picture's three files live below the content root:
// ZaverUdod/<category>/Level0007.png (finished), Level0007_1.png (line art), Level0007.json (regions).
#pragma once

#include <string>
#include <string_view>

#include "game/coloring/level_catalogue.h"
#include "game/core/category_types.h"

namespace game {

enum class LevelFile { MainTexture, StrokeTexture, RegionList };

std::string_view CategoryName(CategoryTypes category);

// "Level0007.png" and so on; the number is padded to four digits, never cut.
std::string LevelFileName(int level, LevelFile file);

// The content root, the folder, the category and the file name joined with '/'. Only the category
// name and the level number go into it, so nothing from outside can lead the path elsewhere.
std::string LevelFilePath(std::string_view contentRoot, CategoryTypes category, int level, LevelFile file);

// A root inside an installed package is a URL ("jar:file:///...", "file://..."): its files are
// fetched by request instead of being read directly.
bool IsRequestPath(std::string_view path);

}  // namespace game
