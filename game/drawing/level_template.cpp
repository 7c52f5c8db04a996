/*
 * Parses a level template from JSON text into plain data that InstantiateLevel can build from. The
 * readers report bad input by throwing, and ParseLevelTemplate turns any such exception into an
 * error message and an empty result, so a caller never sees a half-read template. One Budget is
 * passed by reference through all the spline lists, so its limits apply to the template as a
 * whole. The number, vector and colour readers are shared with code that reads animation members
 * later.
 */
#include "game/drawing/level_template.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/color.h"
#include "engine/storage/json_depth.h"

namespace game {

using nlohmann::json;

namespace {

// JSON nesting: a spline with its children, each with its lists of points, and the animation members.
constexpr int MAX_TEMPLATE_JSON_DEPTH = 4 * MAX_SPLINE_DEPTH + 16;

// What one template may add up to; checked while reading, so a template that would take gigabytes
// to build is refused before anything is built from it.
struct Budget {
    // Running totals over the outline, colour and decoration outline lists together, children
    // included.
    std::size_t splines = 0;
    std::size_t points = 0;
    double samples = 0;

    void AddSpline() {
        // Counts before comparing, so exactly the maximum is accepted and one more is refused.
        if (++splines > MAX_TEMPLATE_SPLINES) {
            throw std::invalid_argument("more than " + std::to_string(MAX_TEMPLATE_SPLINES) + " splines");
        }
    }
    // Callers pass the size of the JSON list before converting it, so an oversized list is refused
    // without building its vector.
    void AddPoints(std::size_t count) {
        points += count;
        if (points > MAX_TEMPLATE_POINTS) {
            throw std::invalid_argument("more than " + std::to_string(MAX_TEMPLATE_POINTS) + " points");
        }
    }
    // About as many samples as the control polygon is long in world units, times the density.
    void AddSamples(double count) {
        samples += count;
        // Written as a negated comparison so that a NaN total is refused too; a plain "greater
        // than" would let it through.
        if (!(samples <= MAX_TEMPLATE_SAMPLES)) {
            throw std::invalid_argument("would sample more than " + std::to_string(MAX_TEMPLATE_SAMPLES) +
                                        " points");
        }
    }
};

Transform2D ReadTransform(const json& value) {
    Transform2D transform;
    // Anything but an object yields the default transform without an error, unlike the other
    // readers here.
    if (!value.is_object()) return transform;
    if (value.contains("position")) transform.position = ReadVec2(value["position"]);
    transform.rotationDegrees = FloatOr(value, "rotation", 0.0f);
    if (value.contains("scale")) {
        const json& scale = value["scale"];
        // A single number scales both axes: 2 means [2, 2].
        transform.scale = scale.is_number() ? glm::vec2{ReadFloat(scale)} : ReadVec2(scale);
    }
    return transform;
}

std::vector<glm::vec2> ReadPoints(const json& value, Budget& budget) {
    if (!value.is_array()) throw std::invalid_argument("expected a list of points");
    budget.AddPoints(value.size());
    std::vector<glm::vec2> points;
    for (const json& p : value) points.push_back(ReadVec2(p));
    return points;
}

ControlPoint ReadControlPoint(const json& value) {
    // ReadVec2 runs first and proves that the value is an array of at least two numbers, which the
    // size test below relies on. A point without a third element is smooth.
    ControlPoint point{ReadVec2(value), TangentMode::Smooth};
    if (value.size() >= 3) {
        const std::string mode = value.at(2).get<std::string>();
        if (mode == "corner") {
            point.mode = TangentMode::Corner;
        } else if (mode != "smooth") {
            // A misspelt mode is an error instead of a silent fallback to smooth.
            throw std::invalid_argument("unknown tangent mode \"" + mode + "\"");
        }
    }
    return point;
}

ColorAreaPoints ReadColorAreaPoints(const json& value, Budget& budget) {
    ColorAreaPoints area;
    area.order = IntOr(value, "order", 0);
    if (value.contains("colors")) {
        const json& colors = value["colors"];
        // The list must be complete when present. Without the key the area keeps its default
        // colours.
        if (!colors.is_array() || colors.size() != 3) {
            throw std::invalid_argument("\"colors\" must list three colours");
        }
        area.colorA = ReadColor(colors[0]);
        area.colorB = ReadColor(colors[1]);
        area.colorC = ReadColor(colors[2]);
    }
    area.accurateColorIndex = IntOr(value, "accurateColorIndex", 0);
    // The index picks one of the three colours. It was truncated by IntOr before this test, so 2.9
    // passes as 2.
    if (area.accurateColorIndex < 0 || area.accurateColorIndex > 2) {
        throw std::invalid_argument("\"accurateColorIndex\" must be 0, 1 or 2");
    }
    if (value.contains("startPoint")) area.startPoint = ReadVec2(value["startPoint"]);
    if (value.contains("points")) area.points = ReadPoints(value["points"], budget);
    return area;
}

// Length of the control polygon, in the world units of a spline scaled by `scale`.
double PolygonLength(const std::vector<ControlPoint>& points, bool closed, double scale) {
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1].position, points[i].position);
    // The closing edge counts as well: a closed square of side 2 has three edges in the loop, 6 in
    // all, and reaches 8 here. With scale 3 the function returns 24.
    if (closed && points.size() > 1) length += glm::distance(points.back().position, points.front().position);
    return length * scale;
}

// `depth` counts from 1 for a top-level spline; `scale` is the largest scale its parents give it.
SplineData ReadSpline(const json& value, Budget& budget, int depth = 1, double scale = 1) {
    // Tested before anything is read, which bounds the recursion through children.
    if (depth > MAX_SPLINE_DEPTH) {
        throw std::invalid_argument("children nested deeper than " + std::to_string(MAX_SPLINE_DEPTH));
    }
    if (!value.is_object()) throw std::invalid_argument("a spline is a JSON object");
    budget.AddSpline();
    SplineData spline;
    spline.name = value.value("name", "");
    spline.closed = value.value("closed", false);
    spline.density = FloatOr(value, "density", 1.0f);
    // Zero is refused along with negative values; the upper limit keeps a short spline from asking
    // for a huge number of samples.
    if (!(spline.density > 0.0f && spline.density <= 100.0f)) {
        throw std::invalid_argument("\"density\" must be above 0 and at most 100");
    }
    if (value.contains("transform")) spline.transform = ReadTransform(value["transform"]);
    // The one required key of a spline: at() throws when it is missing, while the others have
    // defaults or stay unset.
    const json& points = value.at("points");
    if (!points.is_array()) throw std::invalid_argument("\"points\" must be a list");
    budget.AddPoints(points.size());
    for (const json& p : points) spline.points.push_back(ReadControlPoint(p));
    // Takes the larger axis, ignoring mirroring, so uneven scaling is overestimated and not
    // underestimated. A parent scale of 2 and an own scale of [-3, 1] give 6, which is also what
    // the children inherit.
    scale *= std::max(std::abs(spline.transform.scale.x), std::abs(spline.transform.scale.y));
    // The closed square of length 24 at density 2 adds 24 * 2 + 4 = 52. Adding the point count
    // makes a spline whose points all coincide cost something too.
    budget.AddSamples(PolygonLength(spline.points, spline.closed, scale) * spline.density + points.size());
    if (value.contains("outlineConfig")) {
        // An absent config leaves the optional empty, which InstantiateLevel treats as not
        // inverse.
        spline.outlineConfig = OutlineConfig{value["outlineConfig"].value("inverse", false)};
    }
    if (value.contains("colorAreaPoints")) {
        spline.colorAreaPoints = ReadColorAreaPoints(value["colorAreaPoints"], budget);
    }
    if (value.contains("galleryAreaExtension")) {
        const json& ext = value["galleryAreaExtension"];
        GalleryAreaExtension gallery;
        gallery.targetOrthographicSize = IntOr(ext, "targetOrthographicSize", 92);
        if (ext.contains("positionCameraFit")) {
            gallery.positionCameraFit = ReadVec2(ext["positionCameraFit"]);
        }
        spline.galleryAreaExtension = gallery;
    }
    if (value.contains("children")) {
        // Children share the budget and receive the accumulated scale, so deep nesting cannot hide
        // a large total.
        for (const json& child : value["children"])
            spline.children.push_back(ReadSpline(child, budget, depth + 1, scale));
    }
    return spline;
}

std::vector<SplineData> ReadSplines(const json& root, const char* key, Budget& budget) {
    std::vector<SplineData> splines;
    // A missing list is simply empty.
    if (root.contains(key)) {
        for (const json& s : root[key]) splines.push_back(ReadSpline(s, budget));
    }
    return splines;
}

}  // namespace

float ReadFloat(const json& value) {
    if (!value.is_number()) throw std::invalid_argument("expected a number");
    // Read as double so that the range is tested before narrowing to float, where a huge value
    // would no longer be representable.
    const double number = value.get<double>();
    if (!(std::abs(number) <= MAX_TEMPLATE_COORDINATE)) {
        throw std::invalid_argument("number out of range: " + value.dump());
    }
    return static_cast<float>(number);
}

// The fallback covers a missing key only. A key that is present with null or text still throws in
// ReadFloat.
float FloatOr(const json& object, const char* key, float fallback) {
    const auto it = object.find(key);
    return it == object.end() ? fallback : ReadFloat(*it);
}

int IntOr(const json& object, const char* key, int fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    // Fractions are cut toward zero, so 1.9 becomes 1 and -0.5 becomes 0. Passing through float
    // means integers above 16777216 may lose their last digits.
    return static_cast<int>(ReadFloat(*it));
}

glm::vec2 ReadVec2(const json& value) {
    // Extra elements are ignored, which lets a control point carry its tangent mode as a third
    // one.
    if (!value.is_array() || value.size() < 2) throw std::invalid_argument("expected [x, y]");
    return {ReadFloat(value[0]), ReadFloat(value[1])};
}

glm::vec3 ReadVec3(const json& value) {
    if (!value.is_array() || value.size() < 2) throw std::invalid_argument("expected [x, y, z]");
    // Two elements are enough; z is then 0.
    return {ReadFloat(value[0]), ReadFloat(value[1]), value.size() >= 3 ? ReadFloat(value[2]) : 0.0f};
}

glm::vec4 ReadColor(const json& value) {
    const std::string text = value.get<std::string>();
    // Hex colours have no negative channels, so this value cannot be confused with a parsed
    // colour.
    const tt::Color invalid{-1.0f};
    const tt::Color color = tt::ColorFromHex(text.c_str(), invalid);
    if (color == invalid) throw std::invalid_argument("bad colour \"" + text + "\"");
    return color;
}

// Used for the template's decoration sprites and again by MakeEndAnimation for parts described
// inline. Only "sprite" is required; a missing size stays unset so that MakeSprite can take the
// image's own.
DecorSpriteData ReadDecorSprite(const json& value) {
    DecorSpriteData sprite;
    sprite.name = value.value("name", "");
    sprite.sprite = value.at("sprite").get<std::string>();
    if (value.contains("position")) sprite.position = ReadVec2(value["position"]);
    if (value.contains("size")) sprite.size = ReadVec2(value["size"]);
    sprite.rotation = FloatOr(value, "rotation", 0.0f);
    if (value.contains("scale")) {
        const json& scale = value["scale"];
        sprite.scale = scale.is_number() ? glm::vec2{ReadFloat(scale)} : ReadVec2(scale);
    }
    sprite.sortingOrder = IntOr(value, "sortingOrder", 0);
    return sprite;
}

Spline SplineData::Build(const Transform2D& parent) const {
    // The spline's own transform applies inside the parent's, so for a child the order of the
    // composition matters.
    return Spline(points, closed, density, parent.Compose(transform));
}

// On failure the error receives the message; on success it is left as it was.
std::optional<LevelTemplate> ParseLevelTemplate(std::string_view text, std::string& error) {
    try {
        // Checked on the raw text before parsing, so excessive nesting is refused without building
        // the JSON tree.
        if (!tt::JsonDepthWithin(text, MAX_TEMPLATE_JSON_DEPTH)) {
            throw std::invalid_argument("nested deeper than " + std::to_string(MAX_TEMPLATE_JSON_DEPTH) +
                                        " levels");
        }
        const json root = json::parse(text);
        if (!root.is_object()) throw std::invalid_argument("a template is a JSON object");
        Budget budget;
        LevelTemplate level;
        // These defaults apply to missing keys. A key of the wrong type, such as a number for
        // "icon", throws and fails the whole template.
        level.slogan = root.value("slogan", "");
        level.idGallery = root.value("idGallery", "");
        level.icon = root.value("icon", "");
        level.useColorBound = root.value("useColorBound", false);
        level.isEasterLevel = root.value("isEasterLevel", false);
        level.outlineSplines = ReadSplines(root, "outlineSplines", budget);
        level.colorSplines = ReadSplines(root, "colorSplines", budget);
        level.decorOutlineSplines = ReadSplines(root, "decorOutlineSplines", budget);
        if (root.contains("decorSprites")) {
            for (const json& s : root["decorSprites"]) level.decorSprites.push_back(ReadDecorSprite(s));
        }
        // An explicit null means no animation, the same as leaving the key out.
        if (root.contains("endLevelAnim") && !root["endLevelAnim"].is_null()) {
            const json& anim = root["endLevelAnim"];
            EndLevelAnimData data;
            data.preset = anim.at("preset").get<std::string>();
            data.duration = FloatOr(anim, "duration", 1.0f);
            // Kept as raw JSON, because its meaning depends on the preset. Mistakes inside it
            // surface in InstantiateLevel as a warning, not here as a parse error.
            if (anim.contains("members")) data.members = anim["members"];
            level.endLevelAnim = std::move(data);
        }
        return level;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace game
