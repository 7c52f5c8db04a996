#pragma once
// What the gallery and pen-skin popups list: the gallery pictures (drawing/gallery_items.json, in
// display order) and the pen skins (the catalogue's pen files, in catalogue order).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/drawing/level_catalogue.h"

namespace game {

inline constexpr const char* GALLERY_ITEMS_PATH = "drawing/gallery_items.json";

struct GalleryItem {
    std::string idGallery;
    std::string mainPicture{};     // sprite path: the picture before colouring
    std::string completedPicture{};  // sprite path: the finished picture
    bool isLockByAds = false;
    bool isLockByDailyReward = false;  // kept for the file format; nothing uses it
    bool isLockByLevel = false;
    int levelCompleteToUnlockl = 0;  // 0: no level lock
    int totalStep = 0;               // colour areas of the picture
};

struct PenSkinItem {
    std::string idPen;
    std::string mainPicture{};   // sprite path: the list picture
    std::string fullImagePen{};  // sprite path: the large picture of the unlock offer
    bool isLockByAds = false;
    bool isLockByDailyReward = false;
    bool isLockByLevel = false;
    int levelCompleteToUnlock = 0;  // the milestone level (10, 20, ...) or 0
};

struct LevelGalleryUICollection {
    std::vector<GalleryItem> galleryItems;
    std::vector<PenSkinItem> penSkinItems;
};

std::optional<std::vector<GalleryItem>> ParseGalleryItems(std::string_view text, std::string& error);

// Both lists from the content root. A missing or broken file is logged and leaves its list empty, so
// the popups show nothing rather than stopping the game.
LevelGalleryUICollection LoadLevelGalleryUICollection(const LevelCatalogue& catalogue);

}  // namespace game
