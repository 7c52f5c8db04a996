/*
 * Loads the PNG files of one content folder as sprites on the first call and hands out the same
 * vector on each later one. The static initializer runs once, so even an empty result is kept
 * until the program ends.
 */
#include "game/ads/ad_pictures.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/storage/png_codec.h"
#include "engine/storage/storage_paths.h"

namespace game {

const std::vector<std::shared_ptr<tt::Sprite>>& AdPictures() {
    static const std::vector<std::shared_ptr<tt::Sprite>> pictures = [] {
        std::vector<std::shared_ptr<tt::Sprite>> loaded;
        const auto folder = tt::ContentFolder() / "drawing" / "icons";
        std::vector<std::string> names = tt::ListDirectory(folder);
        // Plain string order decides the picture order: "icon10.png" comes before "icon2.png".
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            if (!name.ends_with(".png")) continue;
            if (auto image = tt::LoadPng(folder / name))
                loaded.push_back(tt::Sprite::Create(tt::Texture2D::FromImage(std::move(*image))));
        }
        if (loaded.empty()) tt::log::Warn("No ad pictures in {}", folder.string());
        return loaded;
    }();
    return pictures;
}

}  // namespace game
