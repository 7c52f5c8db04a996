// The fast bake and load-time extraction must give exactly what the plain reference gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/png_codec.h"
#include "game/coloring/fill_bake_job.h"
#include "game/coloring/region_extraction.h"
#include "game/coloring/row_bits.h"
#include "tests/game/coloring/reference_extraction.h"
#include "tests/game/coloring/test_pictures.h"

namespace {

using coloring_test::FilledPicture;
using coloring_test::FinishedFromRows;
using coloring_test::LineArtFromRows;
using game::RgbaPicture;
using game::SpriteData;

// Runs the region bake and the region index extraction on many pictures and compares the results
// with a separate reference, then pins single rules on small drawings whose answers are written
// out. The source lists hand gtest named makers; the parameterised suite calls one in SetUp, and
// its tests work on that picture. The index test feeds one baked list to both implementations,
// first as baked and then with odd records added, so a bake fault shows in the bake test instead.
// Picture coordinates start at the bottom left, y counting upwards.
struct Fixture {
    std::string name;
    RgbaPicture lineArt;
    RgbaPicture finished;
};

// Pictures are made when a test runs, not when the tests are listed: each test may run in a process
// of its own.
struct FixtureSource {
    std::string name;
    std::function<Fixture()> make;
};

void PrintTo(const FixtureSource& source, std::ostream* out) { *out << source.name; }

// A finished picture without black, because a black finished area loses its own region index and
// takes that of another region.
RgbaPicture Grey(const RgbaPicture& like) { return FilledPicture(like.width, like.height, 128, 128, 128); }

// An empty `finished` means plain grey in the size of the line art. Grey has to read lineArt
// before the return moves from it.
Fixture Drawn(std::string name, std::vector<std::string> lines, std::vector<std::string> finished = {}) {
    RgbaPicture lineArt = LineArtFromRows(lines);
    RgbaPicture finishedPicture = finished.empty() ? Grey(lineArt) : FinishedFromRows(finished);
    return {std::move(name), std::move(lineArt), std::move(finishedPicture)};
}

const std::vector<std::string> TWO_ROOMS = {
    "#############",
    "#.....#.....#",
    "#.....+.....#",
    "#.....#.....#",
    "#.....g.....#",
    "#.....#.....#",
    "#############",
};

// A finished picture of TWO_ROOMS whose left room (and lines) are pure black.
const std::vector<std::string> TWO_ROOMS_LEFT_BLACK = {
    "kkkkkkkkkkkkk",
    "kkkkkkkrrrrrk",
    "kkkkkkkrrrrrk",
    "kkkkkkkrrrrrk",
    "kkkkkkkrrrrrk",
    "kkkkkkkrrrrrk",
    "kkkkkkkkkkkkk",
};

// These are drawn at once, when the list is built. Each maker captures a copy of its fixture, so
// nothing refers to the local vector after the return.
std::vector<FixtureSource> HandDrawnFixtures() {
    std::vector<FixtureSource> sources;
    std::vector<Fixture> fixtures;
    fixtures.push_back(Drawn("three_by_three", {"...", "...", "..."}));
    fixtures.push_back(Drawn("two_wide", {"..", "..", "..", ".."}));
    fixtures.push_back(Drawn("two_high", {".....", "....."}));
    fixtures.push_back(Drawn("two_rooms", TWO_ROOMS));
    fixtures.push_back(Drawn("one_pixel_corridor", {
        "#########",
        "#.......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#########",
        "#.......#",
        "#########",
        "#.......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#########",
    }));
    fixtures.push_back(Drawn("touching_the_border", {
        "...#.....",
        "...#.....",
        "...+.....",
        "...#.....",
        "...#.....",
    }));
    fixtures.push_back(Drawn("grey_and_faint_lines", {
        "#############",
        "#.....g.....#",
        "#.....g.....#",
        "#.....-.....#",
        "#.....g.....#",
        "#.....+.....#",
        "#.....g.....#",
        "#############",
    }));
    fixtures.push_back(Drawn("white_transparent_pixels", {
        "wwwwwww",
        "ww...ww",
        "w.....w",
        "###+###",
        "w.....w",
        "ww...ww",
        "wwwwwww",
    }));
    fixtures.push_back(Drawn("black_finished_room", TWO_ROOMS, TWO_ROOMS_LEFT_BLACK));
    for (Fixture& fixture : fixtures) {
        sources.push_back({fixture.name, [fixture] { return fixture; }});
    }
    return sources;
}

std::vector<FixtureSource> GeneratedFixtures() {
    std::vector<FixtureSource> sources;
    const coloring_test::LineArtRecipe recipes[] = {
        {.width = 97, .height = 131, .lineCount = 9, .circleCount = 3, .lineWidth = 1.5f, .seed = 1},
        {.width = 128, .height = 128, .lineCount = 14, .circleCount = 6, .lineWidth = 2.5f, .blackShare = 0.2f,
         .greyLines = true, .seed = 2},
        {.width = 200, .height = 90, .lineCount = 20, .circleCount = 2, .lineWidth = 1.0f, .greyLines = true, .seed = 3},
        // Tall enough to be labelled in many strips that are then stitched.
        {.width = 60, .height = 900, .lineCount = 30, .circleCount = 8, .lineWidth = 2.0f, .seed = 4},
    };
    // The maker captures name and recipe by value because it runs after this loop and the local
    // array are gone. The seed makes the test name, so two recipes must not share one.
    for (const auto& recipe : recipes) {
        const std::string name = "generated_" + std::to_string(recipe.seed);
        sources.push_back({name, [name, recipe] {
                               auto picture = coloring_test::GenerateLineArt(recipe);
                               return Fixture{name, std::move(picture.lineArt), std::move(picture.finished)};
                           }});
    }
    return sources;
}

std::vector<FixtureSource> ShippedFixtures() {
    std::vector<FixtureSource> sources;
    const std::filesystem::path folder = TT_BINARY_DIR "/content/ZaverUdod/Vehicle";
    for (const std::string& name : tt::ListDirectory(folder)) {
        if (!name.ends_with("_1.png")) continue;
        // The suffix is six characters: `Level0001_1.png` has fifteen, so the first nine remain
        // and the stem is `Level0001`.
        const std::string stem = name.substr(0, name.size() - 6);
        sources.push_back({stem, [folder, stem] {
                               auto lineArt = tt::LoadPng(folder / (stem + "_1.png"));
                               auto finished = tt::LoadPng(folder / (stem + ".png"));
                               if (!lineArt || !finished) return Fixture{stem, {}, {}};
                               return Fixture{stem, game::PictureFromImage(std::move(*lineArt)),
                                              game::PictureFromImage(std::move(*finished))};
                           }});
    }
    return sources;
}

std::string Describe(std::optional<int> region) { return region ? std::to_string(region.value()) : "none"; }

void ExpectSameRegionIndex(const Fixture& fixture, const std::vector<SpriteData>& regions) {
    const std::vector<tt::Color> expected =
        coloring_test::ReferenceRegionIndex(fixture.lineArt, fixture.finished, regions);
    const game::RegionIndexImage actual = game::ExtractRegionIndex(fixture.lineArt, fixture.finished, regions);
    // The sizes must agree first: the loop takes its bounds and its index into `expected` from the
    // actual image, so a larger one would read past the end. A failure here leaves this helper but
    // not the calling test.
    ASSERT_EQ(actual.width, fixture.lineArt.width);
    ASSERT_EQ(actual.height, fixture.lineArt.height);
    int mismatches = 0;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const tt::Color& colour = expected[static_cast<std::size_t>(y) * actual.width + x];
            // The reference marks a pixel that has a region with g of at least 1; below that the
            // colour is not decoded. This keeps region 0 distinct from no region.
            const std::optional<int> want =
                colour.g >= 1 ? std::optional<int>(game::DecodeRegionIndex(colour)) : std::nullopt;
            const std::optional<int> got = actual.RegionAt(x, y);
            // The counter moves on each mismatch, but only the first five are described; the final
            // check gives the total.
            if (got != want && mismatches++ < 5) {
                ADD_FAILURE() << fixture.name << " at (" << x << ", " << y << "): expected " << Describe(want)
                              << ", got " << Describe(got);
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << fixture.name;
}

// Records that the bake never writes but a hand-edited list may hold: boxes that cut an area,
// two records on one area, seeds on a line or outside the picture.
std::vector<SpriteData> Perturbed(std::vector<SpriteData> regions, const RgbaPicture& picture) {
    // Records 0, 5, 10 and so on lose a column and a row. A size is the last position minus the
    // first, so 5 becomes 4 and the box misses the last column; the condition keeps a shortened
    // size at 2 or more.
    for (std::size_t i = 0; i < regions.size(); i += 5) {
        if (regions[i].sizeSprite.x > 2) --regions[i].sizeSprite.x;
        if (regions[i].sizeSprite.y > 2) --regions[i].sizeSprite.y;
    }
    // The copy is taken after the loop, so it repeats the first record with its shortened box.
    if (!regions.empty()) regions.push_back(regions.front());
    // A seed at the corner (0, 0) with a box over the whole picture. Of the next two records, one
    // lies beyond the right edge and one has a negative width and a seed outside its box.
    regions.push_back({{0, 0}, {0, 0}, {picture.width - 1, picture.height - 1}, 0});
    regions.push_back({{picture.width + 5, 3}, {picture.width + 6, 4}, {4, 4}, 0});
    regions.push_back({{2, 2}, {1, 1}, {-3, 5}, 0});
    return regions;
}

class Extraction : public ::testing::TestWithParam<FixtureSource> {
protected:
    void SetUp() override {
        fixture = GetParam().make();
        // A picture that failed to load arrives here empty. A fatal failure in SetUp makes gtest
        // skip the test body, so two empty results cannot pass as equal.
        ASSERT_GT(fixture.lineArt.PixelCount(), 0u) << fixture.name << " could not be read";
    }
    Fixture fixture;
};

TEST_P(Extraction, BakeMatchesReference) {
    EXPECT_EQ(game::BakeImageData(fixture.lineArt), coloring_test::ReferenceBake(fixture.lineArt)) << fixture.name;
}

TEST_P(Extraction, RegionIndexMatchesReference) {
    const std::vector<SpriteData> regions = game::BakeImageData(fixture.lineArt);
    ExpectSameRegionIndex(fixture, regions);
    ExpectSameRegionIndex(fixture, Perturbed(regions, fixture.lineArt));
}

// gtest accepts only letters, digits and underscores here and wants names unique within an
// instantiation, which also binds the names of shipped files.
std::string FixtureName(const ::testing::TestParamInfo<FixtureSource>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(HandDrawn, Extraction, ::testing::ValuesIn(HandDrawnFixtures()), FixtureName);
INSTANTIATE_TEST_SUITE_P(Generated, Extraction, ::testing::ValuesIn(GeneratedFixtures()), FixtureName);
INSTANTIATE_TEST_SUITE_P(Shipped, Extraction, ::testing::ValuesIn(ShippedFixtures()), FixtureName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Extraction);

TEST(Bake, SmallestPictureHasOneRegionSeededAtItsCentre) {
    const auto regions = game::BakeImageData(LineArtFromRows({"...", "...", "..."}));
    ASSERT_EQ(regions.size(), 1u);
    // Start, seed, size: three pixels give size 2 - 0 = 2, and the seed is start + size / 2 = 1.
    EXPECT_EQ(regions[0], (SpriteData{{0, 0}, {1, 1}, {2, 2}, 0}));
}

TEST(Bake, PicturesUnderThreePixelsHaveNoRegions) {
    EXPECT_TRUE(game::BakeImageData(LineArtFromRows({"..", "..", "..", ".."})).empty());
    EXPECT_TRUE(game::BakeImageData(LineArtFromRows({".....", "....."})).empty());
}

TEST(Bake, SoftLineEdgesJoinTheBoxOfTheFirstRegion) {
    // Left room x 1..5, right room 7..11; the '+' and 'g' line pixels at x = 6 go to the left room.
    const auto regions = game::BakeImageData(LineArtFromRows(TWO_ROOMS));
    ASSERT_EQ(regions.size(), 2u);
    // With the line pixels the left box is x 1 to 6, so its size is 5 and its seed 1 + 5 / 2 = 3
    // in whole numbers. The right box is x 7 to 11: size 4, seed 7 + 4 / 2 = 9.
    EXPECT_EQ(regions[0], (SpriteData{{1, 1}, {3, 3}, {5, 4}, 0}));
    EXPECT_EQ(regions[1], (SpriteData{{7, 1}, {9, 3}, {4, 4}, 0}));
}

TEST(RegionIndex, OnePixelCorridorTakesANeighbouringRegion) {
    const RgbaPicture lineArt = LineArtFromRows({
        "#######",
        "#.....#",
        "#.....#",
        "#.....#",
        "#.....#",
        "#######",
        "#.....#",
        "#######",
    });
    const auto regions = game::BakeImageData(lineArt);
    // The corridor at y = 1 gets no record of its own, so its index has to come across the wall at
    // y = 2, from the room at y 3 to 6.
    ASSERT_EQ(regions.size(), 1u);
    const auto index = game::ExtractRegionIndex(lineArt, Grey(lineArt), regions);
    EXPECT_EQ(index.RegionAt(3, 1), 0);
}

TEST(RegionIndex, BlackFinishedAreaCarriesTheNearestOtherRegion) {
    const RgbaPicture lineArt = LineArtFromRows(TWO_ROOMS);
    const RgbaPicture finished = FinishedFromRows(TWO_ROOMS_LEFT_BLACK);
    // The bake reads the line art alone, so the left room still has record 0. It is the extraction
    // that passes over the black room and gives the whole row, walls included, region 1.
    const auto index = game::ExtractRegionIndex(lineArt, finished, game::BakeImageData(lineArt));
    for (int x = 0; x < 13; ++x) EXPECT_EQ(index.RegionAt(x, 3), 1) << "x = " << x;
}

TEST(RegionIndex, RecordWithBadSeedOffsetContributesNoPixels) {
    const RgbaPicture lineArt = LineArtFromRows(TWO_ROOMS);
    auto regions = game::BakeImageData(lineArt);
    // Seed on the box's top row: offset (Z.y) * Z.x is not below Z.x * Z.y.
    regions[0].centerPos = {regions[0].startPos.x, regions[0].startPos.y + regions[0].sizeSprite.y};
    // The box starts at (1, 1) with size (5, 4), so the seed is now (1, 5): its offset is (5 - 1)
    // * 5 + 0 = 20 and the limit is 5 * 4 = 20. The other record keeps its index 1, and the left
    // room's pixels take it.
    const auto index = game::ExtractRegionIndex(lineArt, Grey(lineArt), regions);
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(index.RegionAt(x, 3), 1) << "x = " << x;
}

TEST(RegionIndex, LinePixelsTakeTheNearestRegionRightFirst) {
    const RgbaPicture lineArt = LineArtFromRows(TWO_ROOMS);
    const auto index = game::ExtractRegionIndex(lineArt, Grey(lineArt), game::BakeImageData(lineArt));
    EXPECT_EQ(index.RegionAt(6, 3), 1);   // line between the rooms: right and left tie, right wins
    EXPECT_EQ(index.RegionAt(0, 3), 0);   // outer wall: only the left room is near
    EXPECT_EQ(index.RegionAt(11, 0), 1);  // bottom wall: the room straight above
    EXPECT_EQ(index.RegionAt(12, 0), std::nullopt);  // corner: only wall in all four directions
}

TEST(RowBits, StretchesAreFoundAcrossWordEdges) {
    struct Case {
        const char* name;
        int width;
        std::vector<std::pair<int, int>> stretches;
    };
    // Begin is inclusive, end exclusive. In the row of 200, 62 to 64 fills the last two bits of
    // word 0 and stops at the edge, while 127 to 129 is bit 63 of word 1 and bit 0 of word 2 and
    // must come back as one stretch.
    const Case cases[] = {
        {"none", 130, {}},
        {"whole row of whole words", 128, {{0, 128}}},
        {"whole row ending in a partial word", 70, {{0, 70}}},
        {"ends on either side of a word edge", 200, {{62, 64}, {65, 66}, {127, 129}, {190, 192}}},
        {"one stretch over three words", 192, {{5, 150}}},
        {"single pixels at both ends", 65, {{0, 1}, {64, 65}}},
        {"many short ones", 100, {{1, 3}, {4, 5}, {6, 9}, {60, 62}, {66, 99}}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint64_t> bits(game::RowBitWords(c.width), 0);
        for (auto [begin, end] : c.stretches) {
            // Pixel x is bit x % 64 of word x / 64, lowest bit first: x = 129 is bit 1 of word 2.
            // The shifted one is 64 bits wide because an int cannot be shifted by up to 63.
            for (int x = begin; x < end; ++x) bits[x / 64] |= std::uint64_t{1} << (x % 64);
        }
        std::vector<std::pair<int, int>> found;
        game::ForEachRowRun(bits.data(), c.width,
                            [&](int begin, int end) { found.emplace_back(begin, end); });
        EXPECT_EQ(found, c.stretches) << c.name;
    }
}

}  // namespace
