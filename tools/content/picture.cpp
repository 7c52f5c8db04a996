/*
 * Turns a JSON picture source into a checked Picture. ParsePicture walks the shapes in authored
 * order and has ReadContour build each outline. Finished outlines are kept by name, so a later
 * shape can copy an earlier one through "like", and that makes the order of shapes in the source
 * matter. Once the shapes are in, it settles the trace order, reads the sprites and applies the
 * whole-picture scale last. Bad input ends in an exception, so a caller gets either a complete
 * picture or none.
 */
#include "tools/content/picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace tools {
namespace {

using nlohmann::json;

// Built on the first call and then shared, so the returned reference stays valid for the rest of
// the program.
const std::map<std::string, std::string>& Palette() {
    static const std::map<std::string, std::string> palette = {
        {"red", "#E84A4A"},    {"orange", "#F59B2F"}, {"yellow", "#FFD23F"}, {"lime", "#9BD34A"},
        {"green", "#3FAF5A"},  {"teal", "#2EC4B6"},   {"sky", "#4FB3F6"},    {"blue", "#3A6FE0"},
        {"purple", "#8E5CE6"}, {"pink", "#F47FB8"},   {"brown", "#9C6B43"},  {"beige", "#F2D7A7"},
        {"grey", "#9AA3AD"},   {"white", "#FFFFFF"},  {"black", "#222222"},
    };
    return palette;
}

// `what` prefixes the error message, so callers pass text that leads an author to the faulty
// entry.
glm::vec2 ReadVec2(const json& value, const std::string& what) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw std::runtime_error(what + ": expected [x, y]");
    return {value[0].get<float>(), value[1].get<float>()};
}

// The length must match exactly, which lets callers index the result without further checks.
std::vector<float> ReadNumbers(const json& value, std::size_t count, const std::string& what) {
    if (!value.is_array() || value.size() != count) throw std::runtime_error(what + ": expected " + std::to_string(count) + " numbers");
    std::vector<float> numbers;
    for (const json& v : value) {
        if (!v.is_number()) throw std::runtime_error(what + ": expected numbers");
        numbers.push_back(v.get<float>());
    }
    return numbers;
}

// Smooth points round an ellipse; Catmull-Rom through 12 points stays within half a percent.
Contour Ellipse(glm::vec2 centre, glm::vec2 radii, float rotationDegrees) {
    constexpr int POINTS = 12;
    const float rotation = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    Contour contour;
    for (int i = 0; i < POINTS; ++i) {
        // Steps of 30 degrees: for centre (5, 5) and radii 2, i = 3 gives 90 degrees and the point
        // (5, 7). The first point is not repeated at the end; the contour's closed flag joins the
        // ends.
        const float a = 2.0f * std::numbers::pi_v<float> * i / POINTS;
        const glm::vec2 local{radii.x * std::cos(a), radii.y * std::sin(a)};
        // The radii are applied first and the turn second, so the ellipse's own axes rotate about
        // its centre.
        contour.points.push_back({centre + glm::vec2{local.x * std::cos(rotation) - local.y * std::sin(rotation),
                                                     local.x * std::sin(rotation) + local.y * std::cos(rotation)},
                                  false});
    }
    return contour;
}

Contour RoundRect(float x0, float y0, float x1, float y1, float r) {
    // Corner points where the straight edges end, a smooth point in the middle of each rounded corner.
    const float k = r * (1.0f - std::numbers::sqrt2_v<float> / 2.0f);
    Contour c;
    // The point at 45 degrees on a corner arc lies r - r * 0.7071 in from both sides. With r = 10,
    // k is about 2.93, so the first corner's middle point is (x0 + 2.93, y0 + 2.93).
    c.points = {{{x0 + r, y0}, true}, {{x1 - r, y0}, true}, {{x1 - k, y0 + k}, false}, {{x1, y0 + r}, true},
                {{x1, y1 - r}, true}, {{x1 - k, y1 - k}, false}, {{x1 - r, y1}, true}, {{x0 + r, y1}, true},
                {{x0 + k, y1 - k}, false}, {{x0, y1 - r}, true}, {{x0, y0 + r}, true}, {{x0 + k, y0 + k}, false}};
    return c;
}

// Builds one contour in three steps: take the points from the first form found in the order tested
// here, set open or closed, then transform. `earlier` holds only shapes already read, so "like"
// can refer neither forward nor to the shape being read.
Contour ReadContour(const json& source, const std::map<std::string, Contour>& earlier, const std::string& what) {
    Contour contour;
    if (source.contains("points")) {
        for (const json& p : source["points"]) {
            if (!p.is_array() || p.size() < 2 || p.size() > 3) throw std::runtime_error(what + ": a point is [x, y] or [x, y, \"c\"]");
            // Two coordinates alone make a smooth point; a corner has to be asked for with a third
            // element.
            PicturePoint point{ReadVec2(json::array({p[0], p[1]}), what), false};
            if (p.size() == 3) {
                const std::string mode = p[2].get<std::string>();
                if (mode != "c" && mode != "corner" && mode != "smooth") throw std::runtime_error(what + ": unknown point mode '" + mode + "'");
                point.corner = mode != "smooth";
            }
            contour.points.push_back(point);
        }
    } else if (source.contains("circle")) {
        const auto n = ReadNumbers(source["circle"], 3, what + " circle");
        contour = Ellipse({n[0], n[1]}, {n[2], n[2]}, 0.0f);
    } else if (source.contains("ellipse")) {
        const auto n = ReadNumbers(source["ellipse"], 4, what + " ellipse");
        contour = Ellipse({n[0], n[1]}, {n[2], n[3]}, source.value("rotation", 0.0f));
    } else if (source.contains("rect")) {
        const auto n = ReadNumbers(source["rect"], 4, what + " rect");
        // The four numbers are two opposite corners, not a corner and a size.
        contour.points = {{{n[0], n[1]}, true}, {{n[2], n[1]}, true}, {{n[2], n[3]}, true}, {{n[0], n[3]}, true}};
    } else if (source.contains("roundRect")) {
        const auto n = ReadNumbers(source["roundRect"], 5, what + " roundRect");
        contour = RoundRect(n[0], n[1], n[2], n[3], n[4]);
    } else if (source.contains("like")) {
        const std::string other = source["like"].get<std::string>();
        const auto found = earlier.find(other);
        if (found == earlier.end()) throw std::runtime_error(what + ": 'like' names no earlier shape '" + other + "'");
        // Copies the points as they ended up after the other shape's own mirror, scale and offset.
        // The transforms below then act on top of those.
        contour = found->second;
    } else {
        throw std::runtime_error(what + ": needs points, circle, ellipse, rect, roundRect or like");
    }
    // Set after the copy on purpose to notice: a "like" of an open line becomes closed unless this
    // entry says "open" itself.
    contour.closed = !source.value("open", false);

    const float scale = source.value("scale", 1.0f);
    const glm::vec2 offset = source.contains("offset") ? ReadVec2(source["offset"], what + " offset") : glm::vec2{0.0f};
    // The order is mirror, scale, offset, so mirrorX is given in unscaled coordinates. With x =
    // 10, mirrorX 50, scale 0.5 and offset 5, x goes to 90, then 45, then 50. Scaling is about the
    // origin, not the shape's centre.
    for (PicturePoint& p : contour.points) {
        if (source.contains("mirrorX")) p.position.x = 2.0f * source["mirrorX"].get<float>() - p.position.x;
        p.position = p.position * scale + offset;
    }
    // A closed contour needs three points to enclose anything, an open line two. PathData relies
    // on this when it takes the first point.
    const std::size_t minimum = contour.closed ? 3 : 2;
    if (contour.points.size() < minimum) throw std::runtime_error(what + ": too few points");
    return contour;
}

}  // namespace

// Palette names are tried first and must match exactly, including case. A seven-character string
// starting with '#' comes back unchanged.
std::string PaletteColor(const std::string& nameOrHex) {
    if (const auto found = Palette().find(nameOrHex); found != Palette().end()) return found->second;
    if (nameOrHex.size() == 7 && nameOrHex[0] == '#') return nameOrHex;
    throw std::runtime_error("unknown colour '" + nameOrHex + "'");
}

// Required keys are read with at(), which throws nlohmann's own exception when the key is absent;
// value() supplies the default for optional ones.
Picture ParsePicture(const json& source) {
    Picture picture;
    picture.slogan = source.value("slogan", "");
    picture.idGallery = source.value("idGallery", "");
    picture.useColorBound = source.value("useColorBound", false);
    picture.isEasterLevel = source.value("isEasterLevel", false);

    std::map<std::string, Contour> contours;
    for (const json& s : source.at("shapes")) {
        Shape shape;
        shape.name = s.at("name").get<std::string>();
        const std::string what = "shape '" + shape.name + "'";
        // Names have to be unique because "like" and "traceOrder" find shapes by name alone.
        if (contours.contains(shape.name)) throw std::runtime_error(what + ": name used twice");
        shape.contour = ReadContour(s, contours, what);
        if (s.contains("trace")) {
            shape.traced = true;
            // The presence of "trace" marks the shape as traced; its value is looked at only to
            // recognise the string "inverse".
            shape.inverse = s["trace"].is_string() && s["trace"].get<std::string>() == "inverse";
        }
        shape.decorLine = s.value("decor", false);
        if (shape.traced && shape.decorLine) throw std::runtime_error(what + ": traced and decor at once");
        if (s.contains("colors")) {
            // Colours are resolved to hex here, so later code never sees palette names. An empty
            // list fails the count below; leaving the key out is how a shape says it has no area.
            for (const json& c : s["colors"]) shape.colors.push_back(PaletteColor(c.get<std::string>()));
            if (shape.colors.size() != 3) throw std::runtime_error(what + ": an area offers exactly three colours");
            if (!shape.contour.closed) throw std::runtime_error(what + ": an area must be closed");
        }
        shape.order = s.value("order", 0);
        if (s.contains("parts")) {
            for (const json& part : s["parts"]) {
                // A part accepts the same forms as an outline, including "like", but cannot copy
                // its own shape, which is registered further down. Parts are never registered, so
                // nothing can copy them.
                Contour c = ReadContour(part, contours, what + " part");
                if (!c.closed) throw std::runtime_error(what + ": area parts must be closed");
                shape.extraParts.push_back(std::move(c));
            }
        }
        if (s.contains("frame")) {
            const json& f = s["frame"];
            shape.frame = GalleryFrame{ReadVec2(f.at("position"), what + " frame"), f.at("size").get<int>()};
        }
        // An area may also be traced or a decoration line; only a shape that would show nothing is
        // refused.
        if (!shape.IsArea() && !shape.IsStroked()) throw std::runtime_error(what + ": neither traced, decor nor an area");
        // Must come before the move below, which empties `shape`. Registering only now also keeps
        // a shape from being its own "like" source.
        contours[shape.name] = shape.contour;
        picture.shapes.push_back(std::move(shape));
    }

    if (source.contains("traceOrder")) {
        for (const json& name : source["traceOrder"]) {
            const std::string n = name.get<std::string>();
            const bool known = std::any_of(picture.shapes.begin(), picture.shapes.end(),
                                           [&](const Shape& s) { return s.name == n && s.traced; });
            if (!known) throw std::runtime_error("traceOrder: '" + n + "' is not a traced shape");
            picture.traceOrder.push_back(n);
        }
    }
    // Traced shapes that "traceOrder" leaves out follow in authored order. With a, b and c traced
    // and only c listed, the result is c, a, b.
    for (const Shape& s : picture.shapes) {
        if (s.traced && std::find(picture.traceOrder.begin(), picture.traceOrder.end(), s.name) == picture.traceOrder.end())
            picture.traceOrder.push_back(s.name);
    }

    for (const json& d : source.value("sprites", json::array())) {
        DecorSprite sprite;
        sprite.name = d.at("name").get<std::string>();
        // The image name falls back to the sprite's own name, so "sprite" is needed only when
        // several entries share one image.
        sprite.sprite = d.value("sprite", sprite.name);
        sprite.position = ReadVec2(d.at("position"), "sprite '" + sprite.name + "'");
        sprite.size = ReadVec2(d.at("size"), "sprite '" + sprite.name + "'");
        sprite.rotation = d.value("rotation", 0.0f);
        sprite.sortingOrder = d.value("sortingOrder", 0);
        picture.decorSprites.push_back(std::move(sprite));
    }
    // Stored without being interpreted; the scale below does not reach into it.
    if (source.contains("endLevelAnim")) picture.endLevelAnim = source["endLevelAnim"];

    // A whole-picture scale lets a drawing be authored on a handy grid and framed afterwards.
    if (const float scale = source.value("scale", 1.0f); scale != 1.0f) {
        // Runs after all "like" copies are made, so each contour is scaled exactly once. Scaling
        // inside the shape loop would scale a copied outline twice.
        auto scaleContour = [&](Contour& c) {
            for (PicturePoint& p : c.points) p.position *= scale;
        };
        for (Shape& shape : picture.shapes) {
            scaleContour(shape.contour);
            for (Contour& part : shape.extraParts) scaleContour(part);
            // The framing position moves with the drawing, while the frame's size stays as
            // authored.
            if (shape.frame) shape.frame->position *= scale;
        }
        for (DecorSprite& sprite : picture.decorSprites) {
            sprite.position *= scale;
            sprite.size *= scale;
        }
    }
    return picture;
}

}  // namespace tools
