// Templates beyond what a picture needs are refused with a reason before anything is built from
// them: deep nesting used to overflow the stack, huge counts and sizes to take gigabytes.
#include <gtest/gtest.h>

#include <string>

#include "game/drawing/level_template.h"

namespace game {
namespace {

// Puts the separator before each piece except the first, so three copies of "a" give "a,a,a" with
// no trailing comma, which JSON would reject. A count of 0 gives an empty text.
std::string Repeated(const std::string& piece, std::size_t count, const char* separator = ",") {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += (i ? separator : "") + piece;
    return text;
}

// A colour spline with `depth - 1` generations of children below it.
std::string Nested(int depth) {
    std::string text;
    // Each round leaves its object and its children array open, and the second loop closes them
    // from the inside out. A depth of 2 gives a spline with one child whose own children array is
    // empty.
    for (int i = 0; i < depth; ++i) text += R"({"points": [[0, 0], [1, 0]], "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return R"({"colorSplines": [)" + text + "]}";
}

// Wraps the text of one spline object in a template that has nothing else, so a refusal can come
// only from that spline.
std::string OneSpline(const std::string& spline) {
    return R"({"outlineSplines": [)" + spline + "]}";
}

// Each text must give no template and an error that contains the expected fragment. Matching a
// fragment leaves the rest of the message free to change, yet still shows that the intended bound
// refused it and not another one.
TEST(LevelTemplateBounds, RefusesTemplatesBeyondItsBoundsWithAReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Counts sit just past a bound where the bound is exact, as with 50001 points or one
    // generation too many. Others test values that only become large when combined: a child 1000
    // units long under a parent scale of 1e5 spans 1e8 units, so the sampling bound has to include
    // the parents' scale. 1e300 is valid JSON but does not fit a float, so it has to be caught
    // before it is narrowed.
    const Case cases[] = {
        {"children 15000 deep", Nested(15000), "nested deeper than"},
        {"children one too deep", Nested(MAX_SPLINE_DEPTH + 1), "children nested deeper than 8"},
        {"10000 colour splines",
         R"({"colorSplines": [)" + Repeated(R"({"points": [[0, 0], [1, 1]]})", 10000) + "]}",
         "more than 1000 splines"},
        {"too many control points", OneSpline(R"({"points": [)" + Repeated("[0, 0]", 50001) + "]}"),
         "points"},
        {"too many check points",
         R"({"colorSplines": [{"points": [[0, 0]], "colorAreaPoints": {"points": [)" +
             Repeated("[1, 1]", 50001) + "]}}]}",
         "points"},
        {"coordinates of 1e7", OneSpline(R"({"points": [[0, 0], [1e7, 1e7]]})"), "out of range"},
        {"a coordinate beyond float", OneSpline(R"({"points": [[0, 0], [1e300, 0]]})"), "out of range"},
        {"long curves at density 100",
         OneSpline(R"({"density": 100, "closed": true, "points": [[-1e5, -1e5], [1e5, -1e5], [1e5, 1e5]]})"),
         "would sample"},
        {"a parent scale that makes children huge",
         R"({"colorSplines": [{"points": [[0, 0]], "transform": {"scale": 1e5}, "children": [)"
         R"({"density": 100, "points": [[0, 0], [1000, 0]]}]}]})",
         "would sample"},
        {"a rotation beyond float", OneSpline(R"({"points": [[0, 0]], "transform": {"rotation": 1e300}})"),
         "out of range"},
    };
    for (const auto& c : cases) {
        // Names the failing case in the output, since all cases share the same two expectations.
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(ParseLevelTemplate(c.text, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// The counterpart of the refusals: bounds that were too strict by one would pass the test above
// and fail here.
TEST(LevelTemplateBounds, AcceptsTemplatesAtItsBounds) {
    std::string error;
    const auto deepest = ParseLevelTemplate(Nested(MAX_SPLINE_DEPTH), error);
    ASSERT_TRUE(deepest) << error;
    // Looks two generations down and finds a further child there, so the nested children were
    // really kept and not cut off.
    EXPECT_EQ(deepest->colorSplines.at(0).children.at(0).children.size(), 1u);
    EXPECT_TRUE(ParseLevelTemplate(
        OneSpline(
            R"({"density": 100, "points": [[-1e3, 0], [1e3, 0]], "transform": {"position": [1e6, -1e6]}})"),
        error))
        << error;
}

}  // namespace
}  // namespace game
