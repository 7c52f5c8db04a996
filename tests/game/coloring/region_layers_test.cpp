// Region records, their parameter pixels and colour groups, and the layer behaviour that needs no GL.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/coloring/color_groups.h"
#include "game/coloring/fill_bake_job.h"
#include "game/coloring/level_fill_color.h"
#include "game/coloring/my_utils.h"
#include "game/coloring/region_index.h"
#include "game/coloring/region_params.h"
#include "tests/game/coloring/test_pictures.h"

namespace {

// A region number is split into a low part, k mod 256, and a high part, k div 256. For 300 these
// are 44 and 1.
TEST(RegionEncoding, RegionNumbersRoundTrip) {
    const tt::Color region300 = game::EncodeRegionIndex(300);
    EXPECT_EQ(region300, (tt::Color{44 / 256.0f, 1, 1 / 256.0f, 1}));
    // 255 and 256 lie on either side of the carry into the high part. 32767 is the largest that
    // fits, as its high part 127 plus the offset of 128 gives byte 255.
    for (int region : {0, 1, 255, 256, 300, 32767}) {
        EXPECT_EQ(game::DecodeRegionIndex(game::EncodeRegionIndex(region)), region);
        game::RegionIndexImage image{1, 1, {game::RegionIndexImage::Cell(region)}};
        const auto bytes = game::RegionIndexTextureBytes(image);
        // The second byte carries the high part plus 128, so 300 is stored as 44 and 129, and 44 +
        // 256 * (129 - 128) = 300.
        EXPECT_EQ(bytes[0] + 256 * (bytes[1] - 128), region);
        EXPECT_EQ(image.RegionAt(0, 0), region);
    }
    // A cell of 0 means no region, so Cell has to give region 0 a value other than 0; the loop
    // above checks that region too.
    EXPECT_EQ((game::RegionIndexImage{1, 1, {0}}).RegionAt(0, 0), std::nullopt);
}

// Elements run along rows of 256, so 300 falls at column 44, row 1. The colour pixel is always 128
// rows further on, which keeps the two halves apart as long as the data rows stay below 128.
TEST(RegionParams, EachElementOwnsADataAndAColourPixel) {
    EXPECT_EQ(game::RegionDataPixel(5), glm::ivec2(5, 0));
    EXPECT_EQ(game::RegionColorPixel(5), glm::ivec2(5, 128));
    EXPECT_EQ(game::RegionDataPixel(300), glm::ivec2(44, 1));
    EXPECT_EQ(game::RegionColorPixel(300), glm::ivec2(44, 129));

    // Centre and radius in picture widths, the vertical centre too.
    const game::RegionShape shape = game::RegionShapeOf({{10, 20}, {12, 22}, {6, 8}, 0}, 100);
    EXPECT_FLOAT_EQ(shape.centerX, 0.13f);
    EXPECT_FLOAT_EQ(shape.centerY, 0.24f);
    EXPECT_FLOAT_EQ(shape.radius, 0.05f);
}

TEST(RegionParams, RecordsThatCannotBeElements) {
    EXPECT_TRUE(game::IsElementRecord({{0, 0}, {1, 1}, {2, 2}, 0}));
    EXPECT_FALSE(game::IsElementRecord({{0, 0}, {0, 0}, {1, 1}, 0}));  // box under two pixels
    // This seed still lies on the last row of its box, so being within the box is not enough to be
    // an element.
    EXPECT_FALSE(game::IsElementRecord({{0, 0}, {0, 2}, {2, 2}, 0}));  // seed offset 4, not below 4
}

TEST(LevelScale, PictureWidthFillsTheCameraWidth) {
    // The figures fit a view 2 * 5 * 0.5 = 5 units wide and a picture of 1024 / 100 = 10.24 units:
    // 5 / 10.24 is about 0.488.
    EXPECT_NEAR(game::ScaleToFillCameraWidth(5.0f, 0.5f, 1024), 0.488f, 0.001f);
}

TEST(ColorGroups, AlikeColoursShareAGroup) {
    // Seeds on red, orange-red (distance about 0.028), blue and red again.
    const auto finished = coloring_test::FinishedFromRows({"rob.r"});
    std::vector<game::SpriteData> regions;
    // Column 3 is skipped, so the seed at x = 4 becomes element 3. Groups hold positions in this
    // list, not columns.
    for (int x : {0, 1, 2, 4}) regions.push_back({{x, 0}, {x, 0}, {1, 1}, 0});
    const auto groups = game::GroupRegionColors(finished, regions);
    ASSERT_EQ(groups.size(), 2u);
    // The key is the colour of the first region in the group; the orange-red that joins later does
    // not shift it.
    EXPECT_EQ(groups[0].colorKey, (tt::Color{1, 0, 0, 1}));
    EXPECT_EQ(groups[0].elements, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(groups[1].elements, (std::vector<int>{2}));
}

TEST(MyUtils, SmallHelpers) {
    // Alpha is left out of the comparison, 0 against 1 here, and each colour channel may differ by
    // a little less than 0.01. The next case fails on blue alone, at a difference of 0.01.
    EXPECT_TRUE(game::MyUtils::IsSameColor({1, 0.5f, 0, 0}, {0.995f, 0.505f, 0.009f, 1}));
    EXPECT_FALSE(game::MyUtils::IsSameColor({1, 0.5f, 0, 1}, {1, 0.5f, 0.01f, 1}));
    // The first match wins, so the 1 after the underscore is not returned.
    EXPECT_EQ(game::MyUtils::GetSubString("Level0012_1.png", "[0-9]+"), "0012");
    EXPECT_EQ(game::MyUtils::GetSubString("Level.png", "[0-9]+"), std::nullopt);
    // A pattern that is not a valid expression gives no result rather than an exception.
    EXPECT_EQ(game::MyUtils::GetSubString("abc", "[unclosed"), std::nullopt);
    // Four characters from index 4 end before the last digit, so the final 2 is left out.
    EXPECT_EQ(game::MyUtils::GetSubStringFromLast("Level0012", 4, 0), "l001");  // from index 9 - 1 - 4
    // The start would be 2 - 1 - 5 = -4, before the text begins, and the answer is an empty
    // string.
    EXPECT_EQ(game::MyUtils::GetSubStringFromLast("ab", 5, 0), "");
}

// A level built with the null device: fills change the parameter image, saved progress needs its snapshot.
class Layers : public ::testing::Test {
protected:
    // Init works on the two textures and the baked records, so all three are set first. The lines
    // at columns 3 and 7 leave three rooms, which become elements 0, 1 and 2 over red, blue and
    // green.
    void SetUp() override {
        const auto lineArt = coloring_test::LineArtFromRows(std::vector<std::string>(8, "...#...#..."));
        const auto finished = coloring_test::FinishedFromRows(std::vector<std::string>(8, "rrrrbbbbggg"));
        level = tt::GameObject::Create("Level").AddComponent<game::LevelFillColor>();
        level->strokeTexture = tt::Texture2D::FromRGBA8(lineArt.width, lineArt.height, lineArt.rgba);
        level->finalTexture = tt::Texture2D::FromRGBA8(finished.width, finished.height, finished.rgba);
        level->spriteDataBaked = game::BakeImageData(lineArt);
        ASSERT_TRUE(level->Init());
        engine.Tick(0.016);
    }
    // Reads how far a fill has come from the alpha of the element's data pixel: 0 is untouched, 1
    // is finished.
    float Progress(int element) const {
        const glm::ivec2 p = game::RegionDataPixel(element);
        return level->ColorContainer()->maskTexture->GetPixel(p.x, p.y).a;
    }

    tt::Engine engine;
    game::LevelFillColor* level = nullptr;
};

TEST_F(Layers, ElementsAreGroupedAndFillsAnimate) {
    auto* container = level->ColorContainer();
    ASSERT_EQ(container->colorElementDict.size(), 3u);
    EXPECT_EQ(game::ColorInfoContainer::ColorDataBase().size(), 3u);

    container->FillColor(1, {1, 0, 0, 1}, false);
    // The checks bracket the duration: a fill is still under way after 0.2 s and must be finished
    // 0.55 s after a restart.
    engine.Tick(0.2);
    const float halfway = Progress(1);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    // Filling again restarts the animation with the new colour.
    container->FillColor(1, {0, 1, 0, 1}, false);
    engine.Tick(0.05);
    // Had the second fill carried on from the first, progress would have grown past halfway; 0.05
    // s from a fresh start must be less than 0.2 s.
    EXPECT_LT(Progress(1), halfway);
    EXPECT_TRUE(container->IsSameColor(1, {0, 1, 0, 1}));
    engine.Tick(0.5);
    EXPECT_FLOAT_EQ(Progress(1), 1.0f);
    // A neighbour's pixel must stay untouched, which shows that the fill wrote only to its own
    // element.
    EXPECT_FLOAT_EQ(Progress(0), 0.0f);
    EXPECT_TRUE(container->GetColorElement(1)->showImage);
}

TEST_F(Layers, SavedFillsReopenWithOrWithoutTheirSnapshot) {
    game::SavedProgress saved{nullptr, {{0, {1, 0, 0, 1}}, {2, {0, 0, 1, 1}}, {7, {1, 0, 0, 1}}}};
    // The callback refers to the local record and copies it at each call, so the thumbnail set
    // further down is seen by the second load.
    level->savedProgress = [&] { return std::optional(saved); };
    const std::uint64_t versionBefore = level->ColorContainer()->maskTexture->version();
    level->LoadOldProgess();  // element 7 does not exist and is skipped
    // No frame has run since the load, so restored fills are complete at once instead of being
    // animated.
    EXPECT_FLOAT_EQ(Progress(0), 1.0f);
    EXPECT_FLOAT_EQ(Progress(2), 1.0f);
    EXPECT_EQ(level->GetColorTexture(), nullptr);
    // Restoring many regions hands the parameter image to the device once, not once per region.
    engine.Tick(0.016);
    EXPECT_EQ(level->ColorContainer()->maskTexture->version(), versionBefore + 1);

    saved.thumbnail = tt::Texture2D::Create(11, 8);
    level->LoadOldProgess();
    EXPECT_EQ(level->GetColorTexture(), saved.thumbnail);
}

// A snapshot is drawn at the picture's scale: its own size times the whole-number width ratio.
TEST_F(Layers, BackgroundSnapshotKeepsThePictureScale) {
    const int pictureWidth = 11;
    glm::vec3 min, max;
    level->SetTextureBG(tt::Texture2D::Create(pictureWidth, 8));
    level->SpriteRendererBG()->GetBounds(min, max);
    const float fullWidth = max.x - min.x;
    for (const int snapshotWidth : {11, 5, 3}) {
        level->SetTextureBG(tt::Texture2D::Create(snapshotWidth, 4));
        level->SpriteRendererBG()->GetBounds(min, max);
        // Whole-number division: widths 11, 5 and 3 give ratios 1, 2 and 3, so the snapshots are
        // drawn 11, 10 and 9 picture pixels wide. The narrower ones do not quite cover the
        // picture, and that is expected.
        const int ratio = pictureWidth / snapshotWidth;
        EXPECT_NEAR(max.x - min.x, fullWidth * snapshotWidth * ratio / pictureWidth, 1e-4f) << snapshotWidth;
    }
}

}  // namespace

namespace {

// Element k is record k, as in the region-index image: a record that cannot be an element leaves
// a gap instead of shifting the regions after it.
TEST(LayersNumbering, ARejectedRecordDoesNotShiftLaterRegions) {
    tt::Engine engine;
    const auto lineArt = coloring_test::LineArtFromRows(std::vector<std::string>(8, "...#...#..."));
    const auto finished = coloring_test::FinishedFromRows(std::vector<std::string>(8, "rrrrbbbbggg"));
    auto* level = tt::GameObject::Create("Level").AddComponent<game::LevelFillColor>();
    level->strokeTexture = tt::Texture2D::FromRGBA8(lineArt.width, lineArt.height, lineArt.rgba);
    level->finalTexture = tt::Texture2D::FromRGBA8(finished.width, finished.height, finished.rgba);
    auto records = game::BakeImageData(lineArt);
    ASSERT_EQ(records.size(), 3u);
    // A box of size 0 cannot be an element. Placed at position 1, it moves the second and third
    // baked regions to positions 2 and 3.
    records.insert(records.begin() + 1, game::SpriteData{{4, 0}, {4, 0}, {0, 0}, 0});  // a hand-edited one
    level->spriteDataBaked = records;
    // A rejected record must not make the whole level fail.
    ASSERT_TRUE(level->Init());
    const auto& elements = level->ColorContainer()->colorElementDict;
    EXPECT_EQ(elements.size(), 3u);
    EXPECT_FALSE(elements.contains(1));
    for (int record : {0, 2, 3}) {
        ASSERT_TRUE(elements.contains(record)) << record;
        const game::Int2 seed = records[record].centerPos;
        // Looking up the seed's pixel has to give the same number as the container's key,
        // otherwise a region picked in the picture would lead to another region's element.
        EXPECT_EQ(level->RegionAt(seed.x, seed.y), record);
        EXPECT_EQ(elements.at(record)->IndexElement, record);
    }
}

}  // namespace
