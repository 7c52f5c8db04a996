// Turns an authored picture into the game's drawing level template (see content/README.md).
#pragma once

#include "tools/content/check_points.h"
#include "tools/content/picture.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace tools {

// The line art of a gallery picture, shown as one decoration sprite over the areas.
struct LineArtSprite {
    std::string spritePath;  // content-relative PNG path
    glm::vec2 centre{0.0f};
    glm::vec2 size{0.0f};
};

struct TemplateInput {
    const Picture& picture;
    const std::vector<AreaCheckPoints>& checkPoints;  // one entry per shape
    std::string key;      // the picture's name, varies which button holds the right colour
    std::string iconPath; // content-relative PNG path of the icon
    std::optional<LineArtSprite> lineArt;
};

nlohmann::ordered_json BuildLevelTemplate(const TemplateInput& input);

// Where the camera frames an area in gallery play when the picture authors no framing: the
// area's centre, zoomed so that it fills most of a portrait play region.
GalleryFrame AutomaticGalleryFrame(const Shape& shape);

}  // namespace tools
