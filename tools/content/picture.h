// An authored drawing picture as the level generator reads it: named shapes (outlines to trace,
// colour areas, decoration lines), decoration sprites and an optional end animation.
#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace tools {

struct PicturePoint {
    glm::vec2 position{0.0f, 0.0f};
    bool corner = false;
};

struct Contour {
    std::vector<PicturePoint> points;
    bool closed = true;
};

struct GalleryFrame {
    glm::vec2 position{0.0f, 0.0f};
    int orthographicSize = 92;
};

struct Shape {
    std::string name;
    Contour contour;
    std::vector<Contour> extraParts;   // further closed polygons of the same colour area
    bool traced = false;               // an outline the player traces
    bool inverse = false;              // traced from its last point back to its first
    bool decorLine = false;            // a line shown already drawn
    std::vector<std::string> colors;   // "#RRGGBB"; the first is the accurate one; empty: no area
    int order = 0;                     // layer of the area
    std::optional<GalleryFrame> frame; // authored camera framing (gallery pictures)

    bool IsArea() const { return !colors.empty(); }
    bool IsStroked() const { return traced || decorLine; }
};

struct DecorSprite {
    std::string name;
    std::string sprite;  // sprite name: drawing/sprites/<sprite>.png, source <sprite>.svg
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{10.0f, 10.0f};
    float rotation = 0.0f;
    int sortingOrder = 0;
};

struct Picture {
    std::string slogan;
    std::string idGallery;
    bool useColorBound = false;
    bool isEasterLevel = false;
    std::vector<Shape> shapes;               // colour areas in colouring order
    std::vector<std::string> traceOrder;     // names of traced shapes in play order
    std::vector<DecorSprite> decorSprites;
    std::optional<nlohmann::json> endLevelAnim;  // passed through as authored
};

// Reads a picture source. Throws std::runtime_error with a message naming the offending shape.
Picture ParsePicture(const nlohmann::json& source);

// "#RRGGBB" for a palette name ("red", "sky", ...) or a "#RRGGBB" string as given.
std::string PaletteColor(const std::string& nameOrHex);

}  // namespace tools
