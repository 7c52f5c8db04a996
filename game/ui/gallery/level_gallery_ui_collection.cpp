/*
 * Turns content files into the two lists the popups show. The gallery list is one JSON file that
 * is taken whole or not at all, while each pen has its own file and can fail alone. Failures
 * travel as an empty optional with an error text, which LoadLevelGalleryUICollection logs before
 * it carries on.
 */
#include "game/ui/gallery/level_gallery_ui_collection.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/drawing/pen_skin.h"

namespace game {

// One bad entry rejects the whole list: the exception leaves the loop, the items read so far are
// dropped, and error receives the message. On success error is left untouched.
std::optional<std::vector<GalleryItem>> ParseGalleryItems(std::string_view text, std::string& error) {
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        std::vector<GalleryItem> items;
        for (const nlohmann::json& entry : root.at("galleryItems")) {
            GalleryItem item;
            // The id is required, and at() throws without it. The other fields fall back to a
            // default when their key is absent, but a value of the wrong type still throws.
            item.idGallery = entry.at("idGallery").get<std::string>();
            item.mainPicture = entry.value("mainPicture", "");
            item.completedPicture = entry.value("completedPicture", "");
            item.isLockByAds = entry.value("isLockByAds", false);
            item.isLockByDailyReward = entry.value("isLockByDailyReward", false);
            item.isLockByLevel = entry.value("isLockByLevel", false);
            item.levelCompleteToUnlockl = entry.value("levelCompleteToUnlockl", 0);
            item.totalStep = entry.value("totalStep", 0);
            items.push_back(std::move(item));
        }
        return items;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

LevelGalleryUICollection LoadLevelGalleryUICollection(const LevelCatalogue& catalogue) {
    LevelGalleryUICollection collection;
    std::string error;
    if (const auto text = ReadContentText(GALLERY_ITEMS_PATH, error)) {
        if (auto items = ParseGalleryItems(*text, error)) {
            collection.galleryItems = std::move(*items);
        } else {
            tt::log::Error("{}: {}", GALLERY_ITEMS_PATH, error);
        }
    } else {
        tt::log::Error("Gallery: no picture list: {}", error);
    }
    // A pen that fails is skipped, so positions can shift against the catalogue: if the second of
    // three fails, the third ends up at index 1.
    for (const std::string& path : catalogue.pens) {
        std::string penError;
        const auto text = ReadContentText(path, penError);
        // If reading fails, parsing is skipped and penError keeps the reading error for the log.
        const auto pen = text ? ParsePenSkin(*text, penError) : std::nullopt;
        if (!pen) {
            tt::log::Error("Pen skin {} left out: {}", path, penError);
            continue;
        }
        collection.penSkinItems.push_back({.idPen = pen->idPen,
                                           .mainPicture = pen->mainPicture,
                                           .fullImagePen = pen->fullImagePen,
                                           .isLockByAds = pen->isLockByAds,
                                           .isLockByLevel = pen->isLockByLevel,
                                           .levelCompleteToUnlock = pen->levelCompleteToUnlock});
    }
    return collection;
}

}  // namespace game
