/*
 * Puts together the path of one picture file from a content root, a category and a level number.
 */
#include "game/coloring/level_files.h"

#include <fmt/format.h>

namespace game {

std::string_view CategoryName(CategoryTypes category) {
    switch (category) {
        case CategoryTypes::Vehicle:
            return "Vehicle";
    }
    // A value outside the enumeration gets the Vehicle folder.
    return "Vehicle";
}

std::string LevelFileName(int level, LevelFile file) {
    switch (file) {
        case LevelFile::MainTexture:
            return fmt::format("Level{:04d}.png", level);
        case LevelFile::StrokeTexture:
            return fmt::format("Level{:04d}_1.png", level);
        case LevelFile::RegionList:
            return fmt::format("Level{:04d}.json", level);
    }
    return {};
}

std::string LevelFilePath(std::string_view contentRoot, CategoryTypes category, int level, LevelFile file) {
    std::string path(contentRoot);
    // An empty root gets no slash, so the path stays relative and starts with the folder name; a
    // root ending in '/' gets no second one.
    if (!path.empty() && path.back() != '/') path += '/';
    return fmt::format("{}{}/{}/{}", path, LevelsDatas::FOLDER_NAME, CategoryName(category),
                       LevelFileName(level, file));
}

bool IsRequestPath(std::string_view path) { return path.find("://") != std::string_view::npos; }

}  // namespace game
