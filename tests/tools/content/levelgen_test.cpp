/*
 * Checks the level generator from picture source to finished level. Most tests parse a small JSON
 * picture, pass it to one stage (curve sampling, check point placement, level template, line art)
 * and compare the result with geometry simple enough to work out by hand. The template tests need
 * check points placed first, from the same picture, and the line art test goes through a real SVG
 * file and the rasterizer to look at single pixels. The last test covers the compact JSON writer
 * by itself.
 */
#include "tools/content/check_points.h"
#include "tools/content/compact_json.h"
#include "tools/content/curve.h"
#include "tools/content/level_template.h"
#include "tools/content/picture_svg.h"
#include "tools/content/svg_rasterizer.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "tests/support/scratch_folder.h"

namespace {

using nlohmann::json;

// Throws when the text is not JSON or the picture is refused; the tests for bad input rely on the
// second.
tools::Picture Parse(const char* text) { return tools::ParsePicture(json::parse(text)); }

// Even-odd test: a ray from p towards larger x flips the result at each edge it crosses. For the
// wall from -30 to 30 and p = (0, 0), just the right side is crossed, so p is inside.
bool Inside(const std::vector<glm::vec2>& polygon, glm::vec2 p) {
    bool inside = false;
    // j starts at the last point, so the edge that closes the polygon is tested too. An empty
    // polygon never enters the loop and gives false.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 a = polygon[i], b = polygon[j];
        // The first condition takes edges with one end above p.y and one not above it. It also
        // keeps level edges, and the repeated closing point of a sampled contour, away from the
        // division by b.y - a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// An empty list gives 1e9, which fails any upper bound a test sets.
float NearestDistance(const std::vector<glm::vec2>& points, glm::vec2 p) {
    float best = 1e9f;
    for (glm::vec2 q : points) best = std::min(best, glm::distance(p, q));
    return best;
}

TEST(PictureParseTest, ShapesExpandFromTheirHelpers) {
    // A rect gives two opposite corners. The box corner (4, 2) is doubled to (8, 4); in the twin
    // it is mirrored to (-4, 2), moved to (-4, 3) and then doubled to (-8, 6).
    const tools::Picture picture = Parse(R"({
      "scale": 2,
      "shapes": [
        { "name": "box", "trace": "inverse", "colors": ["red", "#123456", "sky"], "rect": [0, 0, 4, 2] },
        { "name": "twin", "decor": true, "like": "box", "mirrorX": 0, "offset": [0, 1] },
        { "name": "stroke", "trace": true, "open": true, "points": [[0, 0], [1, 1, "c"], [2, 0]] }
      ],
      "traceOrder": ["stroke"]
    })");
    ASSERT_EQ(picture.shapes.size(), 3u);
    const tools::Shape& box = picture.shapes[0];
    // "trace": "inverse" sets two flags, traced and inverse; the three colours make the closed
    // shape an area.
    EXPECT_TRUE(box.traced && box.inverse && box.IsArea());
    // Colour names are turned into hex values, while a value that is already hex passes through
    // unchanged.
    EXPECT_EQ(box.colors, (std::vector<std::string>{"#E84A4A", "#123456", "#4FB3F6"}));
    ASSERT_EQ(box.contour.points.size(), 4u);
    EXPECT_TRUE(box.contour.points[2].corner);
    EXPECT_EQ(box.contour.points[2].position, glm::vec2(8, 4));  // picture scale applied
    // Mirrored about x = 0, moved up by 1, then scaled with the picture.
    EXPECT_EQ(picture.shapes[1].contour.points[2].position, glm::vec2(-8, 6));
    // The third shape is open, and the "c" after its middle point marks a corner.
    EXPECT_FALSE(picture.shapes[2].contour.closed);
    EXPECT_TRUE(picture.shapes[2].contour.points[1].corner);
    // Traced shapes missing from traceOrder follow it in list order.
    EXPECT_EQ(picture.traceOrder, (std::vector<std::string>{"stroke", "box"}));
}

TEST(PictureParseTest, BrokenPicturesNameTheirFault) {
    struct Case {
        const char* source;
        const char* expected;
    };
    // Every source has one fault, and the expected text is the part of the message that tells the
    // author of a picture what to mend.
    const Case cases[] = {
        {R"({"shapes": [{"name": "a", "colors": ["red", "blue"], "circle": [0, 0, 5]}]})", "exactly three colours"},
        {R"({"shapes": [{"name": "a", "colors": ["red", "blue", "mauve"], "circle": [0, 0, 5]}]})", "unknown colour 'mauve'"},
        {R"({"shapes": [{"name": "a", "colors": ["red", "blue", "pink"], "open": true, "points": [[0,0],[1,1]]}]})", "must be closed"},
        {R"({"shapes": [{"name": "a", "trace": true, "like": "b"}]})", "names no earlier shape 'b'"},
        {R"({"shapes": [{"name": "a", "trace": true, "circle": [0, 0, 5]}, {"name": "a", "decor": true, "circle": [1, 1, 1]}]})", "name used twice"},
        {R"({"shapes": [{"name": "a", "circle": [0, 0, 5]}]})", "neither traced, decor nor an area"},
        {R"({"shapes": [{"name": "a", "trace": true, "points": [[0, 0], [1, 1]]}]})", "too few points"},
        {R"({"shapes": [{"name": "a", "trace": true, "circle": [0, 0, 5]}], "traceOrder": ["z"]})", "'z' is not a traced shape"},
        {R"({"shapes": [{"name": "a", "trace": true, "points": [[0, 0, "bent"], [1, 1], [2, 0]]}]})", "unknown point mode"},
    };
    for (const Case& c : cases) {
        // Just std::runtime_error is caught. A JSON syntax error has another type and would fail
        // the test, so a mistyped source cannot pass as a refused picture.
        try {
            Parse(c.source);
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(CurveTest, PassesThroughControlPointsWithStraightCornerSegments) {
    const tools::Picture picture = Parse(R"({"shapes": [
      {"name": "a", "trace": true, "points": [[0, 0, "c"], [10, 0, "c"], [10, 10], [0, 10]]}]})");
    const tools::Contour& contour = picture.shapes[0].contour;
    const std::vector<glm::vec2> samples = tools::SampleContour(contour, 4);
    // Four points closed into a ring give 4 segments of 4 samples, plus the return to the start:
    // 17. Control point i therefore sits at index i * 4.
    ASSERT_EQ(samples.size(), 4u * 4 + 1);  // four segments, closed back onto the first point
    for (std::size_t i = 0; i < contour.points.size(); ++i) EXPECT_EQ(samples[i * 4], contour.points[i].position);
    EXPECT_EQ(samples.back(), contour.points[0].position);
    // Samples 0 to 4 span the first segment, from (0, 0) to (10, 0), where both ends are corners.
    for (int k = 0; k <= 4; ++k) EXPECT_FLOAT_EQ(samples[k].y, 0.0f) << "corner to corner is a straight line";
}

TEST(CheckPointsTest, CoverTheVisiblePartOfEachArea) {
    const tools::Picture picture = Parse(R"({"shapes": [
      {"name": "wall", "trace": true, "colors": ["red", "blue", "pink"], "rect": [-30, -20, 30, 20]},
      {"name": "door", "trace": true, "order": 1, "colors": ["brown", "sky", "lime"], "rect": [-8, -20, 8, 6]},
      {"name": "dot", "trace": true, "colors": ["black", "white", "grey"], "circle": [50, 0, 2.5]},
      {"name": "pair", "decor": true, "colors": ["green", "white", "grey"], "circle": [-60, 0, 6],
       "parts": [{"circle": [-60, 40, 6]}]}
    ]})");
    // The result follows the order of the shapes: wall, door, dot, pair. The spacing of 10 is
    // larger than the whole dot, which is 5 across.
    const auto placed = tools::PlaceCheckPoints(picture, 10.0f);
    ASSERT_EQ(placed.size(), 4u);
    // One sample per segment is enough here, since a rect has straight sides and the samples are
    // its corners.
    const auto wall = tools::SampleContour(picture.shapes[0].contour, 1);
    const auto door = tools::SampleContour(picture.shapes[1].contour, 1);

    for (const auto& area : placed) EXPECT_GE(area.points.size(), 2u);
    for (glm::vec2 p : placed[0].points) {
        EXPECT_TRUE(Inside(wall, p)) << p.x << "," << p.y;
        EXPECT_FALSE(Inside(door, p)) << "under the door, drawn over the wall: " << p.x << "," << p.y;
    }
    // Every visible spot of the wall away from its lines is within the spacing of a check point.
    for (float x = -26; x <= 26; x += 2) {
        for (float y = -16; y <= 16; y += 2) {
            // The door covers x from -8 to 8 and y up to 6; 3 units are added around it. The grid
            // itself stays 4 units away from the wall's edges.
            const bool byTheDoor = std::abs(x) < 11 && y < 9;
            if (!byTheDoor) {
                EXPECT_LE(NearestDistance(placed[0].points, {x, y}), 10.0f) << x << "," << y;
            }
        }
    }
    // The pencil is set down deep inside, not on an edge.
    EXPECT_GE(std::min({placed[1].startPoint.x + 8, 8 - placed[1].startPoint.x, placed[1].startPoint.y + 20}), 4.0f);
    // A tiny area still gets points inside it; every part of a multi-part area gets some.
    for (glm::vec2 p : placed[2].points) EXPECT_LE(glm::distance(p, glm::vec2(50, 0)), 2.5f);
    // The two circles have radius 6 and centres at y = 0 and y = 40, so y = 20 separates their
    // points.
    int upper = 0, lower = 0;
    for (glm::vec2 p : placed[3].points) (p.y > 20 ? upper : lower)++;
    EXPECT_GT(upper, 0);
    EXPECT_GT(lower, 0);
}

// The upper square reaches 5 units past the lower one on each side, so no spot of the lower one is
// visible. Placement must throw rather than return an area without points.
TEST(CheckPointsTest, AnAreaHiddenEverywhereIsAnError) {
    const tools::Picture picture = Parse(R"({"shapes": [
      {"name": "under", "trace": true, "colors": ["red", "blue", "pink"], "rect": [0, 0, 10, 10]},
      {"name": "over", "trace": true, "order": 1, "colors": ["red", "blue", "pink"], "rect": [-5, -5, 15, 15]}]})");
    EXPECT_THROW(tools::PlaceCheckPoints(picture, 10.0f), std::runtime_error);
}

TEST(LevelTemplateTest, WritesOutlinesAreasAndTheRightColour) {
    const tools::Picture picture = Parse(R"({"slogan": "Hi", "useColorBound": true, "shapes": [
      {"name": "body", "trace": true, "colors": ["red", "blue", "pink"], "rect": [-20, -20, 20, 20]},
      {"name": "line", "trace": "inverse", "open": true, "points": [[0, 0], [5, 5]]},
      {"name": "detail", "decor": true, "open": true, "points": [[-5, 0], [5, 0]]}],
      "traceOrder": ["line", "body"], "endLevelAnim": {"preset": "UpAndDown", "duration": 1}})");
    // Just the body has colours, so checks holds one entry and checks[0] belongs to
    // colorSplines[0].
    const auto checks = tools::PlaceCheckPoints(picture, 10.0f);
    // Several keys are tried because the right colour need not sit at the same index for each; the
    // test reads the index from the level and looks up the colour there.
    for (const char* key : {"cat", "dog", "fish", "owl"}) {
        const auto level = tools::BuildLevelTemplate({picture, checks, key, "drawing/icons/x.png", std::nullopt});
        EXPECT_EQ(level["slogan"], "Hi");
        EXPECT_EQ(level["icon"], "drawing/icons/x.png");
        ASSERT_EQ(level["outlineSplines"].size(), 2u);
        // traceOrder puts the line first although the body comes first in the list of shapes.
        EXPECT_EQ(level["outlineSplines"][0]["name"], "line");
        EXPECT_EQ(level["outlineSplines"][0]["outlineConfig"]["inverse"], true);
        EXPECT_FALSE(level["outlineSplines"][1].contains("outlineConfig"));
        EXPECT_EQ(level["decorOutlineSplines"].size(), 1u);
        const auto& area = level["colorSplines"][0]["colorAreaPoints"];
        const int accurate = area["accurateColorIndex"];
        // Has to stop the test, because the index is used on the colour list in the next check.
        ASSERT_TRUE(accurate >= 0 && accurate < 3);
        EXPECT_EQ(area["colors"][accurate], "#E84A4A") << key;
        EXPECT_EQ(area["points"].size(), checks[0].points.size());
        EXPECT_EQ(level["endLevelAnim"]["preset"], "UpAndDown");
    }
}

TEST(LevelTemplateTest, GalleryPicturesUseColourAAndCarryFraming) {
    const tools::Picture picture = Parse(R"({"idGallery": "santa", "shapes": [
      {"name": "hat", "decor": true, "colors": ["red", "blue", "pink"], "rect": [-20, 0, 20, 30],
       "frame": {"position": [1, 2], "size": 40}},
      {"name": "face", "decor": true, "colors": ["beige", "blue", "pink"], "rect": [-20, -40, 20, 0]}]})");
    // The picture spans x from -20 to 20 and y from -40 to 30. The line art given below has the
    // matching centre (0, -5), and its 44 x 74 is the 40 x 70 extent with 2 units added on each
    // side.
    const auto checks = tools::PlaceCheckPoints(picture, 12.0f);
    const auto level = tools::BuildLevelTemplate(
        {picture, checks, "santa", "drawing/icons/santa.png", tools::LineArtSprite{"drawing/gallery/santa_lines.png", {0, -5}, {44, 74}}});
    // Both shapes are decor and neither is traced, so there is nothing to draw as an outline.
    EXPECT_TRUE(level["outlineSplines"].empty());
    for (const auto& area : level["colorSplines"]) {
        // Here the index is fixed: the first colour listed is the right one.
        EXPECT_EQ(area["colorAreaPoints"]["accurateColorIndex"], 0);
        EXPECT_TRUE(area.contains("galleryAreaExtension"));
    }
    // The hat brings its own frame of size 40. The face has none, so its camera position is the
    // centre of its rect: (-20 + 20) / 2 = 0 and (-40 + 0) / 2 = -20.
    EXPECT_EQ(level["colorSplines"][0]["galleryAreaExtension"]["targetOrthographicSize"], 40);
    EXPECT_EQ(level["colorSplines"][1]["galleryAreaExtension"]["positionCameraFit"], json::array({0.0, -20.0}));
    // The line art is expected as the last decor sprite, with the sorting order the tools define
    // for it.
    const auto& lines = level["decorSprites"].back();
    EXPECT_EQ(lines["sprite"], "drawing/gallery/santa_lines.png");
    EXPECT_EQ(lines["sortingOrder"], tools::LINE_ART_SORTING_ORDER);
}

TEST(LineArtTest, LinesUnderHigherAreasAreHidden) {
    // A square whose right edge runs under a higher area, and a square on top of it.
    const tools::Picture picture = Parse(R"({"idGallery": "g", "shapes": [
      {"name": "low", "decor": true, "colors": ["red", "blue", "pink"], "rect": [0, 0, 20, 20]},
      {"name": "high", "decor": true, "order": 1, "colors": ["red", "blue", "pink"], "rect": [15, 5, 30, 15]}]})");
    const tools::Bounds bounds{{-5, -5}, {35, 25}};
    const tt_test::ScratchFolder scratch("contenttool_lines");
    const std::string path = scratch / "lines.svg";
    // The stream is a temporary and closes at the semicolon, so the whole SVG is written before
    // the rasterizer opens it.
    std::ofstream(path) << tools::LineArtSvg(picture, bounds, 4.0f);
    const auto result = tools::RasterizeSvgFile(path, {});
    ASSERT_TRUE(result.image) << result.error;
    // At 4 pixels per unit, world point (20, 10) lands on pixel ((20 + 5) * 4, (25 - 10) * 4) =
    // (100, 60). The + 3 picks the alpha byte of the four.
    auto alphaAt = [&](float x, float y) {  // world point -> pixel (y up)
        const int px = static_cast<int>((x - bounds.low.x) * 4), py = static_cast<int>((bounds.high.y - y) * 4);
        return result.image->rgba[(static_cast<std::size_t>(py) * result.image->width + px) * 4 + 3];
    };
    EXPECT_EQ(alphaAt(20, 10), 0) << "the low square's edge under the high square";
    EXPECT_EQ(alphaAt(20, 2), 255) << "the same edge where nothing covers it";
    EXPECT_EQ(alphaAt(15, 10), 255) << "the high square's own edge";
    // The low square's left edge, which the high square, starting at x = 15, does not reach.
    EXPECT_EQ(alphaAt(0, 10), 255);
}

TEST(CompactJsonTest, ReadsBackAsWritten) {
    // Covers nested lists, an empty list, an empty object, a null, and negative and fractional
    // numbers. ordered_json keeps the keys in order, so the comparison below also fails when keys
    // are moved.
    const nlohmann::ordered_json value = nlohmann::ordered_json::parse(
        R"({"a": [[1.5, -2, "corner"], [3, 4]], "b": {"c": [], "d": {}, "e": "x"}, "f": [1, 2, 3, 4, 5], "g": null})");
    const std::string text = tools::CompactJson(value);
    EXPECT_EQ(nlohmann::ordered_json::parse(text), value);
    EXPECT_NE(text.find("[1.5,-2,\"corner\"]"), std::string::npos) << "short lists stay on one line:\n" << text;
}

}  // namespace
