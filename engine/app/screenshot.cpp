#include "engine/app/screenshot.h"

#include <spdlog/spdlog.h>

#include <set>

#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "engine/storage/png_codec.h"

namespace tt {

bool SaveScreenshot(const std::filesystem::path& file) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    // Runs killed while saving leave their temporaries behind: the first save into a folder clears them.
    static std::set<std::filesystem::path> cleared;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (cleared.insert(folder).second) RemoveStaleTemporaries(folder);
    Image image = Graphics::ReadImage(nullptr);
    // The backbuffer's alpha is whatever was drawn last; a screenshot shows what the player sees.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    std::string error;
    if (!SavePng(file, image, &error)) {
        spdlog::error("Cannot save the screenshot {}: {}", file.string(), error);
        return false;
    }
    spdlog::info("Screenshot saved: {}", file.string());
    return true;
}

}  // namespace tt
