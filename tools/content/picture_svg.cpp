/*
 * Writes a Picture as SVG text. Contours become cubic path data, shapes become fill or stroke
 * elements, and Document wraps the result in a group that flips y, so all the elements inside can
 * use world coordinates. FinishedPictureSvg sorts areas, lines and sprites into draw order, while
 * LineArtSvg emits the lines alone. Masks made by OccludedLinePath collect in a shared `defs`
 * string, which has to be complete before Document is called.
 */
#include "tools/content/picture_svg.h"

#include "tools/content/curve.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace tools {
namespace {

// Rounds to hundredths to keep the text short, so 1.23456 becomes 1.23. The stream's default of
// six significant digits also applies: 12345.67 is written as 12345.7.
std::string Num(float v) {
    std::ostringstream out;
    out << std::round(v * 100.0f) / 100.0f;
    return out.str();
}

std::string Pt(glm::vec2 p) { return Num(p.x) + "," + Num(p.y); }

// Needs at least one point, since front() on an empty contour is undefined. Each C command lists
// only two controls and an end, because SVG starts it from the current point.
std::string PathData(const Contour& contour) {
    const std::vector<CubicSegment> segments = ContourSegments(contour);
    std::string d = "M" + Pt(contour.points.front().position);
    for (const CubicSegment& s : segments) d += " C" + Pt(s.control1) + " " + Pt(s.control2) + " " + Pt(s.end);
    if (contour.closed) d += " Z";
    return d;
}

// Outline and parts of an area as one path.
std::string AreaPathData(const Shape& shape) {
    // Each part starts with its own M and so becomes a subpath, letting one fill rule decide over
    // outline and parts together.
    std::string d = PathData(shape.contour);
    for (const Contour& part : shape.extraParts) d += " " + PathData(part);
    return d;
}

// Call only for areas, as colors[0] must exist. With the nonzero rule, overlapping parts that wind
// the same way stay filled instead of cutting a hole.
std::string AreaPath(const Shape& shape) {
    return "<path d=\"" + AreaPathData(shape) + "\" fill=\"" + shape.colors[0] + "\" fill-rule=\"nonzero\"/>\n";
}

// SVG centres a stroke on its path, so half of LINE_WIDTH falls on each side; PictureBounds allows
// for that half.
std::string LinePath(const Shape& shape) {
    return "<path d=\"" + PathData(shape.contour) + "\" fill=\"none\" stroke=\"" + LINE_COLOR + "\" stroke-width=\"" +
           Num(LINE_WIDTH) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
}

// The line of shape `index` with the parts under higher-layer areas hidden by a mask (added to
// `defs`), the way a single line-art sprite over the areas must look.
std::string OccludedLinePath(const Picture& picture, std::size_t index, const Bounds& region, std::string& defs) {
    // Only strictly higher layers count, so areas of the same layer, the shape's own included,
    // never hide its line.
    const Shape& shape = picture.shapes[index];
    std::string covers;
    for (const Shape& other : picture.shapes)
        if (other.IsArea() && other.order > shape.order) covers += "<path d=\"" + AreaPathData(other) + "\" fill=\"#000000\"/>";
    if (covers.empty()) return LinePath(shape);
    // The shape's index makes the id unique within one document.
    const std::string id = "hide-" + std::to_string(index);
    // White keeps and black hides. The white rectangle is needed because unpainted mask area hides
    // too, and `region` must reach past the strokes because everything outside it is cut off. The
    // coordinates are world units, since the mask is used inside the flipped group.
    defs += "<mask id=\"" + id + "\" maskUnits=\"userSpaceOnUse\" x=\"" + Num(region.low.x) + "\" y=\"" + Num(region.low.y) +
            "\" width=\"" + Num(region.Size().x) + "\" height=\"" + Num(region.Size().y) + "\"><rect x=\"" +
            Num(region.low.x) + "\" y=\"" + Num(region.low.y) + "\" width=\"" + Num(region.Size().x) + "\" height=\"" +
            Num(region.Size().y) + "\" fill=\"#FFFFFF\"/>" + covers + "</mask>\n";
    return "<g mask=\"url(#" + id + ")\">" + LinePath(shape) + "</g>\n";
}

Bounds Grown(const Bounds& b, float margin) { return {b.low - margin, b.high + margin}; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read sprite source '" + path + "'");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A plain text search: the attribute must follow a space and use double quotes. The leading space
// keeps "width" from matching inside "stroke-width". A missing attribute gives an empty string.
std::string Attribute(const std::string& tag, const std::string& name) {
    const std::string key = " " + name + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos) return {};
    const std::size_t begin = at + key.size();
    return tag.substr(begin, tag.find('"', begin) - begin);
}

// A sprite's own SVG placed as a nested document stretched over the sprite's rectangle, the
// way the game stretches the sprite's picture over its size.
std::string InlineSprite(const DecorSprite& sprite, const std::string& spriteDir) {
    const std::string path = spriteDir + "/" + sprite.sprite + ".svg";
    const std::string source = ReadFile(path);
    // Starting at the tag skips any XML prolog. Searching for the closing tag from the end keeps
    // nested svg elements inside the copied content.
    const std::size_t open = source.find("<svg");
    const std::size_t openEnd = source.find('>', open);
    const std::size_t close = source.rfind("</svg>");
    if (open == std::string::npos || openEnd == std::string::npos || close == std::string::npos || close < openEnd)
        throw std::runtime_error("'" + path + "' is not an SVG document");
    const std::string tag = source.substr(open, openEnd - open);
    std::string viewBox = Attribute(tag, "viewBox");
    // Without a viewBox the drawing's own size serves as one: width and height of 64 give "0 0 64
    // 64". The nested svg needs it to stretch the content.
    if (viewBox.empty()) viewBox = "0 0 " + Attribute(tag, "width") + " " + Attribute(tag, "height");
    // A sprite's position is its centre, so its rectangle runs from -half to +half.
    const glm::vec2 half = sprite.size * 0.5f;
    // Undo the picture's y flip locally so the sprite stands upright.
    return "<g transform=\"translate(" + Pt(sprite.position) + ") rotate(" + Num(sprite.rotation) + ") scale(1,-1)\">" +
           "<svg x=\"" + Num(-half.x) + "\" y=\"" + Num(-half.y) + "\" width=\"" + Num(sprite.size.x) + "\" height=\"" +
           Num(sprite.size.y) + "\" viewBox=\"" + viewBox + "\" preserveAspectRatio=\"none\">" +
           source.substr(openEnd + 1, close - openEnd - 1) + "</svg></g>\n";
}

// After the flip the highest world y is the top edge. A view from y = -10 to 30 gets a viewBox
// starting at -30 with height 40.
std::string Document(const Bounds& view, glm::vec2 pixels, const std::string& defs, const std::string& body) {
    // viewBox in world units with y flipped: world y = -svg y.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(std::round(pixels.x)) + "\" height=\"" +
           Num(std::round(pixels.y)) + "\" viewBox=\"" + Num(view.low.x) + " " + Num(-view.high.y) + " " + Num(view.Size().x) +
           " " + Num(view.Size().y) + "\">\n<defs>\n" + defs + "</defs>\n<g transform=\"scale(1,-1)\">\n" + body + "</g>\n</svg>\n";
}

}  // namespace

// The bounds start inside out, so the first point sets both corners. lowest() is needed because
// min() for a float is the smallest positive value. A picture with nothing in it returns the
// inside-out start values.
Bounds PictureBounds(const Picture& picture, bool withSprites) {
    Bounds b{glm::vec2{std::numeric_limits<float>::max()}, glm::vec2{std::numeric_limits<float>::lowest()}};
    auto widen = [&](glm::vec2 p, float margin) {
        b.low = glm::min(b.low, p - margin);
        b.high = glm::max(b.high, p + margin);
    };
    for (const Shape& shape : picture.shapes) {
        // The curve is sampled because it can bulge beyond its authored points. Parts get no
        // margin below, as no line is drawn along them.
        for (glm::vec2 p : SampleContour(shape.contour, 8)) widen(p, LINE_WIDTH / 2);
        for (const Contour& part : shape.extraParts)
            for (glm::vec2 p : SampleContour(part, 8)) widen(p, 0.0f);
    }
    // Reserves a square with the sprite's longer side: a 20 x 10 sprite counts as 20 x 20.
    if (withSprites)
        for (const DecorSprite& s : picture.decorSprites) widen(s.position, std::max(s.size.x, s.size.y) * 0.5f);
    return b;
}

std::string FinishedPictureSvg(const Picture& picture, const std::string& spriteDir, int pixels,
                               const std::vector<AreaCheckPoints>* checkPoints) {
    // Everything in the game's draw order: areas by layer (order x 3 - 100), lines at 0 (a gallery
    // picture's line-art sprite at 10, with hidden parts masked), sprites at their sorting order;
    // ties keep authored order.
    struct Layer {
        int sortingOrder;
        std::string svg;
    };
    std::vector<Layer> layers;
    // Order 33 gives -1 and stays under ordinary lines at 0; order 34 gives 2 and covers them.
    for (const Shape& shape : picture.shapes)
        if (shape.IsArea()) layers.push_back({shape.order * 3 - 100, AreaPath(shape)});
    const bool gallery = !picture.idGallery.empty();
    Bounds view = PictureBounds(picture, true);
    std::string defs;
    for (std::size_t i = 0; i < picture.shapes.size(); ++i) {
        if (!picture.shapes[i].IsStroked()) continue;
        // A gallery picture's lines share one sorting order, so an area that should cover just
        // some of them cannot do it by sorting; the mask does it. The extra 10 units keep the mask
        // region clear of the strokes.
        layers.push_back(gallery ? Layer{LINE_ART_SORTING_ORDER, OccludedLinePath(picture, i, Grown(view, 10.0f), defs)}
                                 : Layer{0, LinePath(picture.shapes[i])});
    }
    for (const DecorSprite& sprite : picture.decorSprites) layers.push_back({sprite.sortingOrder, InlineSprite(sprite, spriteDir)});
    // The sort must be stable: on equal orders, areas stay under lines and lines under sprites, as
    // they were pushed.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.sortingOrder < b.sortingOrder; });
    std::string body;
    for (const Layer& layer : layers) body += layer.svg;
    // Added after sorting, so the marks lie on top of everything.
    if (checkPoints) {
        for (const AreaCheckPoints& area : *checkPoints) {
            for (glm::vec2 p : area.points)
                body += "<circle cx=\"" + Num(p.x) + "\" cy=\"" + Num(p.y) + "\" r=\"7\" fill=\"#000000\" fill-opacity=\"0.08\"/>"
                        "<circle cx=\"" + Num(p.x) + "\" cy=\"" + Num(p.y) + "\" r=\"0.8\" fill=\"#000000\"/>\n";
            if (!area.points.empty())
                body += "<circle cx=\"" + Num(area.startPoint.x) + "\" cy=\"" + Num(area.startPoint.y) + "\" r=\"1.4\" fill=\"#FFFFFF\" stroke=\"#000000\" stroke-width=\"0.5\"/>\n";
        }
    }

    // The longer side plus 4 percent becomes the square's side: a 100 x 60 picture gets 104 x 104
    // around the same centre.
    const float side = std::max(view.Size().x, view.Size().y) * 1.04f;
    // Both corners are computed from the old view before the assignment replaces it.
    view = {view.Centre() - side / 2, view.Centre() + side / 2};
    return Document(view, glm::vec2{static_cast<float>(pixels)}, defs, body);
}

// Unlike the finished picture, this keeps `bounds` exactly, with no margin or squaring: 50 x 40
// units at 2 pixels per unit give 100 x 80 pixels. Areas appear only as mask shapes.
std::string LineArtSvg(const Picture& picture, const Bounds& bounds, float pixelsPerUnit) {
    std::string defs, body;
    for (std::size_t i = 0; i < picture.shapes.size(); ++i)
        if (picture.shapes[i].IsStroked()) body += OccludedLinePath(picture, i, Grown(bounds, 10.0f), defs);
    return Document(bounds, bounds.Size() * pixelsPerUnit, defs, body);
}

}  // namespace tools
