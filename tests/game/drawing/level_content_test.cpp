/*
 * Covers the path of level content from text to checked data. ParseLevelTemplate and
 * ParseLevelCatalogue read JSON and either return a value or leave a reason in the error string,
 * LevelCollection picks entries by number or id, and CheckLevelTemplate lists the problems in a
 * template that could be read. The same sample level serves for reading each part and, damaged at
 * random, for testing how the reader copes. The example in the content documentation is run
 * through the reader and the check too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "game/drawing/game_utility.h"
#include "game/drawing/level_catalogue.h"
#include "game/drawing/level_check.h"
#include "game/drawing/level_template.h"

namespace game {
namespace {

// Touches nearly each kind of data a template can hold. The first colour spline has area data,
// gallery framing and a child; the second has none of these, which shows that they are optional.
// Changing a value here also changes what ReadsEveryAuthoredPart must expect.
constexpr const char* HOUSE = R"({
  "slogan": "A little house!", "icon": "drawing/icons/house.png", "useColorBound": true,
  "outlineSplines": [
    { "name": "roof", "closed": true, "outlineConfig": { "inverse": true },
      "points": [[-25, 0, "corner"], [0, 22, "corner"], [25, 0, "corner"]] }
  ],
  "colorSplines": [
    { "name": "walls", "closed": true, "transform": { "position": [0, -10] },
      "points": [[-20, 10], [-20, -15], [20, -15], [20, 10]],
      "colorAreaPoints": { "order": 2, "colors": ["#E84A4A", "#3A6FE080", "#9BD34A"],
        "accurateColorIndex": 1, "startPoint": [0, -12], "points": [[-14, -6], [14, -19]] },
      "galleryAreaExtension": { "targetOrthographicSize": 40, "positionCameraFit": [3, 4] },
      "children": [ { "closed": true, "points": [[30, 0], [40, 0], [35, 8]] } ] },
    { "points": [[0, 0], [1, 0], [0, 1]], "closed": true }
  ],
  "decorSprites": [ { "name": "sun", "sprite": "drawing/sprites/sun.png", "position": [30, 28],
                      "size": [12, 12], "scale": 2, "sortingOrder": 5 } ],
  "endLevelAnim": { "preset": "UpAndDown", "duration": 1.5, "members": { "offsetUp": 1.0 } }
})";

TEST(LevelTemplate, ReadsEveryAuthoredPart) {
    std::string error;
    auto level = ParseLevelTemplate(HOUSE, error);
    // Stops the test on failure, since the lines below dereference the result.
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->slogan, "A little house!");
    EXPECT_FALSE(level->IsGallery());
    EXPECT_TRUE(level->HasAnim());
    EXPECT_TRUE(level->useColorBound);
    ASSERT_EQ(level->outlineSplines.size(), 1u);
    EXPECT_TRUE(level->outlineSplines[0].outlineConfig->inverse);
    EXPECT_EQ(level->outlineSplines[0].points[1].mode, TangentMode::Corner);

    const SplineData& walls = level->colorSplines[0];
    ASSERT_TRUE(walls.colorAreaPoints);
    EXPECT_EQ(walls.colorAreaPoints->order, 2);
    EXPECT_EQ(walls.colorAreaPoints->accurateColorIndex, 1);
    // The fourth pair of hex digits is the alpha: 80 in #3A6FE080 is 128 of 255.
    EXPECT_NEAR(walls.colorAreaPoints->colorB.a, 128.0f / 255.0f, 1e-3f);
    EXPECT_NEAR(walls.colorAreaPoints->colorA.r, 0xE8 / 255.0f, 1e-3f);
    EXPECT_EQ(walls.galleryAreaExtension->targetOrthographicSize, 40);
    ASSERT_EQ(walls.children.size(), 1u);
    // Authored points are local to the spline: (−20, 10) plus the transform's position (0, −10)
    // gives (−20, 0).
    EXPECT_EQ(walls.Build().ControlPointsWorld()[0].position, glm::vec2(-20, 0));
    EXPECT_FALSE(level->colorSplines[1].colorAreaPoints);

    // A single number for the scale applies to both axes.
    EXPECT_EQ(level->decorSprites[0].scale, glm::vec2(2, 2));
    EXPECT_EQ(level->decorSprites[0].sortingOrder, 5);
    EXPECT_EQ(level->endLevelAnim->preset, "UpAndDown");
    // The members stay JSON values until an animation needs them, so the type is named here.
    EXPECT_FLOAT_EQ(level->endLevelAnim->members["offsetUp"].get<float>(), 1.0f);
}

TEST(LevelTemplate, RejectsBrokenFilesWithAReason) {
    // Each text has its own fault: broken JSON, an unknown tangent mode, one colour where three
    // are needed, a colour index past the last of three, a colour that is not hex, a point with
    // one coordinate, and a decoration without a sprite.
    for (
        const char* text : {
            "{ not json",
            R"({"outlineSplines": [{"points": [[0, 0], [1, 0, "curly"]]}]})",
            R"({"colorSplines": [{"points": [[0, 0]], "colorAreaPoints": {"colors": ["#FFF"]}}]})",
            R"({"colorSplines": [{"points": [[0, 0]], "colorAreaPoints": {"accurateColorIndex": 3}}]})",
            R"({"colorSplines": [{"points": [[0, 0]], "colorAreaPoints": {"colors": ["red", "#000", "#111"]}}]})",
            R"({"outlineSplines": [{"points": [[0]]}]})",
            R"({"decorSprites": [{"position": [0, 0]}]})",
        }) {
        // Declared inside the loop so that a reason left by an earlier text cannot satisfy the
        // check for this one.
        std::string error;
        EXPECT_FALSE(ParseLevelTemplate(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(LevelCollection, LookUpsRepeatClampAndFallBack) {
    // Level numbers start at 1 and wrap around the list: level 83 of 40 gives (83 − 1) % 40 = 2.
    EXPECT_EQ(LevelCollection::NormalLevelIndex(1, 40), 0);
    EXPECT_EQ(LevelCollection::NormalLevelIndex(41, 40), 0);
    EXPECT_EQ(LevelCollection::NormalLevelIndex(83, 40), 2);

    // While the number is within the list it is used directly and the random value has no effect.
    EXPECT_EQ(LevelCollection::ThemeLevelIndex(3, 5, 0.9f), 2);
    // Past the end of the list the random value picks an index from 1 to 3: 0.0 gives 1 and 0.999
    // gives 3, so the first entry is left out as well as the last.
    EXPECT_EQ(LevelCollection::ThemeLevelIndex(6, 5, 0.0f), 1);
    EXPECT_EQ(LevelCollection::ThemeLevelIndex(6, 5, 0.999f), 3);  // never the last entry

    const std::vector<LevelGalleryRef> gallery = {{"santa", "a.json"}, {"tree", "b.json"}};
    EXPECT_EQ(LevelCollection::GalleryIndex(gallery, "tree"), 1);
    // Ids are compared with their case, so "Tree" finds nothing and falls back to the first entry.
    // An empty list has no entry to fall back to and gives −1.
    EXPECT_EQ(LevelCollection::GalleryIndex(gallery, "Tree"), 0);
    EXPECT_EQ(LevelCollection::GalleryIndex({}, "tree"), -1);
}

TEST(LevelCatalogue, ReadsReferencesPensAndThemes) {
    std::string error;
    auto catalogue = ParseLevelCatalogue(R"({
        "drawLevelRefs": ["a.json", "b.json"],
        "levelGalleryRefs": [{"id": "santa", "referenceObject": "s.json"}],
        "pens": ["p.json"], "vehicleLevels": ["b.json"]})",
                                         error);
    ASSERT_TRUE(catalogue) << error;
    EXPECT_EQ(catalogue->drawLevelRefs.size(), 2u);
    EXPECT_EQ(catalogue->levelGalleryRefs[0].referenceObject, "s.json");
    // A theme list is stored under its JSON key, here "vehicleLevels".
    EXPECT_EQ(catalogue->themeLists["vehicleLevels"].size(), 1u);
    // A gallery entry without its referenceObject makes the whole catalogue unreadable.
    EXPECT_FALSE(ParseLevelCatalogue(R"({"levelGalleryRefs": [{"id": "x"}]})", error));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A sound template with one fault added per case; the check must name it.
TEST(LevelCheck, NamesEachKindOfBrokenTemplate) {
    // The point lists of the outline and the area are written identically, and the cases tell them
    // apart by the text that follows. Spacing and line breaks therefore matter: an edit here must
    // be repeated in the search strings below.
    const std::string sound = R"({
      "icon": "icon.png",
      "outlineSplines": [ { "name": "box", "closed": true, "points": [[0,0],[20,0],[20,20],[0,20]] } ],
      "colorSplines": [ { "name": "box", "closed": true, "points": [[0,0],[20,0],[20,20],[0,20]],
          "colorAreaPoints": { "startPoint": [10, 10], "points": [[5, 5], [15, 15]] } } ],
      "decorSprites": [ { "name": "star", "sprite": "star.png" } ] })";
    // Takes the place of the file lookup: only these two pictures exist, so any other path counts
    // as missing.
    const ContentExists exists = [](const std::string& path) {
        return path == "icon.png" || path == "star.png";
    };
    auto check = [&](const std::string& text) {
        std::string error;
        auto level = ParseLevelTemplate(text, error);
        EXPECT_TRUE(level) << error;
        // A text that cannot be read gives a placeholder problem, so the lambda does not
        // dereference an empty result and the expected message is not found.
        return level ? CheckLevelTemplate(*level, exists) : std::vector<std::string>{"unreadable"};
    };
    // The unedited text must have no problems, otherwise a case below could pass on a fault that
    // was there from the start.
    EXPECT_TRUE(check(sound).empty());

    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = sound;
        // Replaces the first match only. A search string that does not occur makes replace throw,
        // so a case that no longer fits the text cannot pass unnoticed.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        std::string expected;
    };
    // These faults get past the reader and are left for the check to find. In the self-crossing
    // case the side from (30, 0) to (0, 20) meets the closing side from (20, 25) to (0, 0) near
    // (10.4, 13).
    const Case cases[] = {
        {replaced(R"("points": [[5, 5], [15, 15]])", R"("points": [])"), "no check points"},
        {replaced("[15, 15]", "[25, 15]"), "check point (25, 15) is outside the area"},
        {replaced(R"("startPoint": [10, 10])", R"("startPoint": [-3, 10])"),
         "start point (-3, 10) is outside"},
        {replaced(R"("sprite": "star.png")", R"("sprite": "moon.png")"), "sprite \"moon.png\" is missing"},
        {replaced(R"("icon": "icon.png")", R"("icon": "")"), "icon: no sprite given"},
        {replaced(R"("points": [[0,0],[20,0],[20,20],[0,20]] } ],)", R"("points": [[0,0],[20,0]] } ],)"),
         "2 control points, needs at least 3"},
        {replaced(R"("points": [[0,0],[20,0],[20,20],[0,20]],
          "colorAreaPoints")",
                  R"("points": [[0,0],[30,0],[0,20],[20,25]],
          "colorAreaPoints")"),
         "crosses itself"},
        {replaced(R"("icon": "icon.png",)", R"("icon": "icon.png", "endLevelAnim": {"preset": "Spin"},)"),
         "unknown preset \"Spin\""},
        {replaced(
             R"("icon": "icon.png",)",
             R"("icon": "icon.png", "endLevelAnim": {"preset": "Tanks", "members": {"cannonball": "ball"}},)"),
         "no decoration sprite named \"ball\""},
    };
    for (const Case& c : cases) {
        const auto problems = check(c.text);
        // One edit may cause more than one problem, so it is enough that one of the messages
        // contains the expected words.
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(c.expected) != std::string::npos;
        });
        EXPECT_TRUE(named) << c.expected << "\n" << testing::PrintToString(problems);
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The example in the content format's documentation stays a sound template.
TEST(LevelTemplateDocs, ExampleLevelReadsAndPassesTheCheck) {
    const auto readme = tt::ReadTextFile(std::string(TT_SOURCE_DIR) + "/content/README.md");
    ASSERT_TRUE(readme);
    const size_t section = readme->find("### Example level");
    ASSERT_NE(section, std::string::npos);
    // The 8 skips the opening fence: three backticks, "json" and the line break.
    const size_t begin = readme->find("```json\n", section) + 8;
    // Searching from begin skips the opening fence, so the next backticks found are the closing
    // ones.
    const size_t end = readme->find("```", begin);
    std::string error;
    const auto level = ParseLevelTemplate(readme->substr(begin, end - begin), error);
    ASSERT_TRUE(level) << error;
    // Files are reported as present, so the example may name pictures that do not exist.
    EXPECT_TRUE(CheckLevelTemplate(*level, [](const std::string&) { return true; }).empty());
    EXPECT_EQ(level->colorSplines.size(), 2u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Damaged template files are refused or read; whatever is read can be checked and sampled.
TEST(LevelTemplate, MangledFilesNeverBreakTheReaderOrTheCheck) {
    const std::string sound = HOUSE;
    // The fixed seed gives the same 3000 texts on each run, so a failure can be repeated.
    tt::Random random(7);
    const ContentExists exists = [](const std::string&) { return true; };
    for (int i = 0; i < 3000; ++i) {
        std::string text = sound;
        const int edits = random.Range(1, 6);
        for (int e = 0; e < edits; ++e) {
            const size_t at = static_cast<size_t>(random.Range(0, static_cast<int>(text.size())));
            switch (random.Range(0, 4)) {
                case 0:
                    text[at] = static_cast<char>(random.Range(32, 127));
                    break;
                case 1:
                    // Near the end of the text fewer characters may be left than asked for; erase
                    // then stops at the end.
                    text.erase(at, static_cast<size_t>(random.Range(1, 8)));
                    break;
                case 2:
                    // 9e30 fits in a float but its square does not, so a coordinate hit by it
                    // drives the later geometry into overflow. A lone minus flips a number or
                    // breaks the JSON.
                    text.insert(at, random.Range(0, 2) ? "9e30" : "-");
                    break;
                default:
                    // Cuts the text off here, like a file that was only partly written.
                    text.resize(at);
                    break;
            }
        }
        std::string error;
        const auto level = ParseLevelTemplate(text, error);
        // Refusing the text is a good outcome; only a template that was read goes on to the check
        // and the sampling.
        if (!level) continue;
        // The results are thrown away: the point is that checking the template and sampling its
        // outlines finish without an exception, however odd the numbers. The text is printed on
        // failure so the case can be replayed.
        EXPECT_NO_THROW({
            CheckLevelTemplate(*level, exists);
            for (const SplineData& spline : level->outlineSplines)
                GameUtility::ToMultiCurves(spline.Build(), false);
        }) << text;
    }
}

}  // namespace
}  // namespace game
