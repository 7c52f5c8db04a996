/*
 * Reads the level catalogue from JSON under the content root and turns level numbers or ids into
 * list indices. LoadLevelCatalogue chains ReadContentText and ParseLevelCatalogue; failures come
 * back as an empty optional with the reason in error. The index functions take only counts or
 * lists and return -1 for an empty one.
 */
#include "game/drawing/level_catalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "engine/storage/storage_paths.h"

namespace game {

namespace {
constexpr const char* THEME_KEYS[] = {"levelHalloweenPrefabs", "cuteLevels", "thanksGivingLevels",
                                      "animalsLevels",         "memeLevels", "halloweenLevels",
                                      "vehicleLevels"};
}

std::optional<LevelCatalogue> ParseLevelCatalogue(std::string_view text, std::string& error) {
    using nlohmann::json;
    try {
        const json root = json::parse(text);
        LevelCatalogue catalogue;
        catalogue.drawLevelRefs = root.value("drawLevelRefs", std::vector<std::string>{});
        if (root.contains("levelGalleryRefs")) {
            for (const json& ref : root["levelGalleryRefs"]) {
                // Both keys are required: at() throws if one is missing, and the whole catalogue
                // is then rejected. Absent lists, by contrast, simply stay empty.
                catalogue.levelGalleryRefs.push_back(
                    {ref.at("id").get<std::string>(), ref.at("referenceObject").get<std::string>()});
            }
        }
        catalogue.pens = root.value("pens", std::vector<std::string>{});
        for (const char* key : THEME_KEYS) {
            if (root.contains(key)) catalogue.themeLists[key] = root[key].get<std::vector<std::string>>();
        }
        catalogue.imagePens = root.value("imagePens", std::vector<std::string>{});
        return catalogue;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<std::string> ReadContentText(const std::string& path, std::string& error) {
    const auto file = tt::JoinUnder(tt::ContentFolder(), path);
    if (!file) {
        error = "\"" + path + "\" is not under the content root";
        return std::nullopt;
    }
    return tt::ReadTextFile(*file, &error);
}

std::optional<LevelCatalogue> LoadLevelCatalogue(std::string& error) {
    const auto text = ReadContentText(CATALOGUE_PATH, error);
    if (!text) return std::nullopt;
    auto catalogue = ParseLevelCatalogue(*text, error);
    if (!catalogue) error = std::string(CATALOGUE_PATH) + ": " + error;
    return catalogue;
}

namespace LevelCollection {

int NormalLevelIndex(int level, int count) {
    if (count <= 0) return -1;
    // The second modulo keeps levels below 1 in range. With 5 entries, level 7 gives 1 and level 0
    // gives 4.
    return (((level - 1) % count) + count) % count;
}

int ThemeLevelIndex(int level, int count, float random01) {
    if (count <= 0) return -1;
    if (level >= 1 && level <= count) return level - 1;
    const int choices = count - 2;  // indices 1 .. count − 2
    // One or two entries leave no middle to choose from, so the result is 0 or 1.
    if (choices <= 0) return std::min(1, count - 1);
    // With 10 entries and random01 0.5 there are 8 choices, giving 1 + 4 = 5.
    return 1 + std::clamp(static_cast<int>(random01 * static_cast<float>(choices)), 0, choices - 1);
}

int GalleryIndex(const std::vector<LevelGalleryRef>& gallery, std::string_view id) {
    for (size_t i = 0; i < gallery.size(); ++i) {
        if (gallery[i].id == id) return static_cast<int>(i);
    }
    return gallery.empty() ? -1 : 0;
}

}  // namespace LevelCollection

}  // namespace game
