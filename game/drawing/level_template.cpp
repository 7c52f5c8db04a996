#include "game/drawing/level_template.h"

#include "engine/render/color.h"

namespace game {

using nlohmann::json;

namespace {

Transform2D ReadTransform(const json& value) {
    Transform2D transform;
    if (!value.is_object()) return transform;
    if (value.contains("position")) transform.position = ReadVec2(value["position"]);
    transform.rotationDegrees = value.value("rotation", 0.0f);
    if (value.contains("scale")) {
        const json& scale = value["scale"];
        transform.scale = scale.is_number() ? glm::vec2{scale.get<float>()} : ReadVec2(scale);
    }
    return transform;
}

std::vector<glm::vec2> ReadPoints(const json& value) {
    std::vector<glm::vec2> points;
    for (const json& p : value) points.push_back(ReadVec2(p));
    return points;
}

ControlPoint ReadControlPoint(const json& value) {
    ControlPoint point{ReadVec2(value), TangentMode::Smooth};
    if (value.size() >= 3) {
        const std::string mode = value.at(2).get<std::string>();
        if (mode == "corner") {
            point.mode = TangentMode::Corner;
        } else if (mode != "smooth") {
            throw std::invalid_argument("unknown tangent mode \"" + mode + "\"");
        }
    }
    return point;
}

ColorAreaPoints ReadColorAreaPoints(const json& value) {
    ColorAreaPoints area;
    area.order = value.value("order", 0);
    if (value.contains("colors")) {
        const json& colors = value["colors"];
        if (!colors.is_array() || colors.size() != 3) {
            throw std::invalid_argument("\"colors\" must list three colours");
        }
        area.colorA = ReadColor(colors[0]);
        area.colorB = ReadColor(colors[1]);
        area.colorC = ReadColor(colors[2]);
    }
    area.accurateColorIndex = value.value("accurateColorIndex", 0);
    if (area.accurateColorIndex < 0 || area.accurateColorIndex > 2) {
        throw std::invalid_argument("\"accurateColorIndex\" must be 0, 1 or 2");
    }
    if (value.contains("startPoint")) area.startPoint = ReadVec2(value["startPoint"]);
    if (value.contains("points")) area.points = ReadPoints(value["points"]);
    return area;
}

SplineData ReadSpline(const json& value) {
    SplineData spline;
    spline.name = value.value("name", "");
    spline.closed = value.value("closed", false);
    spline.density = value.value("density", 1.0f);
    if (!(spline.density > 0.0f && spline.density <= 100.0f)) {
        throw std::invalid_argument("\"density\" must be above 0 and at most 100");
    }
    if (value.contains("transform")) spline.transform = ReadTransform(value["transform"]);
    for (const json& p : value.at("points")) spline.points.push_back(ReadControlPoint(p));
    if (value.contains("outlineConfig")) {
        spline.outlineConfig = OutlineConfig{value["outlineConfig"].value("inverse", false)};
    }
    if (value.contains("colorAreaPoints")) {
        spline.colorAreaPoints = ReadColorAreaPoints(value["colorAreaPoints"]);
    }
    if (value.contains("galleryAreaExtension")) {
        const json& ext = value["galleryAreaExtension"];
        GalleryAreaExtension gallery;
        gallery.targetOrthographicSize = ext.value("targetOrthographicSize", 92);
        if (ext.contains("positionCameraFit")) {
            gallery.positionCameraFit = ReadVec2(ext["positionCameraFit"]);
        }
        spline.galleryAreaExtension = gallery;
    }
    if (value.contains("children")) {
        for (const json& child : value["children"]) spline.children.push_back(ReadSpline(child));
    }
    return spline;
}

std::vector<SplineData> ReadSplines(const json& root, const char* key) {
    std::vector<SplineData> splines;
    if (root.contains(key)) {
        for (const json& s : root[key]) splines.push_back(ReadSpline(s));
    }
    return splines;
}

}  // namespace

glm::vec2 ReadVec2(const json& value) {
    if (!value.is_array() || value.size() < 2) throw std::invalid_argument("expected [x, y]");
    return {value[0].get<float>(), value[1].get<float>()};
}

glm::vec3 ReadVec3(const json& value) {
    if (!value.is_array() || value.size() < 2) throw std::invalid_argument("expected [x, y, z]");
    return {value[0].get<float>(), value[1].get<float>(), value.size() >= 3 ? value[2].get<float>() : 0.0f};
}

glm::vec4 ReadColor(const json& value) {
    const std::string text = value.get<std::string>();
    const tt::Color invalid{-1.0f};
    const tt::Color color = tt::ColorFromHex(text.c_str(), invalid);
    if (color == invalid) throw std::invalid_argument("bad colour \"" + text + "\"");
    return color;
}

DecorSpriteData ReadDecorSprite(const json& value) {
    DecorSpriteData sprite;
    sprite.name = value.value("name", "");
    sprite.sprite = value.at("sprite").get<std::string>();
    if (value.contains("position")) sprite.position = ReadVec2(value["position"]);
    if (value.contains("size")) sprite.size = ReadVec2(value["size"]);
    sprite.rotation = value.value("rotation", 0.0f);
    if (value.contains("scale")) {
        const json& scale = value["scale"];
        sprite.scale = scale.is_number() ? glm::vec2{scale.get<float>()} : ReadVec2(scale);
    }
    sprite.sortingOrder = value.value("sortingOrder", 0);
    return sprite;
}

Spline SplineData::Build(const Transform2D& parent) const {
    return Spline(points, closed, density, parent.Compose(transform));
}

std::optional<LevelTemplate> ParseLevelTemplate(std::string_view text, std::string& error) {
    try {
        const json root = json::parse(text);
        if (!root.is_object()) throw std::invalid_argument("a template is a JSON object");
        LevelTemplate level;
        level.slogan = root.value("slogan", "");
        level.idGallery = root.value("idGallery", "");
        level.icon = root.value("icon", "");
        level.useColorBound = root.value("useColorBound", false);
        level.isEasterLevel = root.value("isEasterLevel", false);
        level.outlineSplines = ReadSplines(root, "outlineSplines");
        level.colorSplines = ReadSplines(root, "colorSplines");
        level.decorOutlineSplines = ReadSplines(root, "decorOutlineSplines");
        if (root.contains("decorSprites")) {
            for (const json& s : root["decorSprites"]) level.decorSprites.push_back(ReadDecorSprite(s));
        }
        if (root.contains("endLevelAnim") && !root["endLevelAnim"].is_null()) {
            const json& anim = root["endLevelAnim"];
            EndLevelAnimData data;
            data.preset = anim.at("preset").get<std::string>();
            data.duration = anim.value("duration", 1.0f);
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
