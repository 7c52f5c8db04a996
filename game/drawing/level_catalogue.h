#pragma once
// The catalogue of drawing content (drawing/catalogue.json) and the look-ups of
// LevelCollection over its lists.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LevelGalleryRef {
    std::string id;
    std::string referenceObject;  // template path under the content root
};

struct LevelCatalogue {
    std::vector<std::string> drawLevelRefs;
    std::vector<LevelGalleryRef> levelGalleryRefs;
    std::vector<std::string> pens;
    std::map<std::string, std::vector<std::string>> themeLists;  // by list key
    std::vector<std::string> imagePens;
};

inline constexpr const char* CATALOGUE_PATH = "drawing/catalogue.json";

std::optional<LevelCatalogue> ParseLevelCatalogue(std::string_view text, std::string& error);

// A text file under the content root (tt::ContentFolder); paths that leave it are refused.
std::optional<std::string> ReadContentText(const std::string& path, std::string& error);
// The shipped catalogue, read from the content root.
std::optional<LevelCatalogue> LoadLevelCatalogue(std::string& error);

namespace LevelCollection {

// Level N (1-based) of a normal list: entry (N − 1) modulo the length, so the list repeats.
int NormalLevelIndex(int level, int count);
// Seasonal or theme list: entry N − 1 while within the list, otherwise a random index from 1
// to count − 2 (never the first or last). `random01` is in [0, 1).
int ThemeLevelIndex(int level, int count, float random01);
// Gallery: the first entry with this id (ordinal comparison), else the first entry; −1 when empty.
int GalleryIndex(const std::vector<LevelGalleryRef>& gallery, std::string_view id);

}  // namespace LevelCollection

}  // namespace game
