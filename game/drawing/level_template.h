#pragma once
// What a drawing level template holds, as read from its JSON file (format in
// content/README.md, "Drawing level templates").
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/drawing/spline.h"
#include "game/drawing/transform2d.h"

namespace game {

struct OutlineConfig {
    bool inverse = false;
};

struct ColorAreaPoints {
    int order = 0;
    glm::vec4 colorA{1, 0, 0, 1}, colorB{1, 0, 0, 1}, colorC{1, 0, 0, 1};
    int accurateColorIndex = 0;
    glm::vec2 startPoint{0.0f};
    std::vector<glm::vec2> points;
};

struct GalleryAreaExtension {
    int targetOrthographicSize = 92;
    glm::vec2 positionCameraFit{0.0f};
};

struct SplineData {
    std::string name;
    bool closed = false;
    float density = 1.0f;
    Transform2D transform;
    std::vector<ControlPoint> points;
    std::optional<OutlineConfig> outlineConfig;
    std::optional<ColorAreaPoints> colorAreaPoints;
    std::optional<GalleryAreaExtension> galleryAreaExtension;
    std::vector<SplineData> children;

    // The spline placed in the world, given its parent's placement.
    Spline Build(const Transform2D& parent = {}) const;
};

struct DecorSpriteData {
    std::string name;
    std::string sprite;
    glm::vec2 position{0.0f};
    std::optional<glm::vec2> size;  // world units; default from the picture's pixels
    float rotation = 0.0f;
    glm::vec2 scale{1.0f};
    int sortingOrder = 0;
};

struct EndLevelAnimData {
    std::string preset;
    float duration = 1.0f;
    nlohmann::json members = nlohmann::json::object();
};

struct LevelTemplate {
    std::string slogan;
    std::string idGallery;
    std::string icon;
    bool useColorBound = false;
    bool isEasterLevel = false;
    std::vector<SplineData> outlineSplines;
    std::vector<SplineData> colorSplines;
    std::vector<SplineData> decorOutlineSplines;
    std::vector<DecorSpriteData> decorSprites;
    std::optional<EndLevelAnimData> endLevelAnim;

    bool IsGallery() const { return !idGallery.empty(); }
    bool HasAnim() const { return endLevelAnim.has_value(); }
};

// Bounds of what one template may hold; far above any authored picture, far below what would
// exhaust memory or the stack while the level is built.
inline constexpr int MAX_SPLINE_DEPTH = 8;  // a top-level spline is depth 1, its children 2, ...
inline constexpr std::size_t MAX_TEMPLATE_SPLINES = 1000;
inline constexpr std::size_t MAX_TEMPLATE_POINTS = 50000;  // control and check points together
inline constexpr double MAX_TEMPLATE_SAMPLES = 500000;     // curve samples, estimated before sampling
inline constexpr double MAX_TEMPLATE_COORDINATE = 1e6;     // every number read as a position or size

// Reads a template; on malformed JSON, a value of the wrong type, or a template beyond the bounds
// above returns nothing and describes the fault in `error`.
std::optional<LevelTemplate> ParseLevelTemplate(std::string_view text, std::string& error);

// Shared readers for the content files of drawing mode.
// Numbers are refused beyond ±MAX_TEMPLATE_COORDINATE: larger ones make no picture and do not fit
// a float or an int. The ...Or forms give `fallback` when `key` is absent.
float ReadFloat(const nlohmann::json& value);
float FloatOr(const nlohmann::json& object, const char* key, float fallback);
int IntOr(const nlohmann::json& object, const char* key, int fallback);
glm::vec2 ReadVec2(const nlohmann::json& value);
glm::vec3 ReadVec3(const nlohmann::json& value);
glm::vec4 ReadColor(const nlohmann::json& value);
DecorSpriteData ReadDecorSprite(const nlohmann::json& value);

}  // namespace game
