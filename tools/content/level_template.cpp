/*
 * Assembles the level JSON from a picture and its placed check points. Traced pictures get outline
 * splines and decoration lines, while gallery pictures leave those arrays empty and show their
 * lines as one sprite. Both kinds get colour areas, with the gallery ones also carrying a camera
 * frame. Keys appear in the order they are assigned, because ordered_json keeps insertion order.
 */
#include "tools/content/level_template.h"

#include "tools/content/curve.h"
#include "tools/content/picture_svg.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tools {
namespace {

using nlohmann::ordered_json;

constexpr float SAMPLE_DENSITY = 1.5f;  // samples per world unit: round curves at a 2-unit line radius
constexpr float PORTRAIT_ASPECT = 1080.0f / 1920.0f;

// Works in double so that the text stays short: a float 12.3 widened to double would print with a
// long tail of digits.
double Round1(float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; }

ordered_json Vec2(glm::vec2 v) { return ordered_json::array({Round1(v.x), Round1(v.y)}); }

// A point is [x, y], or [x, y, "corner"] where the curve has a corner. With at most three plain
// entries it stays on one line in CompactJson.
ordered_json Points(const Contour& contour) {
    ordered_json points = ordered_json::array();
    for (const PicturePoint& p : contour.points) {
        ordered_json point = Vec2(p.position);
        if (p.corner) point.push_back("corner");
        points.push_back(point);
    }
    return points;
}

ordered_json Spline(const std::string& name, const Contour& contour) {
    return {{"name", name}, {"closed", contour.closed}, {"density", SAMPLE_DENSITY}, {"points", Points(contour)}};
}

// FNV-1a: a stable spread of the right colour over the three buttons.
std::uint32_t Hash(const std::string& text) {
    // The multiplication is meant to wrap at 32 bits. Reading characters as unsigned keeps bytes
    // above 127 from being sign-extended, so the result is the same on every platform.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

GalleryFrame AutomaticGalleryFrame(const Shape& shape) {
    glm::vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    auto widen = [&](const Contour& c) {
        // Measures the sampled curve, since a spline can bulge beyond its authored points.
        for (glm::vec2 p : SampleContour(c, 8)) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    };
    widen(shape.contour);
    for (const Contour& part : shape.extraParts) widen(part);
    const glm::vec2 size = high - low;
    // The play region is about 60% of the screen height and 90% of its width.
    const float fit = std::max(size.y / (2.0f * 0.6f), size.x / (2.0f * PORTRAIT_ASPECT * 0.9f)) * 1.1f;
    // The orthographic size is half the visible height. A 60 x 60 area needs 50 for its height and
    // about 59.3 for its width; the larger, with a 10% margin, rounds up to 66. A 20 x 20 area
    // comes to 22 and is raised to 25.
    return {(low + high) * 0.5f, static_cast<int>(std::clamp(std::ceil(fit), 25.0f, 150.0f))};
}

// The check points are matched to shapes by index, so input.checkPoints must have been placed for
// this same picture.
ordered_json BuildLevelTemplate(const TemplateInput& input) {
    const Picture& picture = input.picture;
    const bool gallery = !picture.idGallery.empty();
    ordered_json level;
    level["slogan"] = picture.slogan;
    level["idGallery"] = picture.idGallery;
    level["icon"] = input.iconPath;
    level["useColorBound"] = picture.useColorBound;
    level["isEasterLevel"] = picture.isEasterLevel;

    // Gallery pictures are coloured without tracing: their lines come as one sprite.
    ordered_json outlines = ordered_json::array();
    if (!gallery) {
        for (const std::string& name : picture.traceOrder) {
            // Relies on each name in traceOrder belonging to a shape, as the search result is used
            // directly.
            const Shape& shape = *std::find_if(picture.shapes.begin(), picture.shapes.end(),
                                               [&](const Shape& s) { return s.name == name; });
            ordered_json spline = Spline(shape.name, shape.contour);
            if (shape.inverse) spline["outlineConfig"] = {{"inverse", true}};
            outlines.push_back(spline);
        }
    }
    level["outlineSplines"] = outlines;

    ordered_json areas = ordered_json::array();
    // Counts through all shapes, not just areas, to stay in step with checkPoints.
    for (std::size_t i = 0; i < picture.shapes.size(); ++i) {
        const Shape& shape = picture.shapes[i];
        if (!shape.IsArea()) continue;
        ordered_json spline = Spline(shape.name, shape.contour);
        if (!shape.extraParts.empty()) {
            ordered_json children = ordered_json::array();
            for (const Contour& part : shape.extraParts) children.push_back({{"closed", true}, {"points", Points(part)}});
            spline["children"] = children;
        }
        // Hashing picture and shape name together varies the button between areas yet gives the
        // same one on each build. A hash of 7 would pick button 1.
        const int accurate = gallery ? 0 : static_cast<int>(Hash(input.key + "/" + shape.name) % 3);
        ordered_json colors = ordered_json::array();
        // shape.colors[0] is the right colour and the wrong ones fill the other buttons in order:
        // with accurate 1 the buttons show colors[1], colors[0], colors[2]. At least three colours
        // are needed.
        for (int button = 0, wrong = 1; button < 3; ++button) colors.push_back(button == accurate ? shape.colors[0] : shape.colors[wrong++]);
        ordered_json checkPoints = ordered_json::array();
        for (glm::vec2 p : input.checkPoints[i].points) checkPoints.push_back(Vec2(p));
        spline["colorAreaPoints"] = {{"order", shape.order},
                                     {"colors", colors},
                                     {"accurateColorIndex", accurate},
                                     {"startPoint", Vec2(input.checkPoints[i].startPoint)},
                                     {"points", checkPoints}};
        if (gallery) {
            // A frame authored on the shape wins over the computed one.
            const GalleryFrame frame = shape.frame.value_or(AutomaticGalleryFrame(shape));
            spline["galleryAreaExtension"] = {{"targetOrthographicSize", frame.orthographicSize},
                                              {"positionCameraFit", Vec2(frame.position)}};
        }
        areas.push_back(spline);
    }
    level["colorSplines"] = areas;

    ordered_json decorLines = ordered_json::array();
    if (!gallery) {
        for (const Shape& shape : picture.shapes)
            if (shape.decorLine) decorLines.push_back(Spline(shape.name, shape.contour));
    }
    level["decorOutlineSplines"] = decorLines;

    ordered_json sprites = ordered_json::array();
    for (const DecorSprite& s : picture.decorSprites) {
        sprites.push_back({{"name", s.name},
                           {"sprite", "drawing/sprites/" + s.sprite + ".png"},
                           {"position", Vec2(s.position)},
                           {"size", Vec2(s.size)},
                           {"rotation", s.rotation},
                           {"sortingOrder", s.sortingOrder}});
    }
    // Added after the picture's own sprites and placed by the centre and size given in the input,
    // so the line art has to be rendered with the same bounds to line up with the areas.
    if (input.lineArt) {
        sprites.push_back({{"name", "lines"},
                           {"sprite", input.lineArt->spritePath},
                           {"position", Vec2(input.lineArt->centre)},
                           {"size", Vec2(input.lineArt->size)},
                           {"rotation", 0},
                           {"sortingOrder", LINE_ART_SORTING_ORDER}});
    }
    level["decorSprites"] = sprites;
    // Unlike the arrays above, which are written even when empty, this key is left out if the
    // picture sets no animation.
    if (picture.endLevelAnim) level["endLevelAnim"] = *picture.endLevelAnim;
    return level;
}

}  // namespace tools
